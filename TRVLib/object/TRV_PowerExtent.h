// TRV_PowerExtent: the spread rule that turns a nominal number into dice.
#pragma once

#include "TRVLib/object/TRV_SmallObject.h"

class TRV_Power;
class TRV_Random;

// Meaningful for at least one die and a spread percent of 0 or more; below that the
// rule gives a constant power of the nominal value.
class TRV_PowerExtent : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_PowerExtent)

 public:
  TRV_PowerExtent() = default;
  TRV_PowerExtent(int nSpreadPercent, int nDice) : m_nSpreadPercent(nSpreadPercent), m_nDice(nDice) {}
  ~TRV_PowerExtent() override = default;
  // Spread percent and dice, 32-bit each.
  void Serialize(CArchive& ar) override;

  // Dice spanning twice the spread percent of |nominal|, centred on it.
  virtual void MakePower(TRV_Power& power, int nNominal);
  // MakePower, then a roll drawn from pRandom, or theRandom when null.
  virtual int Roll(int nNominal, TRV_Random* pRandom);

  int m_nSpreadPercent = 0;
  int m_nDice = 0;
};
