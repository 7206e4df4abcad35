// CMapStringToOb's archive forms.
#include "platform/afx/CMapStringToOb.h"

#include "platform/afx/CArchive.h"

// Stores the map as a count followed by key and object pairs, and loads it in two ways that differ
// in who owns the values. Both loads add to the entries already present.
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)

namespace {
constexpr UINT nMinEntryBytes = 3;  // a length byte and the smallest object tag
}

void CMapStringToOb::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    CString key;
    CObject* pValue = nullptr;
    for (POSITION pos = GetStartPosition(); pos;) {
      GetNextAssoc(pos, key, pValue);
      ar << key;
      ar << pValue;
    }
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // A count of 100 needs at least 300 bytes.
    ar.CheckCount(nCount, nMinEntryBytes);
    CString key;
    for (DWORD_PTR i = 0; i < nCount; ++i) {
      ar >> key;
      CObject* pValue = ar.ReadObject(RUNTIME_CLASS(CObject));
      SetAt(key, pValue);
    }
  }
}

void CMapStringToOb::SerializeOwned(CArchive& ar, const CRuntimeClass* pValueClass) {
  if (ar.IsStoring()) {
    CMapStringToOb::Serialize(ar);
    return;
  }
  DWORD_PTR nCount = ar.ReadCount();
  ar.CheckCount(nCount, nMinEntryBytes);
  CString key;
  for (DWORD_PTR i = 0; i < nCount; ++i) {
    ar >> key;
    CObject* pValue = ar.ReadOwnedObject(pValueClass);
    CObject* pOld = nullptr;
    // A key that is repeated, or was in the map before loading, would otherwise lose the last
    // pointer to its old value in SetAt.
    if (Lookup(key, pOld)) delete pOld;
    SetAt(key, pValue);
  }
}
