// TRV_PowerCapacity: registration, archive form and the fresh roll of every reading.
#include "TRVLib/rules/TRV_PowerCapacity.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Power.h"

IMPLEMENT_SERIAL(TRV_PowerCapacity, TRV_Capacity, 1)

void TRV_PowerCapacity::Serialize(CArchive& ar) {
  TRV_Capacity::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nFaces << m_nDice << m_bNegative;
  else
    ar >> m_nFaces >> m_nDice >> m_bNegative;
}

void TRV_PowerCapacity::RollValue(const TRV_Power& power, TRV_Random*) {
  m_nBase = ClampBase(power.m_nBonus);
  m_nDice = power.m_nDice;
  m_nFaces = power.m_nFaces;
  m_bNegative = power.m_bNegative;
}

int TRV_PowerCapacity::GetValue(TRV_Random* pRandom) const {
  // The own dice with the base value as their bonus: (sum + base), negated by the flag.
  const int nRolled = TRV_Power(m_nFaces, m_nDice, m_nBase, m_bNegative).Roll(pRandom);
  return ClampValue(WrapAdd(ClampBase(nRolled), m_nBonus));
}
