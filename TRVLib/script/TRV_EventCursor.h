// TRV_EventCursor: the run state of one caller's run of an event point.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "TRVLib/object/TRV_IntArray.h"

// Made, owned and passed by the caller; never archived.  A fresh cursor starts a run.
// One cursor serves one run at a time; any number of cursors may run one event point.
struct TRV_EventCursor {
  int m_index = 0;               // the next command to run
  TRV_IntArray m_branchFlags;    // entry d is 1 once level d was opened; grows, never shrinks
  int m_depth = 0;               // open block levels
  CMapStringToString m_locals;   // name to text; "#<number>" names an object by reference number
};
