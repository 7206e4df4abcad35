// CStringArray: an array of CString with MFC's archive form.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/afx/CString.h"

class CArchive;

class CStringArray : public CArray<CString, LPCTSTR> {
  DECLARE_SERIAL(CStringArray)

 public:
  // WriteCount, then each text as a CString.
  void Serialize(CArchive& ar) override;
};
