// TRV_GrowthCapacity: registration, archive form and the growth counter.
#include "TRVLib/rules/TRV_GrowthCapacity.h"

#include "platform/afx/CArchive.h"

// Archives the growth counter behind the capacity's data and adds to it.
IMPLEMENT_SERIAL(TRV_GrowthCapacity, TRV_Capacity, 1)

void TRV_GrowthCapacity::Serialize(CArchive& ar) {
  TRV_Capacity::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nGrowth;
  else
    ar >> m_nGrowth;
}

int TRV_GrowthCapacity::GetGrowth() const { return m_nGrowth; }

// From a counter of 5, an amount of -2 leaves 3 and answers -2.
int TRV_GrowthCapacity::AddGrowth(int nAmount) {
  m_nGrowth = WrapAdd(m_nGrowth, nAmount);
  return nAmount;
}
