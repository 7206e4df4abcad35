// CStringArray's archive form.
#include "platform/afx/CStringArray.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

void CStringArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(m_nSize));
    for (INT_PTR i = 0; i < m_nSize; ++i) ar << m_pData[i];
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    ar.CheckCount(nCount, 1);  // each text has at least its length byte
    SetSize(static_cast<INT_PTR>(nCount), -1);
    for (INT_PTR i = 0; i < m_nSize; ++i) ar >> m_pData[i];
  }
}
