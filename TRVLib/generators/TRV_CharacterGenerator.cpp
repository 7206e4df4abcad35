// TRV_CharacterGenerator: the run-time class record, archive form and generation of character generators.
#include "TRVLib/generators/TRV_CharacterGenerator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Character.h"

// Leaves generation to GenerateRolled, which answers null for an object of another kind before any
// dice are rolled.
IMPLEMENT_SERIAL(TRV_CharacterGenerator, TRV_BattleCreGenerator, 1)

TRV_CharacterGenerator::~TRV_CharacterGenerator() { ReleaseObjects(); }

void TRV_CharacterGenerator::ReleaseObjects() {
  m_objects.RemoveAll();
}

void TRV_CharacterGenerator::Serialize(CArchive& ar) {
  TRV_BattleCreGenerator::Serialize(ar);
  if (ar.IsStoring()) {
    m_objects.Store(ar);
  } else {
    m_objects.Load(ar, RUNTIME_CLASS(CObject));
  }
  // One call serves both directions, as the dice test the archive themselves. It must stay after
  // the array: the form is read purely by position.
  m_capacityDice.Serialize(ar);
}

CObject* TRV_CharacterGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  return GenerateRolled<TRV_Character>(pRandom, pObject, m_capacityDice);
}
