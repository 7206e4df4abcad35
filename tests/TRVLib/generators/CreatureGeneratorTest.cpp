// Tests of the creature generators: what each makes, capacity dice, equipment and inventory, filling in place, draw order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CreatureGeneratorSupport.h"
#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/generators/TRV_CharacterGenerator.h"
#include "TRVLib/generators/TRV_EnemyGenerator.h"
#include "TRVLib/generators/TRV_PCMakingWriter.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Character.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Enemy.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

// HP: a condition whose base values lie between 5 and 20; MP: a plain capacity with wide limits.
class CreatureGenerators : public ::testing::Test {
 protected:
  // HP's narrow limits make clamping visible, while MP's are wide enough to let the values used
  // here, 30 and 500, through unchanged.
  CreatureGenerators() {
    m_hp->m_nMaxBase = 20;
    m_hp->m_nMinBase = 5;
    m_hp->m_nMaxValue = 1000;
    m_mp->m_nMaxBase = m_mp->m_nMaxValue = 100000;
    m_mp->m_nMinBase = m_mp->m_nMinValue = -100000;
  }

  // With no dice set, the bonus alone is the value: an entry with 12 gives 12 and draws nothing.
  // Tests that need a draw set the dice afterwards.
  TRV_CapacitySet* Entry(TRV_AccomParam& declaration, int bonus) {
    auto* entry = new TRV_CapacitySet;
    entry->m_pDeclaration = &declaration;
    entry->m_valueDice.m_nBonus = bonus;
    return entry;
  }

  DeclaredInSpace<TRV_AccomConParam> m_hp{"HP"};
  DeclaredInSpace<TRV_AccomCapaParam> m_mp{"MP"};
};

// With one die and no bonus the result is the draw itself, as long as it is below the number of
// faces: 7 on 100 faces gives 7. This lets a test recognise which scripted number went where.
void SetDice(TRV_Power& dice, int faces, int count) {
  dice.m_nFaces = faces;
  dice.m_nDice = count;
  dice.m_nBonus = 0;
}

// The cast is unchecked and the pointer only borrowed: the caller has to know that a battle
// creature was made and must keep the unique_ptr alive while using it.
TRV_BattleCreature* AsCreature(const std::unique_ptr<CObject>& made) {
  return static_cast<TRV_BattleCreature*>(made.get());
}

TEST_F(CreatureGenerators, EachMakesItsKindAndRefusesAnObjectOfAnotherKind) {
  TRV_BattleCreGenerator battle;
  TRV_EnemyGenerator enemy;
  TRV_CharacterGenerator character;
  TRV_PCMakingWriter writer;
  TRV_Creature plainCreature;
  TRV_BattleCreature battleCreature;
  TRV_Enemy anEnemy;
  TRV_Item item;
  WornGenerators worn;
  const struct {
    TRV_BattleCreGenerator* generator;
    const CRuntimeClass* made;
    // For the first two generators this is a more general creature than the one they make, for the
    // character generator an enemy, and for the writer no creature at all.
    TRV_ActionObject* wrongKind;
  } cases[] = {
      {&battle, RUNTIME_CLASS(TRV_BattleCreature), &plainCreature},
      {&enemy, RUNTIME_CLASS(TRV_Enemy), &battleCreature},
      {&character, RUNTIME_CLASS(TRV_Character), &anEnemy},
      {&writer, RUNTIME_CLASS(TRV_BattleCreature), &item},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.made->m_lpszClassName);
    c.generator->SetName("MADE");
    // Wired up even for the refusal, so that a generator which began to fill before checking the
    // kind would leave a name, a sword or a pack behind.
    worn.WireInto(*c.generator);
    std::unique_ptr<CObject> made(c.generator->Generate(nullptr, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), c.made);
    EXPECT_EQ(AsCreature(made)->GetName(), "MADE");
    // An object of the wrong kind gives null; the generator does not fall back to making a new
    // one.
    EXPECT_EQ(c.generator->Generate(nullptr, c.wrongKind), nullptr);
    EXPECT_EQ(c.wrongKind->GetName(), "") << "a refused object is untouched";
  }
  // Looks at two of the refused objects again for traces of the equipment and inventory that the
  // generators carried.
  EXPECT_EQ(battleCreature.GetEquipment("HAND"), nullptr);
  EXPECT_EQ(anEnemy.GetInventory(), nullptr);
}

TEST_F(CreatureGenerators, CapacityDiceRollWithinTheBaseLimitsOfTheirDeclaration) {
  const struct {
    int faces, dice, bonus;
    int draw;
    int expected;
  } rows[] = {
      {0, 0, 25, 0, 20},   // lowered to the maximum base value
      {0, 0, 2, 0, 5},     // raised to the minimum base value
      {10, 1, 4, 7, 11},   // one die drawn from the given generator, plus the bonus
      {10, 2, 0, 19, 18},  // two draws of 19: 9 + 9
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected);
    TRV_EnemyGenerator enemy;
    TRV_CharacterGenerator character;
    // Each generator gets a TRV_Power of its own, made with the same values, and the lower-case
    // name tests the look-up.
    enemy.m_capacityDice.SetDice("hp", new TRV_Power(row.faces, row.dice, row.bonus, 0));
    character.m_capacityDice.SetDice("hp", new TRV_Power(row.faces, row.dice, row.bonus, 0));
    for (TRV_Generator* generator : {static_cast<TRV_Generator*>(&enemy), static_cast<TRV_Generator*>(&character)}) {
      // Two draws are on offer in every row, and m_draws tells how many were taken: as many as
      // there are dice, so none for the rows made of a bonus alone.
      ScriptedRandom random{row.draw, row.draw};
      std::unique_ptr<CObject> made(generator->Generate(&random, nullptr));
      TRV_Capacity* hp = AsCreature(made)->GetCapacity("HP");
      ASSERT_NE(hp, nullptr) << "the name is upper-cased to find the declaration";
      // A draw is reduced to the faces of the die before it counts: 19 on ten faces gives 9, so
      // two dice give 18. The sum with its bonus is then held between 5 and 20, which turns 25
      // into 20 and 2 into 5.
      EXPECT_EQ(hp->m_nBase, row.expected);
      EXPECT_EQ(hp->m_nBonus, 0);
      EXPECT_EQ(hp->GetCurrent(nullptr), 0) << "the current value is not set";
      EXPECT_EQ(random.m_draws, static_cast<std::size_t>(row.dice));
    }
  }
}

TEST_F(CreatureGenerators, DiceTakeThePlaceOfCapacityEntriesAndUndeclaredNamesAddNothing) {
  for (bool isEnemy : {true, false}) {
    TRV_EnemyGenerator enemy;
    TRV_CharacterGenerator character;
    TRV_BattleCreGenerator& generator = isEnemy ? static_cast<TRV_BattleCreGenerator&>(enemy) : character;
    // The dice are fetched from the derived object because the common base class has none; the
    // rest of the test can then treat both kinds alike.
    TRV_CapacityDice& dice = isEnemy ? enemy.m_capacityDice : character.m_capacityDice;
    // This entry would make HP 12. Capacity dice are applied after the entries, so the 7 below
    // replaces it, while MP, which has no dice, keeps its 30.
    generator.AddCapacitySet(Entry(*m_hp, 12));
    generator.AddCapacitySet(Entry(*m_mp, 30));
    dice.SetDice("HP", new TRV_Power(0, 0, 7, 0));
    dice.SetDice("NOBODY", new TRV_Power(0, 0, 3, 0));
    std::unique_ptr<CObject> made(generator.Generate(nullptr, nullptr));
    CObArray capacities;
    AsCreature(made)->GetCapacities(capacities);
    // The two are HP and MP: the dice replaced the HP capacity and did not add a second one beside
    // it.
    EXPECT_EQ(capacities.GetSize(), 2) << "nothing for NOBODY";
    TRV_Capacity* hp = AsCreature(made)->GetCapacity("HP");
    EXPECT_EQ(hp->m_nBase, 7);
    EXPECT_EQ(hp->GetCurrent(nullptr), 0) << "the entry's capacity (current 12) is gone";
    EXPECT_EQ(AsCreature(made)->GetCapacity("MP")->m_nBase, 30);
  }
}

TEST_F(CreatureGenerators, EquipmentBelongsToItsSlotAndLiesOutsideTheInventory) {
  TRV_BattleCreGenerator battle;
  TRV_EnemyGenerator enemy;
  TRV_CharacterGenerator character;
  TRV_PCMakingWriter writer;
  WornGenerators worn;
  for (TRV_BattleCreGenerator* generator : {&battle, static_cast<TRV_BattleCreGenerator*>(&enemy),
                                            static_cast<TRV_BattleCreGenerator*>(&character),
                                            static_cast<TRV_BattleCreGenerator*>(&writer)}) {
    SCOPED_TRACE(generator->GetRuntimeClass()->m_lpszClassName);
    worn.WireInto(*generator);
    std::unique_ptr<CObject> made(generator->Generate(nullptr, nullptr));
    TRV_BattleCreature* creature = AsCreature(made);
    // The slot was wired as HAND and is asked for as hand, so the look-up must not depend on case.
    auto* sword = static_cast<TRV_Item*>(creature->GetEquipment("hand"));
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->GetName(), "SWORD");
    EXPECT_EQ(sword->GetParent(), nullptr);
    EXPECT_EQ(TRV_SharedCount(sword), 1) << "the slot's own";
    TRV_Container* pack = creature->GetInventory();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->GetName(), "PACK");
    EXPECT_EQ(pack->GetParent(), creature);
    ASSERT_EQ(pack->GetContentCount(), 1);
    EXPECT_EQ(static_cast<TRV_Item*>(pack->GetContent(0))->GetName(), "COIN");
    EXPECT_NE(pack->GetContent(0), sword);
    // Taken while the sword still exists, since its reference number cannot be read from the bare
    // pointer after the reset.
    const Liveness swordLives(sword);
    made.reset();
    EXPECT_FALSE(swordLives.Alive()) << "deleted with the creature";
  }
}

TEST_F(CreatureGenerators, EquipmentThatAContainerTakesBelongsToTheContainer) {
  // The slot owns the sword it was made for until a container takes it; from then on the
  // slots only refer to it.  The sanitiser build sees a second delete otherwise.
  WornGenerators worn;
  TRV_BattleCreGenerator generator;
  worn.WireInto(generator);
  const struct {
    const char* what;
    bool intoInventory;
    bool viaSecondSlot;
  } rows[] = {
      {"the creature's inventory", true, false},
      {"a chest", false, false},
      {"a chest, after a second slot took it and the first gave it up", false, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::unique_ptr<CObject> made(generator.Generate(nullptr, nullptr));
    TRV_BattleCreature* creature = AsCreature(made);
    CObject* sword = creature->GetEquipment("HAND");
    ASSERT_NE(sword, nullptr);
    // Moves the sword from HAND to BACK. The second slot takes it before the first gives it up, so
    // it is never without a slot, and RemoveEquipment hands it back without deleting it.
    if (row.viaSecondSlot) {
      creature->PutEquipment(sword, "BACK");
      EXPECT_EQ(creature->RemoveEquipment("HAND"), sword);
    }
    auto chest = std::make_unique<TRV_Container>();
    // The chest exists in every row, but the sword goes into it only when the inventory is not the
    // taker.
    TRV_Container* taker = row.intoInventory ? creature->GetInventory() : chest.get();
    ASSERT_GE(taker->AddContent(sword), 0);
    // Entering a container ends the slot's ownership but not the equipping: the share count falls
    // to 0 while the slot still answers the sword.
    EXPECT_EQ(TRV_SharedCount(sword), 0) << "no slot owns it now";
    EXPECT_EQ(creature->GetEquipment(row.viaSecondSlot ? "BACK" : "HAND"), sword) << "still equipped";
    const Liveness swordLives(sword);
    made.reset();
    // In the inventory the sword dies with the creature. In the chest it outlives the creature and
    // goes only when the chest is deleted below.
    EXPECT_EQ(swordLives.Alive(), !row.intoInventory) << "it goes with the container that holds it";
    chest.reset();
    EXPECT_FALSE(swordLives.Alive());
  }
}

TEST_F(CreatureGenerators, FillingACreatureReplacesItsSlotsAndDeletesItsOldInventory) {
  WornGenerators worn;
  TRV_EnemyGenerator generator;
  generator.SetName("NEW");
  worn.WireInto(generator);

  TRV_Enemy enemy;
  auto* old = new TRV_Container;
  (void)enemy.SetInventory(old);
  auto* ring = new TRV_Item;
  old->AddContent(ring);
  // A plain PutEquipment leaves ownership where it is, here with the old container, so the slot
  // would dangle once that container is deleted unless filling cleared it.
  enemy.PutEquipment(ring, "RING");  // lies in the old inventory
  auto* club = new TRV_Item;
  // Unlike the plain call, this one makes the slot the owner, so replacing the club has to delete
  // it.
  TRV_PutOwnedEquipment(enemy, club, "HAND");  // the slot's own
  // A local that no slot may delete. It is destroyed before the enemy, which was declared earlier,
  // so its slot is emptied by hand at the end of the test.
  TRV_Item robe;                              // someone else's
  enemy.PutEquipment(&robe, "BODY");
  // Numbers are noted before filling, because three of these objects are expected to be gone
  // afterwards and their addresses may be used again.
  const Liveness oldLives(old), ringLives(ring), clubLives(club);

  ASSERT_EQ(generator.Generate(nullptr, &enemy), &enemy);
  EXPECT_EQ(enemy.GetName(), "NEW");
  EXPECT_EQ(static_cast<TRV_Item*>(enemy.GetEquipment("HAND"))->GetName(), "SWORD");
  EXPECT_FALSE(clubLives.Alive()) << "the replaced item of the slot is deleted";
  EXPECT_FALSE(oldLives.Alive()) << "the old inventory is deleted";
  EXPECT_FALSE(ringLives.Alive());
  EXPECT_EQ(enemy.GetEquipment("RING"), nullptr) << "no slot is left pointing into it";
  EXPECT_EQ(enemy.GetEquipment("BODY"), &robe) << "a slot the generator has no entry for stays";
  EXPECT_EQ(enemy.GetInventory()->GetName(), "PACK");
  EXPECT_EQ(enemy.GetInventory()->GetParent(), &enemy);
  (void)enemy.RemoveEquipment("BODY");
}

TEST_F(CreatureGenerators, DrawsGoToCapacitiesEquipmentInventoryThenCapacityDice) {
  // One draw each: the capacity entry's value and current dice, the sword's volume, the
  // pack's volume, then the capacity dice where there are any.  The status condition
  // draws from the default source, not from the given generator.
  WornGenerators worn;
  // The weight formulas of both generators are VOLUME, so the drawn volumes can be read back as
  // weights.
  SetDice(worn.m_sword.m_volumeDice, 100, 1);
  SetDice(worn.m_pack.m_volumeDice, 100, 1);
  TRV_Status prototype;
  prototype.SetName("BLESS");
  TRV_BattleCreGenerator battle;
  TRV_EnemyGenerator enemy;
  TRV_CharacterGenerator character;
  TRV_PCMakingWriter writer;
  enemy.m_capacityDice.SetDice("HP", new TRV_Power(100, 1, 0, 0));
  character.m_capacityDice.SetDice("HP", new TRV_Power(100, 1, 0, 0));
  const struct {
    TRV_BattleCreGenerator* generator;
    bool rollsDice;
  } cases[] = {{&battle, false}, {&enemy, true}, {&character, true}, {&writer, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.generator->GetRuntimeClass()->m_lpszClassName);
    auto* entry = Entry(*m_mp, 0);
    // Both dice have more faces than their scripted draw, 1000 for 500 and 10000 for 5000, so the
    // numbers arrive unreduced.
    SetDice(entry->m_valueDice, 1000, 1);
    SetDice(entry->m_currentDice, 10000, 1);
    c.generator->AddCapacitySet(entry);
    auto* status = new TRV_StatusSet;
    status->m_pPrototype = &prototype;
    // If this formula drew from the given generator, every later number would move up by one place
    // and the weights below would be wrong.
    status->m_condition.SetFormula("RND+1");
    c.generator->AddStatusSet(status);
    worn.WireInto(*c.generator);
    // In order: MP's base value, MP's current value, the sword's volume, the pack's volume and
    // HP's capacity dice. The last, 13, lies within HP's limits of 5 to 20 and so is not clamped.
    ScriptedRandom random{500, 5000, 7, 11, 13};
    std::unique_ptr<CObject> made(c.generator->Generate(&random, nullptr));
    TRV_BattleCreature* creature = AsCreature(made);
    EXPECT_EQ(creature->GetCapacity("MP")->m_nBase, 500);
    EXPECT_NE(creature->GetStatus("BLESS"), nullptr);
    EXPECT_EQ(static_cast<TRV_Item*>(creature->GetEquipment("HAND"))->GetWeight(), 7);
    EXPECT_EQ(creature->GetInventory()->GetOwnWeight(), 11);
    EXPECT_EQ(static_cast<TRV_Item*>(creature->GetInventory()->GetContent(0))->GetWeight(), 0)
        << "the coin rolls no dice";
    if (c.rollsDice) EXPECT_EQ(creature->GetCapacity("HP")->m_nBase, 13);
    // The battle creature generator and the writer have no capacity dice, so they leave the 13
    // undrawn and stop at four.
    EXPECT_EQ(random.m_draws, c.rollsDice ? 5u : 4u);
  }
}

TEST_F(CreatureGenerators, AGeneratorThatEquipsWhatItMakesItselfEnds) {
  TRV_BattleCreGenerator generator;
  // Generating would recurse without end, as every creature made needs another for its hand. The
  // depth limit is what stops it.
  generator.SetEquipmentGenerator("HAND", &generator);
  std::unique_ptr<CObject> made(generator.Generate(nullptr, nullptr));
  int depth = 0;
  // Walks from the outermost creature through the HAND slots until one is empty. The outermost is
  // not counted: a creature holding one that holds another gives a depth of 2.
  for (CObject* level = made.get(); static_cast<TRV_BattleCreature*>(level)->GetEquipment("HAND") != nullptr;
       level = static_cast<TRV_BattleCreature*>(level)->GetEquipment("HAND"))
    ++depth;
  EXPECT_EQ(depth, TRV_GenerationLevel::kMaxGenerationDepth);
  // The generator is a local that refers to itself, so the reference is dropped before its
  // destructor runs.
  generator.SetEquipmentGenerator("HAND", nullptr);
}

}  // namespace
