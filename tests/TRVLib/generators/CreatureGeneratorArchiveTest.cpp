// Tests of the creature generators' archive forms: bytes derived by hand, round trips, cut files, shared and cyclic references.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/generators/TRV_BattleCreGenerator.h"
#include "TRVLib/generators/TRV_CharacterGenerator.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_EnemyGenerator.h"
#include "TRVLib/generators/TRV_PCMakingWriter.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"

namespace {

// Everything of an item generator after its name, at the defaults: no entries, no caption,
// no actions, item code 0, volume dice, four empty formulas, value dice.
ArchiveBytes& DefaultItemFields(ArchiveBytes& bytes) {
  // The bytes are appended to the caller's buffer and the same buffer is returned, so the caller
  // can chain the fields that follow. Each dice takes four integers, hence the loops.
  bytes.Count(0).Count(0).Text("").Count(0).Int(0);
  for (int i = 0; i < 4; ++i) bytes.Int(0);
  bytes.Text("").Text("").Text("").Text("");
  for (int i = 0; i < 4; ++i) bytes.Int(0);
  return bytes;
}

// A creature generator G of the class whose inventory generator is PACK, which holds
// SWORD, and whose slot HAND is SWORD again: the class is 1 and G 2, PACK's class 3 and
// PACK 4, SWORD's class 5 and SWORD 6, so the slot is a back-reference to 6.
ArchiveBytes WornBytes(const char* cls) {
  ArchiveBytes bytes;
  bytes.NewClass(cls).Text("G").Count(0).Count(0).Text("").Count(0);
  bytes.NewClass("TRV_ContainerGenerator").Text("PACK");
  DefaultItemFields(bytes).Text("-1").Text("-1").Text("-1").Count(1).NewClass("TRV_ItemGenerator").Text("SWORD");
  DefaultItemFields(bytes).Int(0);
  // The number 6 refers back to the SWORD already written inside PACK, so a reader must give the
  // slot that same object and not a second one.
  return bytes.Count(1).Text("HAND").Object(6);
}

TEST(CreatureGeneratorArchive, EachClassWritesItsFieldsAfterTheBattleCreatureGenerators) {
  TRV_ItemGenerator sword;
  sword.SetName("SWORD");
  TRV_ContainerGenerator pack;
  pack.SetName("PACK");
  pack.AddContentGenerator(&sword);
  TRV_BattleCreGenerator battle;
  TRV_EnemyGenerator enemy;
  enemy.m_capacityDice.SetDice("HP", new TRV_Power(6, 2, 1, 0));
  TRV_CharacterGenerator character;
  character.m_objects.Add(&pack);
  TRV_PCMakingWriter writer;
  writer.m_nFirstNumber = 2;
  writer.m_nSecondNumber = 3;
  writer.m_firstFormula.SetFormula("A");
  writer.m_secondFormula.SetFormula("B");
  writer.m_acceptanceFormula.SetFormula("HP");

  ArchiveBytes enemyBytes = WornBytes("TRV_EnemyGenerator");
  // The enemy generator adds its capacity dice after the common fields: a count, then a name and
  // an object for each, with the 6, 2, 1, 0 given to the dice above.
  enemyBytes.Count(1).Text("HP").NewClass("TRV_Power").Int(6).Int(2).Int(1).Int(0);
  ArchiveBytes characterBytes = WornBytes("TRV_CharacterGenerator");
  characterBytes.Count(1).Object(4).Count(0);  // the object array refers to PACK
  ArchiveBytes writerBytes = WornBytes("TRV_PCMakingWriter");
  writerBytes.Int(2).Int(3).Text("A").Text("B").Text("HP");
  const struct {
    TRV_BattleCreGenerator* generator;
    std::vector<BYTE> expected;
    // The inventory holds one share. The character generator's object array refers to the same
    // PACK, which makes two there.
    int packShares;  // of the loaded PACK
  } cases[] = {
      {&battle, WornBytes("TRV_BattleCreGenerator"), 1},
      {&enemy, enemyBytes, 1},
      {&character, characterBytes, 2},
      {&writer, writerBytes, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.generator->GetRuntimeClass()->m_lpszClassName);
    c.generator->SetName("G");
    // All four generators refer to the same two locals, which are declared first and so outlive
    // them.
    c.generator->SetInventoryGenerator(&pack);
    c.generator->SetEquipmentGenerator("HAND", &sword);
    EXPECT_EQ(WrittenObjectBytes(c.generator), c.expected);

    std::unique_ptr<CObject> read(ReadWrittenObject(c.expected));
    // Asserted before the cast below, which checks nothing itself.
    ASSERT_EQ(read->GetRuntimeClass(), c.generator->GetRuntimeClass());
    auto* loaded = static_cast<TRV_BattleCreGenerator*>(read.get());
    EXPECT_EQ(WrittenObjectBytes(loaded), c.expected) << "the round trip keeps every field";
    TRV_ContainerGenerator* loadedPack = loaded->GetInventoryGenerator();
    ASSERT_NE(loadedPack, nullptr);
    EXPECT_EQ(TRV_SharedCount(loadedPack), c.packShares) << "the keeper holds what the load made";
    // Lookup fills this in; it is then compared by address with PACK's content. Both places hold a
    // share of the one sword, which gives the count of 2.
    CObject* loadedSword = nullptr;
    ASSERT_TRUE(loaded->GetEquipmentGenerators().Lookup("HAND", loadedSword));
    EXPECT_EQ(loadedSword, loadedPack->GetContentGenerators()[0]) << "one shared copy";
    EXPECT_EQ(TRV_SharedCount(loadedSword), 2);

    // Generating proves that the loaded references work as well as compare equal: the one sword
    // generator serves both the slot and the pack's content.
    std::unique_ptr<CObject> made(loaded->Generate(nullptr, nullptr));
    auto* creature = static_cast<TRV_BattleCreature*>(made.get());
    EXPECT_EQ(static_cast<TRV_Item*>(creature->GetEquipment("HAND"))->GetName(), "SWORD");
    EXPECT_EQ(creature->GetInventory()->GetContentCount(), 1);
    ExpectEveryCutRefused(c.expected, {});
  }
  // The pack is a local that was put into the array by hand, so the array is emptied before the
  // character generator's destructor runs.
  character.m_objects.RemoveAll();
}

TEST(CreatureGeneratorArchive, ReferencesThatCloseACycleOrNameNoGeneratorAreRefused) {
  TRV_BattleCreGenerator self;
  // The shortest cycle, a generator in its own slot. The second case goes through two objects:
  // outer holds pack as its inventory, and pack holds outer as content.
  self.SetEquipmentGenerator("HAND", &self);
  TRV_EnemyGenerator outer;
  TRV_ContainerGenerator pack;
  outer.SetInventoryGenerator(&pack);
  pack.AddContentGenerator(&outer);
  for (const CObject* cyclic : {static_cast<const CObject*>(&self), static_cast<const CObject*>(&outer)}) {
    try {
      // Writing a cycle succeeds; it is the reading that throws. The reference leads back to an
      // object whose own fields are still being read.
      delete ReadWrittenObject(WrittenObjectBytes(cyclic));
      ADD_FAILURE() << cyclic->GetRuntimeClass()->m_lpszClassName << " loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
  }
  self.SetEquipmentGenerator("HAND", nullptr);
  // The pack is declared after outer and destroyed before it, so outer would be left with a
  // pointer to a dead object. The self reference above is cut for the same reason: no generator
  // may meet itself in its slot while being destroyed.
  outer.SetInventoryGenerator(nullptr);

  ArchiveBytes notAGenerator;
  notAGenerator.NewClass("TRV_BattleCreGenerator").Text("G").Count(0).Count(0).Text("").Count(0).Null();
  // The bytes stop right after the class, with none of the item's fields. That the cause is
  // badClass and not an early end shows that the class is checked before any field is read.
  notAGenerator.Count(1).Text("HAND").NewClass("TRV_Item");
  ArchiveBytes itemAsInventory;
  itemAsInventory.NewClass("TRV_BattleCreGenerator").Text("G").Count(0).Count(0).Text("").Count(0);
  // An item generator is accepted in a slot or as a content, but the inventory has to be a
  // container generator.
  itemAsInventory.NewClass("TRV_ItemGenerator");
  for (const std::vector<BYTE>& bytes : {notAGenerator.Get(), itemAsInventory.Get()}) {
    try {
      delete ReadWrittenObject(bytes);
      ADD_FAILURE() << "a reference of another class loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
  }
}

TEST(CreatureGeneratorArchive, ASlotWhoseGeneratorLoadedAsNullIsEmptiedWhenFilling) {
  ArchiveBytes bytes;
  bytes.NewClass("TRV_BattleCreGenerator").Text("G").Count(0).Count(0).Text("").Count(0).Null();
  bytes.Count(1).Text("HAND").Null();
  std::unique_ptr<CObject> read(ReadWrittenObject(bytes));
  auto* generator = static_cast<TRV_BattleCreGenerator*>(read.get());
  // The slot name is kept although its generator is null, so writing gives back the same bytes.
  EXPECT_EQ(generator->GetEquipmentGenerators().GetCount(), 1);
  EXPECT_EQ(WrittenObjectBytes(generator), bytes.Get());
  TRV_BattleCreature creature;
  TRV_Item club;
  creature.PutEquipment(&club, "HAND");
  // Given a creature, Generate fills that one and answers it instead of making a new one, so there
  // is nothing to delete here.
  ASSERT_EQ(generator->Generate(nullptr, &creature), &creature);
  EXPECT_EQ(creature.GetEquipment("HAND"), nullptr) << "a generator that makes nothing leaves the slot empty";
}

}  // namespace
