// CMapStringToString: text keys to texts, in MFC's hash order and archive form.
#pragma once

#include "platform/afx/StringMap.h"

class CArchive;

class CMapStringToString : public afx::StringMap<CString> {
  DECLARE_SERIAL(CMapStringToString)

 public:
  explicit CMapStringToString(INT_PTR nBlockSize = 10) : afx::StringMap<CString>(nBlockSize) {}
  // WriteCount, then key and value texts per entry in iteration order; loading adds
  // the entries read (checked against the file) with SetAt.
  void Serialize(CArchive& ar) override;
};

class CMapStringToPtr : public afx::StringMap<void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)

 public:
  explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : afx::StringMap<void*>(nBlockSize) {}
};
