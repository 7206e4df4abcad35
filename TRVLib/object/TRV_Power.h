// TRV_Power: a dice expression (dice x faces numbered from 0, plus a bonus, maybe negated).
#pragma once

#include "TRVLib/object/TRV_SmallObject.h"

class TRV_Random;

class TRV_Power : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Power)

 public:
  TRV_Power() = default;
  TRV_Power(int nFaces, int nDice, int nBonus, int bNegative)
      : m_nFaces(nFaces), m_nDice(nDice), m_nBonus(nBonus), m_bNegative(bNegative) {}
  ~TRV_Power() override = default;
  // Faces, dice, bonus, negative flag, 32-bit each.
  void Serialize(CArchive& ar) override;

  // The sum of the dice (each Next() mod faces; 0 when faces or dice is not positive)
  // plus the bonus, negated when the flag is set.  Null draws from theRandom.
  int Roll(TRV_Random* pRandom) const;

  int m_nFaces = 0;
  int m_nDice = 0;
  int m_nBonus = 0;
  int m_bNegative = 0;
};
