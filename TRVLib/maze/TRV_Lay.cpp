// TRV_Lay: registration and archive form (mark, then number).
#include "TRVLib/maze/TRV_Lay.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_Lay, TRV_SmallObject, 1)

void TRV_Lay::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_mark << m_number;
  } else {
    ar >> m_mark >> m_number;
  }
}
