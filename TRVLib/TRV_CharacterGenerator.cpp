// TRV_CharacterGenerator: the run-time class record, archive form and generation of character generators.
#include "TRVLib/TRV_CharacterGenerator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_Character.h"
#include "TRVLib/TRV_SharedObjects.h"

// Keeps a loaded object array and a set of capacity dice beside the battle creature generator's
// data. Only the dice reach generation, which is left to the shared template.
IMPLEMENT_SERIAL(TRV_CharacterGenerator, TRV_BattleCreGenerator, 1)

TRV_CharacterGenerator::~TRV_CharacterGenerator() { ReleaseObjects(); }

void TRV_CharacterGenerator::ReleaseObjects() {
  for (INT_PTR i = 0; i < m_objects.GetSize(); ++i) TRV_ReleaseShared(m_objects[i]);
  m_objects.RemoveAll();
}

void TRV_CharacterGenerator::Serialize(CArchive& ar) {
  TRV_BattleCreGenerator::Serialize(ar);
  if (ar.IsStoring()) {
    m_objects.Serialize(ar);
  } else {
    ReleaseObjects();
    // The count comes from the archive, so it is checked before the loop runs on it.
    const DWORD_PTR count = ar.ReadCount();
    ar.CheckCount(count, 2);
    for (DWORD_PTR i = 0; i < count; ++i) m_objects.Add(TRV_ReadShared(ar, RUNTIME_CLASS(CObject)));
  }
  // Placed after both branches, so the dice follow the array in either direction.
  m_capacityDice.Serialize(ar);
}

CObject* TRV_CharacterGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  return GenerateRolled<TRV_Character>(pRandom, pObject, m_capacityDice);
}
