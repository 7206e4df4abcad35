// TRV_EventLookup: the three ways a script command turns a name into a world object.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class TRV_GenerateObject;

// Every answer is an object of theSpace's world or null; nothing is owned by the caller.
class TRV_EventLookup {
 public:
  // Without the run's locals: "#n" by reference number; a name (first character an ASCII
  // letter or "_") upper-cased in theSpace.m_references, then, when absent or null there,
  // in the system variables (a "#n" value).  Anything else is null.
  static CObject* World(const CString& strName);
  // TRV_Space::FindObject with the locals: the upper-cased name first among the locals
  // (a "#n" value), then the references and the system variables.
  static CObject* WithLocals(const CString& strName, const CMapStringToString& locals);
  // The name exactly as written (case matters) among the locals, when its value is "#n"
  // naming a live object; otherwise TRV_Space::FindObject without locals.
  static CObject* LocalsFirst(const CString& strName, const CMapStringToString& locals);

  // The object when it answers the object protocol (statuses, capacities), else null: a
  // command treats an object of the wrong kind as not found.
  static TRV_GenerateObject* WithProtocol(CObject* pObject);
};
