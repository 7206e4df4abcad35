// Generating and destroying many objects of every generator class, and making a character again and again: run under a leak checker.
#include <gtest/gtest.h>

#include <memory>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/generators/TRV_CharacterGenerator.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_EnemyGenerator.h"
#include "TRVLib/generators/TRV_HarnessGenerator.h"
#include "TRVLib/generators/TRV_PCMakingWriter.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Character.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

constexpr int kRounds = 10000;

// Every generator with a capacity entry; the status-object generator also with a status
// entry and the container generator with a content; the creature generators with a
// sword in HAND, an empty pack as inventory and, for enemies and characters, dice for HP.
// Each layer is exercised once where the classes share it, so the loops stay short under
// a sanitiser.
class ManyObjects : public ::testing::Test {
 protected:
  ManyObjects() {
    m_hp->m_nMaxBase = m_hp->m_nMaxValue = 100;
    for (TRV_StatusObGenerator* generator : All()) {
      auto* entry = new TRV_CapacitySet;
      entry->m_pDeclaration = &*m_hp;
      entry->m_valueDice.m_nBonus = 10;
      generator->AddCapacitySet(entry);
    }
    m_status.SetName("BLESS");
    auto* status = new TRV_StatusSet;
    status->m_pPrototype = &m_status;
    m_statusOb.AddStatusSet(status);
    m_container.AddContentGenerator(&m_item);
    for (TRV_BattleCreGenerator* generator : Creatures()) {
      generator->SetEquipmentGenerator("HAND", &m_item);
      generator->SetInventoryGenerator(&m_pack);
    }
    m_enemy.m_capacityDice.SetDice("HP", new TRV_Power(6, 1, 0, 0));
    m_character.m_capacityDice.SetDice("HP", new TRV_Power(6, 1, 0, 0));
  }

  std::vector<TRV_BattleCreGenerator*> Creatures() { return {&m_battle, &m_enemy, &m_character, &m_writer}; }
  std::vector<TRV_StatusObGenerator*> All() {
    return {&m_statusOb, &m_actionOb, &m_item, &m_harness, &m_container, &m_battle, &m_enemy, &m_character, &m_writer};
  }

  DeclaredInSpace<TRV_AccomConParam> m_hp{"HP"};
  TRV_Status m_status;
  TRV_ContainerGenerator m_pack;
  TRV_StatusObGenerator m_statusOb;
  TRV_ActionObGenerator m_actionOb;
  TRV_ItemGenerator m_item;
  TRV_HarnessGenerator m_harness;
  TRV_ContainerGenerator m_container;
  TRV_BattleCreGenerator m_battle;
  TRV_EnemyGenerator m_enemy;
  TRV_CharacterGenerator m_character;
  TRV_PCMakingWriter m_writer;
};

TEST_F(ManyObjects, EveryGeneratorMakesAndLosesTenThousandObjects) {
  for (TRV_StatusObGenerator* generator : All()) {
    for (int i = 0; i < kRounds; ++i) {
      std::unique_ptr<CObject> made(generator->Generate(nullptr, nullptr));
      ASSERT_NE(made, nullptr) << generator->GetRuntimeClass()->m_lpszClassName;
    }
  }
}

TEST_F(ManyObjects, MakingOneCharacterTenThousandTimesKeepsOneOfEverything) {
  TRV_Character character;
  for (int i = 0; i < kRounds; ++i) m_writer.MakeCharacter(&character, nullptr);
  CObArray held;
  character.GetCapacities(held);
  EXPECT_EQ(held.GetSize(), 1);
  character.GetEquipmentItems(held);
  EXPECT_EQ(held.GetSize(), 1);
  EXPECT_NE(character.GetInventory(), nullptr);
}

}  // namespace
