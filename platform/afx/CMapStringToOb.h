// CMapStringToOb: text keys to CObject pointers (owning none), in MFC's hash order.
#pragma once

#include "platform/afx/StringMap.h"

class CArchive;

class CMapStringToOb : public afx::StringMap<CObject*> {
  DECLARE_SERIAL(CMapStringToOb)

 public:
  explicit CMapStringToOb(INT_PTR nBlockSize = 10) : afx::StringMap<CObject*>(nBlockSize) {}
  // WriteCount, then key and WriteObject per entry in iteration order.  Loading reads
  // the count (checked against the file), then SetAt per entry with untyped ReadObject
  // values, back-references allowed; the map is not emptied first.
  void Serialize(CArchive& ar) override;
  // For maps that own their values: values are read with ReadOwnedObject(pValueClass),
  // and each entry is entered as soon as it is read (a replaced value is deleted, since
  // it was owned), so after a failure the owner deletes what the map holds.
  void SerializeOwned(CArchive& ar, const CRuntimeClass* pValueClass);
};
