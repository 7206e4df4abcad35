// TRV_AccomLevelCapa: the declaration of level capacities, whose needed growth rises
// geometrically with the level up to a cap.
#pragma once

#include "TRVLib/rules/TRV_AccomParam.h"

class TRV_AccomLevelCapa : public TRV_AccomParam {
  DECLARE_SERIAL(TRV_AccomLevelCapa)

 public:
  TRV_AccomLevelCapa() = default;
  ~TRV_AccomLevelCapa() override = default;
  // The declaration's form, then level base and level cap (32-bit each) and the factor
  // (8 bytes, IEEE double).
  void Serialize(CArchive& ar) override;

  // A TRV_LevelCapacity bound to this declaration.
  TRV_Capacity* CreateCapacity() override;
  // With level = the capacity's base value: the second level record when the level is 0
  // or less, else the record + trunc(factor ^ (min(level, cap) - 1) x 100) x base / 100.
  // 64-bit sums and products wrap; a power out of the 64-bit range counts as the lowest
  // 64-bit value.  A capacity that is not a level capacity has records of 0.
  LONGLONG EvaluateGrowth(TRV_Capacity* pCapacity, CObject* pObject) override;

  int m_nLevelBase = 1000;
  int m_nLevelCap = 20;
  double m_dLevelFactor = 2.0;
};
