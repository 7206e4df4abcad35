// TRV_EnemyGenerator: the run-time class record, archive form and generation of enemy generators.
#include "TRVLib/generators/TRV_EnemyGenerator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Enemy.h"

IMPLEMENT_SERIAL(TRV_EnemyGenerator, TRV_BattleCreGenerator, 1)

void TRV_EnemyGenerator::Serialize(CArchive& ar) {
  TRV_BattleCreGenerator::Serialize(ar);
  m_capacityDice.Serialize(ar);
}

CObject* TRV_EnemyGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  return GenerateRolled<TRV_Enemy>(pRandom, pObject, m_capacityDice);
}
