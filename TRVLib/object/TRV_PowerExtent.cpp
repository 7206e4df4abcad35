// TRV_PowerExtent: registration, archive form and the nominal-to-dice rule.
#include "TRVLib/object/TRV_PowerExtent.h"

#include <cstdint>

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Power.h"

IMPLEMENT_SERIAL(TRV_PowerExtent, TRV_SmallObject, 1)

void TRV_PowerExtent::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nSpreadPercent << m_nDice;
  else
    ar >> m_nSpreadPercent >> m_nDice;
}

void TRV_PowerExtent::MakePower(TRV_Power& power, int nNominal) {
  // 64-bit intermediates: |INT_MIN| and spread x nominal do not fit 32 bits.
  std::int64_t m = nNominal < 0 ? -static_cast<std::int64_t>(nNominal) : nNominal;
  power.m_bNegative = nNominal < 0 ? 1 : 0;
  std::int64_t d = m_nDice;
  if (d < 1 || m_nSpreadPercent < 0) {
    power.m_nFaces = 0;
    power.m_nDice = 0;
    power.m_nBonus = static_cast<int>(m);
    return;
  }
  std::int64_t w = static_cast<std::int64_t>(m_nSpreadPercent) * m / 50 + 1;
  std::int64_t f = (d + w - 1) / d + ((d + w - 1) % d > 0 ? 1 : 0);
  std::int64_t b = m - w / 2 - d - ((f - 1) * d - w + 1) / 2;
  if (b < 0) b = 0;
  if (f == 1) {
    power.m_nFaces = 0;
    power.m_nDice = 0;
    power.m_nBonus = static_cast<int>(b + d);
  } else {
    power.m_nFaces = static_cast<int>(f);
    power.m_nDice = static_cast<int>(d);
    power.m_nBonus = static_cast<int>(b);
  }
}

int TRV_PowerExtent::Roll(int nNominal, TRV_Random* pRandom) {
  TRV_Power power;
  MakePower(power, nNominal);
  return power.Roll(pRandom);
}
