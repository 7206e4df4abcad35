// TRV_Power: registration, archive form and rolling.
#include "TRVLib/object/TRV_Power.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Random.h"

IMPLEMENT_SERIAL(TRV_Power, TRV_SmallObject, 1)

void TRV_Power::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nFaces << m_nDice << m_nBonus << m_bNegative;
  else
    ar >> m_nFaces >> m_nDice >> m_nBonus >> m_bNegative;
}

int TRV_Power::Roll(TRV_Random* pRandom) const {
  TRV_Random& random = pRandom != nullptr ? *pRandom : theRandom;
  // Unsigned sums: loaded dice counts and bonuses may be anything, and wrap rather than overflow.
  unsigned int sum = 0;
  if (m_nFaces > 0 && m_nDice > 0) {
    for (int i = 0; i < m_nDice; ++i) sum += static_cast<unsigned int>(random.Next() % m_nFaces);
  }
  unsigned int value = sum + static_cast<unsigned int>(m_nBonus);
  if (m_bNegative) value = 0u - value;
  return static_cast<int>(value);
}
