// TRV_AccomLevelCapa: registration, archive form, creation and the growth needed per level.
#include "TRVLib/rules/TRV_AccomLevelCapa.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_LevelCapacity.h"

IMPLEMENT_SERIAL(TRV_AccomLevelCapa, TRV_AccomParam, 1)

void TRV_AccomLevelCapa::Serialize(CArchive& ar) {
  TRV_AccomParam::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nLevelBase << m_nLevelCap << m_dLevelFactor;
  else
    ar >> m_nLevelBase >> m_nLevelCap >> m_dLevelFactor;
}

TRV_Capacity* TRV_AccomLevelCapa::CreateCapacity() {
  auto* pCapacity = new TRV_LevelCapacity;
  pCapacity->m_pDeclaration = this;
  return pCapacity;
}

namespace {

// Truncation toward zero; NaN and values beyond the 64-bit range give the lowest value, as
// the processor's own conversion does, instead of undefined behaviour.
LONGLONG TruncateToInt64(double x) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(x > -kLimit && x < kLimit)) return std::numeric_limits<LONGLONG>::min();
  return static_cast<LONGLONG>(x);
}

}  // namespace

LONGLONG TRV_AccomLevelCapa::EvaluateGrowth(TRV_Capacity* pCapacity, CObject*) {
  if (pCapacity == nullptr) return 0;
  const auto* pLevel = pCapacity->IsKindOf(RUNTIME_CLASS(TRV_LevelCapacity))
                           ? static_cast<const TRV_LevelCapacity*>(pCapacity)
                           : nullptr;
  const LONGLONG nRecord = pLevel != nullptr ? pLevel->m_nSecondRecord : 0;
  const int nLevel = pCapacity->m_nBase;
  if (nLevel <= 0) return nRecord;

  // The exponent in 32-bit arithmetic, wrapping for a cap at the lowest int.
  const int nExponent = static_cast<int>(static_cast<unsigned int>(std::min(nLevel, m_nLevelCap)) - 1u);
  const LONGLONG nHundredfold = TruncateToInt64(std::pow(m_dLevelFactor, nExponent) * 100.0);
  const auto nProduct = static_cast<LONGLONG>(static_cast<ULONGLONG>(nHundredfold) *
                                              static_cast<ULONGLONG>(static_cast<LONGLONG>(m_nLevelBase)));
  const LONGLONG nStep = nProduct / 100;
  return static_cast<LONGLONG>(static_cast<ULONGLONG>(nRecord) + static_cast<ULONGLONG>(nStep));
}
