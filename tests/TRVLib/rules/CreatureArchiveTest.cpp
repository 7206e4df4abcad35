// Tests of the archive forms of creatures, characters, party members and the party: bytes derived by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Character.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Enemy.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"

namespace {

// Name, no capacities, no statuses, no caption, the holder tag, no actions.
ArchiveBytes& ActionObject(ArchiveBytes& bytes, const char* name, const std::function<void(ArchiveBytes&)>& holder) {
  // The order of these fields is the file format: the derived classes' own fields follow only
  // after the action count that closes this form.
  bytes.Text(name).Count(0).Count(0).Text("");
  holder(bytes);
  // Returning the same buffer lets a caller chain the derived class's fields straight on.
  return bytes.Count(0);
}
void NoHolder(ArchiveBytes& bytes) { bytes.Null(); }

// A battle creature K whose inventory holds item S, equipped in slot HAND.  Written as an
// object: the creature's class is 1 and the creature 2, the container's class 3 and the
// container 4, the item's class 5 and the item 6.
ArchiveBytes EquippedBytes(const char* cls) {
  ArchiveBytes bytes;
  bytes.NewClass(cls);
  ActionObject(bytes, "K", NoHolder);
  bytes.NewClass("TRV_Container");
  // The inventory's holder is a back-reference to object 2, the creature around it, which already
  // has its index while its own fields are being written.
  ActionObject(bytes, "", [](ArchiveBytes& b) { b.Object(2); });
  // Code, size, weight and value are 0, the three limits stay at -1 and the generator value at 0;
  // the count of 1 then announces the one content.
  bytes.Int(0).Int(0).Int(0).Long(0).Int(-1).Int(-1).Int(-1).Int(0).Count(1).NewClass("TRV_Item");
  ActionObject(bytes, "S", [](ArchiveBytes& b) { b.Object(4); });
  bytes.Int(0).Int(0).Int(0).Long(0);
  // The slot comes after the inventory, so item 6 is already known and a back-reference is enough.
  // Written before the inventory, the item would have to be stored whole here.
  bytes.Count(1).Text("HAND").Object(6);
  return bytes;
}

TEST(CreatureArchive, ABattleCreatureWritesItsInventoryThenSlotsThatReferIntoIt) {
  for (const char* cls : {"TRV_BattleCreature", "TRV_Enemy"}) {
    // FromName finds a class only if it is registered for dynamic creation, the same condition
    // that loading an object by its class tag depends on.
    std::unique_ptr<TRV_BattleCreature> creature(
        static_cast<TRV_BattleCreature*>(CRuntimeClass::FromName(cls)->CreateObject()));
    creature->SetName("K");
    auto* inventory = new TRV_Container;
    (void)creature->SetInventory(inventory);
    auto* item = new TRV_Item;
    item->SetName("S");
    inventory->AddContent(item);
    // Equipped under a lower-case name, while the expected bytes hold HAND: slot keys are
    // upper-cased.
    creature->PutEquipment(item, "hand");
    const ArchiveBytes expected = EquippedBytes(cls);
    // The creature is written as an object, with a class tag, and not by a bare Serialize call.
    // Only so does it get the index 2 that the inventory's holder tag refers to.
    EXPECT_EQ(WrittenObjectBytes(creature.get()), expected.Get()) << cls;

    std::unique_ptr<CObject> loaded(ReadWrittenObject(expected));
    ASSERT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, cls);
    auto* copy = static_cast<TRV_BattleCreature*>(loaded.get());
    ASSERT_NE(copy->GetInventory(), nullptr);
    EXPECT_EQ(copy->GetInventory()->GetParent(), copy);
    CObject* held = copy->GetInventory()->GetContent(0);
    EXPECT_EQ(copy->GetEquipment("HAND"), held) << "the slot refers to the inventory's item";
    EXPECT_EQ(TRV_SharedCount(held), 0) << "owned by the inventory alone";
    // The null maker goes with bytes that begin with their own class tag; bytes from a bare
    // Serialize need a maker for the object to load into.
    ExpectEveryCutRefused(expected, nullptr);
  }

  // A slot whose item is stored whole, in no inventory, keeps that item until it goes.
  ArchiveBytes alone;
  alone.NewClass("TRV_Enemy");
  // The null is the missing inventory. The one slot then holds a class tag with the item's full
  // form where the creature above had a back-reference.
  ActionObject(alone, "K", NoHolder).Null().Count(1).Text("HAND").NewClass("TRV_Item");
  ActionObject(alone, "S", NoHolder).Int(0).Int(0).Int(0).Long(0);
  std::unique_ptr<CObject> enemy(ReadWrittenObject(alone));
  CObject* item = static_cast<TRV_Enemy*>(enemy.get())->GetEquipment("hand");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(TRV_SharedCount(item), 1);
  // With the slot's share gone nobody else would delete the item, so the caller takes it over at
  // once.
  std::unique_ptr<CObject> handedBack(static_cast<TRV_Enemy*>(enemy.get())->RemoveEquipment("HAND"));
  EXPECT_EQ(handedBack.get(), item);
  EXPECT_EQ(TRV_SharedCount(item), 0) << "a slot that hands its only share back hands the item over";
}

TEST(CreatureArchive, ACharacterWritesItsExtraFieldsInTheirOrder) {
  // Declared before the character whose map points at it, so it is destroyed after the character.
  TRV_Object linked;
  linked.SetName("o");
  TRV_Character character;
  character.SetName("P");
  character.m_maps[0].SetAt("k", &linked);
  character.m_texts[0] = "t1";
  character.m_texts[1] = "t2";
  // The numbers run from 1 to 3 and on from 4 to 9 below, all different, so two fields written in
  // the wrong order would show in the bytes.
  for (int i = 0; i < 3; ++i) character.m_nFirstNumbers[i] = i + 1;
  character.m_dReals[0] = 1.5;
  character.m_dReals[1] = -2.0;
  for (int i = 0; i < 6; ++i) character.m_nSecondNumbers[i] = i + 4;
  // 1.5 is 0x3FF8000000000000 and -2.0 0xC000000000000000, each low byte first.
  ArchiveBytes bytes;
  // The first map's one entry is a key, a class tag and the object's form, here just its name; the
  // last two zero counts are the empty second and third maps.
  ActionObject(bytes, "P", NoHolder)
      .Null()                                          // no inventory
      .Count(0)                                        // no equipment
      .Count(1).Text("k").NewClass("TRV_Object").Text("o").Count(0).Count(0)  // the three maps
      .Text("t1").Text("t2").Int(1).Int(2).Int(3)
      .Long(0x3FF8000000000000LL).Long(static_cast<LONGLONG>(0xC000000000000000ULL))
      .Int(4).Int(5).Int(6).Int(7).Int(8).Int(9);
  EXPECT_EQ(SerializedBytes(character), bytes.Get());

  {
    TRV_Character loaded;
    LoadSerialized(loaded, bytes);
    CObject* value = nullptr;
    ASSERT_TRUE(loaded.m_maps[0].Lookup("k", value)) << "the key keeps its case";
    EXPECT_EQ(static_cast<TRV_Object*>(value)->GetName(), "o");
    EXPECT_EQ(TRV_SharedCount(value), 1) << "goes with the character";
    EXPECT_EQ(loaded.m_texts[1], "t2");
    EXPECT_EQ(loaded.m_nFirstNumbers[2], 3);
    EXPECT_EQ(loaded.m_dReals[0], 1.5);
    EXPECT_EQ(loaded.m_dReals[1], -2.0);
    EXPECT_EQ(loaded.m_nSecondNumbers[5], 9);
  }
  ExpectEveryCutRefused(bytes, [] { return std::unique_ptr<CObject>(new TRV_Character); });
}

TEST(CreatureArchive, APartyWritesItsMembersAndEachMemberItsCreature) {
  TRV_Party party;
  party.SetName("P");
  auto* member = new TRV_PartyMember;
  member->SetName("M");
  member->m_creature = new TRV_Creature;
  member->m_nRow = 1;
  member->m_nPosition = 1;
  party.AddContent(member);
  // Through the party's own Serialize, the party has no tag, so the creature names no holder.
  ArchiveBytes bytes;
  bytes.Text("P").Count(1).NewClass("TRV_PartyMember").Text("M").NewClass("TRV_Creature");
  // The null is the creature's missing inventory and the two ones are the member's row and
  // position. The party's own position follows its members, its bytes taken from that object's
  // Serialize.
  ActionObject(bytes, "", NoHolder).Null().Int(1).Int(1).Append(SerializedBytes(party.m_position));
  EXPECT_EQ(SerializedBytes(party), bytes.Get());

  TRV_Party loaded;
  LoadSerialized(loaded, bytes);
  ASSERT_EQ(loaded.GetContentCount(), 1);
  auto* loadedMember = static_cast<TRV_PartyMember*>(loaded.GetContent(0));
  EXPECT_EQ(loadedMember->m_nRow, 1);
  EXPECT_EQ(loadedMember->GetParent(), &loaded) << "the loaded party holds its members";
  ExpectEveryCutRefused(bytes, [] { return std::unique_ptr<CObject>(new TRV_Party); });

  ArchiveBytes notACreature;
  notACreature.Text("M").NewClass("TRV_Item");
  // The item is complete, and a row and position follow it, so the class is the only thing wrong
  // with these bytes.
  ActionObject(notACreature, "", NoHolder).Int(0).Int(0).Int(0).Long(0).Int(0).Int(0);
  TRV_PartyMember refused;
  try {
    LoadSerialized(refused, notACreature);
    ADD_FAILURE() << "an item loaded as a creature";
  } catch (const CArchiveException& e) {
    // The cause is checked too, because an archive that ends early also throws a
    // CArchiveException.
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
}

}  // namespace
