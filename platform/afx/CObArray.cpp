// CObArray's archive forms.
#include "platform/afx/CObArray.h"

#include "platform/afx/CArchive.h"

// Stores the array as a count followed by its objects, and loads it either as plain pointers or as
// elements the array owns.
IMPLEMENT_SERIAL(CObArray, CObject, 0)

namespace {
constexpr UINT nMinObjectBytes = 2;  // the smallest object tag
}

void CObArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nSize));
    for (INT_PTR i = 0; i < m_nSize; ++i) ar << m_pData[i];
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // Checked before SetSize, so a damaged count doesn't size the array; 1000 elements need at
    // least 2000 bytes.
    ar.CheckCount(nCount, nMinObjectBytes);
    SetSize(static_cast<INT_PTR>(nCount), -1);
    for (INT_PTR i = 0; i < m_nSize; ++i) ar >> m_pData[i];
  }
}

void CObArray::SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass) {
  if (ar.IsStoring()) {
    CObArray::Serialize(ar);
    return;
  }
  DWORD_PTR nCount = ar.ReadCount();
  ar.CheckCount(nCount, nMinObjectBytes);
  RemoveAll();
  for (DWORD_PTR i = 0; i < nCount; ++i) {
    CObject* pOb = ar.ReadOwnedObject(pElementClass);
    // Added one by one, so the size counts just the elements already read.
    Add(pOb);
  }
}
