// TRV_PowerCapacity: a capacity that keeps its own dice and rolls them afresh on every reading.
#pragma once

#include "TRVLib/rules/TRV_Capacity.h"

class TRV_PowerCapacity : public TRV_Capacity {
  DECLARE_SERIAL(TRV_PowerCapacity)

 public:
  TRV_PowerCapacity() = default;
  ~TRV_PowerCapacity() override = default;
  // The capacity's form, then faces, dice and negative flag (32-bit each, in this order).
  void Serialize(CArchive& ar) override;

  // Base value = the power's bonus within the base limits; the dice, faces and negative
  // flag are copied from the power.  Draws nothing.
  void RollValue(const TRV_Power& power, TRV_Random* pRandom = nullptr) override;
  // (own dice + base value), negated by the flag, within the base limits; then + bonus
  // within the value limits.  Null draws from theRandom.
  int GetValue(TRV_Random* pRandom) const override;

  int m_nDice = 0;
  int m_nFaces = 0;
  int m_bNegative = 0;
};
