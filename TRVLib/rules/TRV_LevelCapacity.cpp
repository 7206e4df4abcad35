// TRV_LevelCapacity: registration and archive form.
#include "TRVLib/rules/TRV_LevelCapacity.h"

#include "platform/afx/CArchive.h"

// Archives two level records behind the capacity's data; both branches must keep the same field
// order.
IMPLEMENT_SERIAL(TRV_LevelCapacity, TRV_Capacity, 1)

void TRV_LevelCapacity::Serialize(CArchive& ar) {
  TRV_Capacity::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nFirstRecord << m_nSecondRecord;
  else
    ar >> m_nFirstRecord >> m_nSecondRecord;
}
