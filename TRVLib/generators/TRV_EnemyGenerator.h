// TRV_EnemyGenerator: a battle creature generator that makes enemies and rolls named capacities from fixed dice.
#pragma once

#include "TRVLib/generators/TRV_BattleCreGenerator.h"

class TRV_EnemyGenerator : public TRV_BattleCreGenerator {
  DECLARE_SERIAL(TRV_EnemyGenerator)

 public:
  TRV_EnemyGenerator() = default;
  ~TRV_EnemyGenerator() override = default;
  // The battle creature generator's form, then the capacity dice.
  void Serialize(CArchive& ar) override;

  // Makes a TRV_Enemy; fills any enemy.  The battle creature layer, then the capacity
  // dice, whose capacities take the place of those of the same names.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  TRV_CapacityDice m_capacityDice;
};
