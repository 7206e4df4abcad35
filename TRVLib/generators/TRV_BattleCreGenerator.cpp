// TRV_BattleCreGenerator: the equipment and inventory layer of creature generators.
#include "TRVLib/generators/TRV_BattleCreGenerator.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_GeneratorNesting.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"

// Equips a creature by running other generators: one for each named slot and one for the
// inventory. FillCreature runs the action layer first, then makes the equipment, then the
// inventory, with all nested generation inside one TRV_GenerationLevel. Loading marks this
// generator as being read, so that its references cannot lead back to it.
IMPLEMENT_SERIAL(TRV_BattleCreGenerator, TRV_ActionObGenerator, 1)

TRV_BattleCreGenerator::~TRV_BattleCreGenerator() { ReleaseGenerators(); }

void TRV_BattleCreGenerator::ReleaseGenerators() {
  m_pInventoryGenerator.Reset();
  TRV_ReleaseSharedMap(m_equipmentGenerators);
}

void TRV_BattleCreGenerator::SetInventoryGenerator(TRV_ContainerGenerator* pGenerator) {
  m_pInventoryGenerator = pGenerator;
}

void TRV_BattleCreGenerator::SetEquipmentGenerator(const CString& strSlot, TRV_Generator* pGenerator) {
  TRV_SetSharedAt(m_equipmentGenerators, strSlot, pGenerator);
}

void TRV_BattleCreGenerator::Serialize(CArchive& ar) {
  TRV_ActionObGenerator::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_pInventoryGenerator);
    m_equipmentGenerators.Serialize(ar);
    return;
  }
  ReleaseGenerators();
  // The mark must stand before the first reference is read and lasts until the function ends, by
  // return or by exception. Generators read inside these calls set their own marks on top of it.
  TRV_GeneratorReading reading(this);
  m_pInventoryGenerator.Load(ar, RUNTIME_CLASS(TRV_ContainerGenerator), TRV_ReadGeneratorShare);
  TRV_LoadSharedMap(ar, m_equipmentGenerators, RUNTIME_CLASS(TRV_Generator), FALSE, TRV_ReadGeneratorShare);
}

void TRV_BattleCreGenerator::FillCreature(TRV_BattleCreature* pCreature, TRV_Random* pRandom) {
  FillActions(pCreature, pRandom);
  TRV_GenerationLevel level;
  // Past the depth limit the creature still has what FillActions gave it, but its slots and
  // inventory are not touched. This ends a chain of generators that reach themselves.
  if (!level.Allowed()) return;
  CString slot;
  CObject* generator = nullptr;
  for (POSITION pos = m_equipmentGenerators.GetStartPosition(); pos != nullptr;) {
    m_equipmentGenerators.GetNextAssoc(pos, slot, generator);
    CObject* item = generator != nullptr ? static_cast<TRV_Generator*>(generator)->Generate(pRandom, nullptr) : nullptr;
    TRV_PutOwnedEquipment(*pCreature, item, slot);
  }
  if (m_pInventoryGenerator == nullptr) return;
  CObject* made = m_pInventoryGenerator->Generate(pRandom, nullptr);
  TRV_Container* inventory = nullptr;
  // Only a container can become the inventory. Anything else that was made has no owner yet and is
  // deleted here; inventory then stays null, and that null still takes the place of the creature's
  // old inventory.
  if (made != nullptr && made->IsKindOf(RUNTIME_CLASS(TRV_Container)))
    inventory = static_cast<TRV_Container*>(made);
  else
    delete made;
  TRV_DeleteOldInventory(*pCreature, pCreature->SetInventory(inventory));
}

CObject* TRV_BattleCreGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  auto* creature = TakeOrMake<TRV_BattleCreature>(pObject);
  if (creature != nullptr) FillCreature(creature, pRandom);
  return creature;
}
