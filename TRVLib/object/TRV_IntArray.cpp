// TRV_IntArray: registration, archive form and FillIntArray.
#include "TRVLib/object/TRV_IntArray.h"

#include "platform/afx/CArchive.h"

// Archives an int array as a count and its elements, checking the count before resizing.
IMPLEMENT_SERIAL(TRV_IntArray, CObArray, 1)

void TRV_IntArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(GetSize());
    for (INT_PTR i = 0; i < GetSize(); ++i) ar << GetAt(i);
    return;
  }
  int nCount = 0;
  ar >> nCount;
  // This must precede the cast below, which would turn -1 into a huge unsigned count.
  if (nCount < 0) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  // Each element takes 4 bytes, so a count of 1000 needs 4000 bytes.
  ar.CheckCount(static_cast<ULONGLONG>(nCount), 4);
  SetSize(nCount);
  for (INT_PTR i = 0; i < nCount; ++i) ar >> ElementAt(i);
}

int FillIntArray(CArray<int, int>& array, int nValue) {
  for (INT_PTR i = 0; i < array.GetSize(); ++i) array.SetAt(i, nValue);
  return static_cast<int>(array.GetSize());
}
