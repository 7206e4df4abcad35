// Tests of creatures, their equipment, party members that answer for their creatures, and the party's member list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContainerSupport.h"
#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_Character.h"
#include "TRVLib/rules/TRV_Enemy.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"

namespace {

// Returns the item it was given, so that a call can wrap AddNew and add the item and its status in
// one expression.
TRV_Item* WithStatus(TRV_Item* item, const char* status) {
  auto* s = new TRV_Status;
  s->SetName(status);
  item->PutStatus(s);
  return item;
}

// A creature holding a, a bag [b with status S], c with status S, and a purse of 30.
std::unique_ptr<TRV_BattleCreature> Carrier() {
  auto creature = std::make_unique<TRV_BattleCreature>();
  auto* inventory = new TRV_Container;
  // SetInventory returns the inventory it replaces, and a new creature has none.
  EXPECT_EQ(creature->SetInventory(inventory), nullptr);
  // The tests rely on this order of adding: a is content 0, the bag 1, c 2 and the purse 3.
  AddNew(*inventory, 0, 0, "a");
  auto* bag = AddNew<TRV_Bag>(*inventory, 0, 0, "bag");
  WithStatus(AddNew(*bag, 0, 0, "b"), "S");
  WithStatus(AddNew(*inventory, 0, 0, "c"), "S");
  auto* purse = AddNew<TRV_MoneyItem>(*inventory, 0, 0, "purse");
  // Static because the purse goes on referring to its currency after this function has returned.
  // At the default unit value 30 coins are worth 30.
  static TRV_Currency coin;
  purse->AddCoins(&coin, 30);
  return creature;
}

// Turns a failed search into the text "none", so that a missing result shows up as a plain
// mismatch instead of a crash. The cast requires every object passed in to be a TRV_Object.
std::string NameOf(CObject* object) {
  return object != nullptr ? std::string(static_cast<TRV_Object*>(object)->GetName()) : "none";
}

TEST(Creature, FourSearchesGoToTheInventoryAndTheContentOperationsDoNot) {
  auto creature = Carrier();
  TRV_Container* inventory = creature->GetInventory();
  EXPECT_EQ(inventory->GetParent(), creature.get());
  EXPECT_EQ(NameOf(creature->FindContentByClass(RUNTIME_CLASS(TRV_Bag), nullptr)), "bag");
  // Status names match in any case. The plain search looks only at the inventory's direct
  // contents, so it passes over b in the bag and finds c.
  EXPECT_EQ(NameOf(creature->FindContentWithStatus("s", nullptr)), "c");
  TRV_GenerateObject* holder = nullptr;
  // The search resumes after content 1, the bag itself. Next in order is what the bag holds, so b
  // comes before c, and holder receives the bag.
  EXPECT_EQ(NameOf(creature->FindContentDeepByClass(RUNTIME_CLASS(TRV_Item), &holder, inventory->GetContent(1))), "b");
  EXPECT_EQ(holder, inventory->GetContent(1));
  EXPECT_EQ(NameOf(creature->FindMoneyAtLeast(30)), "purse");
  EXPECT_EQ(NameOf(creature->FindMoneyAtLeast(31)), "none");

  TRV_StatusObForm any;
  // A formula that is 1 for whatever it is asked about, so a null result can only mean that the
  // inventory was not searched.
  any.SetFormula("1");
  EXPECT_EQ(creature->FindContentByForm(&any, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(creature->GetContentCount(), 0) << "a creature is no container";
  TRV_Item loose;
  // Refused with -1, so the creature takes no hold of this stack object.
  EXPECT_EQ(creature->AddContent(&loose), -1);
  EXPECT_EQ(creature->GetContent(0), nullptr);

  TRV_Creature bare;
  EXPECT_EQ(bare.FindContentByClass(RUNTIME_CLASS(TRV_Item), nullptr), nullptr);
  // A threshold of 0 asks for no money at all, yet without an inventory there is no purse to
  // return.
  EXPECT_EQ(bare.FindMoneyAtLeast(0), nullptr);
}

TEST(Creature, SetInventoryHandsBackTheOldOneUnheld) {
  TRV_Creature creature;
  auto* first = new TRV_Container;
  EXPECT_EQ(creature.SetInventory(first), nullptr);
  // The result is null and not first: a caller deletes what it is handed back, which here would be
  // the inventory still in use.
  EXPECT_EQ(creature.SetInventory(first), nullptr) << "the same inventory again changes nothing";
  EXPECT_EQ(first->GetParent(), &creature);

  TRV_Container outer;
  auto* second = AddNew<TRV_Container>(outer, 0, 0);
  // The creature has let go of the old inventory, so the caller must delete it; the unique_ptr
  // does.
  std::unique_ptr<TRV_Container> old(creature.SetInventory(second));
  EXPECT_EQ(old.get(), first);
  EXPECT_EQ(first->GetParent(), nullptr);
  EXPECT_EQ(second->GetParent(), &creature);
  EXPECT_EQ(outer.GetContentCount(), 0) << "taken out of its earlier holder";

  // Null takes the inventory away without a replacement and hands it over in the same way.
  std::unique_ptr<TRV_Container> last(creature.SetInventory(nullptr));
  EXPECT_EQ(last.get(), second);
  EXPECT_EQ(second->GetParent(), nullptr);
  EXPECT_EQ(creature.GetInventory(), nullptr);
}

TEST(Creature, AnInventoryTakenElsewhereLeavesItsCreature) {
  TRV_Creature first;
  TRV_Creature second;
  auto* inventory = new TRV_Container;
  (void)first.SetInventory(inventory);
  // The null speaks of what second held before, which was nothing. That first has lost its
  // inventory is not reported to the caller.
  EXPECT_EQ(second.SetInventory(inventory), nullptr);
  EXPECT_EQ(first.GetInventory(), nullptr) << "one owner only";
  EXPECT_EQ(inventory->GetParent(), &second);

  TRV_Bag bag;
  // Being added to a bag must also clear the creature's pointer; otherwise both the bag and the
  // creature would count as the inventory's owner.
  EXPECT_EQ(bag.AddContent(inventory), 0);
  EXPECT_EQ(second.GetInventory(), nullptr);
  EXPECT_EQ(inventory->GetParent(), &bag);
}

TEST(BattleCreature, SlotsHoldOneItemEachAndOwnNone) {
  TRV_Enemy enemy;
  // Stack objects will do because slots never delete their items. They are destroyed before the
  // enemy, which was declared earlier, and both slots are empty by then.
  TRV_Item sword, axe, helm;
  // PutEquipment returns the number of filled slots: 1 here, still 1 when the axe replaces the
  // sword, 2 with the helm, and 0 at the end.
  EXPECT_EQ(enemy.PutEquipment(&sword, "Hand"), 1);
  EXPECT_EQ(enemy.PutEquipment(&axe, "HAND"), 1) << "the same slot: the count stays";
  EXPECT_EQ(enemy.GetEquipment("hand"), &axe);
  // The index makes no difference, not even when negative or too large: a slot has just one item
  // to return.
  for (int any : {-1, 0, 7}) EXPECT_EQ(enemy.GetEquipmentAt("Hand", any), &axe) << any;
  EXPECT_EQ(enemy.PutEquipment(&helm, "HEAD"), 2);
  EXPECT_EQ(axe.GetParent(), nullptr) << "equipping leaves the holder alone";

  // HEAD and HAND share bucket 0 of 17, where the newer key comes first.
  CObArray items;
  // The sword is put in first to show that GetEquipmentItems empties the array: the size
  // afterwards is 2, not 3.
  items.Add(&sword);
  enemy.GetEquipmentItems(items);
  ASSERT_EQ(items.GetSize(), 2);
  EXPECT_EQ(items[0], &helm);
  EXPECT_EQ(items[1], &axe);

  EXPECT_EQ(enemy.RemoveEquipment("head"), &helm);
  EXPECT_EQ(enemy.RemoveEquipment("HEAD"), nullptr);
  EXPECT_EQ(enemy.GetEquipment("HEAD"), nullptr);
  EXPECT_EQ(enemy.PutEquipment(nullptr, "HAND"), 0) << "a null item empties the slot";
}

TEST(PartyMember, AnswersForItsCreatureExceptTwoSearches) {
  TRV_AccomConParam hp;
  hp.SetName("HP");
  hp.m_nMaxBase = hp.m_nMaxValue = 100;
  TRV_PartyMember member;
  member.m_nRow = 2;
  member.m_nPosition = 1;
  auto creature = Carrier();
  TRV_Capacity* capacity = AddNewCapacity(*creature, hp, 40);
  // Base and current value are both 40, so THIS.HP+0 below gives 40 whichever of them the formula
  // reads.
  capacity->SetCurrent(40);
  TRV_Item sword;
  creature->PutEquipment(&sword, "HAND");
  // The member stores a raw pointer, so the unique_ptr has to release the creature or it would be
  // deleted at the end of this test while the member still refers to it.
  member.m_creature = creature.release();

  EXPECT_EQ(member.GetCapacity("hp"), capacity);
  EXPECT_EQ(member.GetEquipment("HAND"), &sword);
  EXPECT_EQ(NameOf(member.FindMoneyAtLeast(1)), "purse");
  EXPECT_EQ(NameOf(member.FindContentWithStatus("S", nullptr)), "c");
  TRV_StatusObForm any;
  any.SetFormula("1");
  EXPECT_EQ(member.FindContentByForm(&any, nullptr, nullptr, nullptr, nullptr), nullptr)
      << "even when the inventory holds a match";

  TRV_Container* inventory = member.m_creature->GetInventory();
  TRV_GenerateObject* holder = nullptr;
  EXPECT_EQ(NameOf(member.FindContentDeepWithStatus("s", &holder, nullptr)), "c") << "b, inside the bag, is not found";
  EXPECT_EQ(holder, inventory);
  // Content 2 is c, and only the purse comes after it, which has no status.
  EXPECT_EQ(member.FindContentDeepWithStatus("S", nullptr, inventory->GetContent(2)), nullptr);
  // A starting object that is not in the inventory ends the search with nothing; it does not start
  // again from the front.
  EXPECT_EQ(member.FindContentDeepWithStatus("S", nullptr, &sword), nullptr) << "after something not held";

  const struct {
    const char* formula;
    int value;
  } formulas[] = {{"THIS.ROW", 2}, {"THIS.POSITION", 1}, {"THIS.EXIST", 1}, {"THIS.HP+0", 40}, {"THIS.LEVEL", 0}};
  // ROW and POSITION come from the member itself and HP from its creature, while LEVEL, which
  // nothing here sets, gives 0.
  for (const auto& f : formulas) {
    TRV_StatusObForm formula;
    formula.SetFormula(f.formula);
    EXPECT_EQ(formula.CalculateFor(&member, nullptr, nullptr), f.value) << f.formula;
  }
  // This global outlives the test, so it must not be left pointing at a member that is about to be
  // destroyed.
  FormulaCurrentObject = nullptr;

  TRV_PartyMember empty;
  EXPECT_EQ(empty.GetCapacity("HP"), nullptr);
  EXPECT_EQ(empty.AddContent(&sword), -1);
  empty.SetParent(&member);
  // A member keeps its holder in its creature, so without a creature SetParent has nowhere to
  // store it and the parent stays null.
  EXPECT_EQ(empty.GetParent(), nullptr);
  EXPECT_EQ(empty.FindContentDeepWithStatus("S", nullptr, nullptr), nullptr);
}

// A party of members A, B and C, each with a creature.
class PartyTest : public ::testing::Test {
 protected:
  PartyTest() {
    for (const char* name : {"A", "B", "C"}) {
      auto* member = new TRV_PartyMember;
      member->SetName(name);
      // Each member needs a creature here, since that is where its holder is recorded.
      member->m_creature = new TRV_Character;
      EXPECT_GE(m_party.AddContent(member), 0);
    }
  }
  // Positions are those of the moment: after a removal the same index names the next member. An
  // index out of range gives null.
  TRV_PartyMember* Member(int i) { return static_cast<TRV_PartyMember*>(m_party.GetContent(i)); }
  std::string Names() {
    std::string names;
    // Joins the one-letter names, so the order of the whole list can be compared as one string.
    for (int i = 0; i < m_party.GetContentCount(); ++i) names += NameOf(m_party.GetContent(i));
    return names;
  }

  TRV_Party m_party;
};

TEST_F(PartyTest, MembersAreHeldInOrderThroughTheirCreatures) {
  EXPECT_EQ(Names(), "ABC");
  EXPECT_EQ(m_party.GetContent(3), nullptr);
  EXPECT_EQ(m_party.GetContent(-1), nullptr);
  EXPECT_EQ(Member(1)->m_creature->GetParent(), &m_party) << "the holder is stored in the creature";

  TRV_Character stranger;
  // The stranger is neither a member nor any member's creature, so nothing is removed and the
  // result is 0.
  EXPECT_EQ(m_party.RemoveContent(&stranger), 0);
  EXPECT_EQ(Names(), "ABC");
  // Fetched before the removal, since afterwards Member(1) would be C.
  TRV_PartyMember* b = Member(1);
  EXPECT_EQ(m_party.RemoveContent(b->m_creature), 1) << "found through its creature";
  // The party no longer holds the member, so the test must delete it.
  std::unique_ptr<TRV_PartyMember> removed(b);
  EXPECT_EQ(b->GetParent(), nullptr);
  EXPECT_EQ(Names(), "AC");
  TRV_PartyMember* c = Member(1);
  EXPECT_EQ(m_party.RemoveContent(c), 1) << "or as the member itself";
  std::unique_ptr<TRV_PartyMember> removedToo(c);
  EXPECT_EQ(Names(), "A");
  // Only A is left, so index 1 is already past the end.
  EXPECT_EQ(m_party.RemoveContentAt(1), 0);
}

TEST_F(PartyTest, OnlyPartyMembersJoinAndNoneTwice) {
  TRV_Character creature;
  TRV_Item item;
  EXPECT_EQ(m_party.AddContent(&creature), -1);
  EXPECT_EQ(m_party.AddContent(&item), -1);
  EXPECT_EQ(m_party.AddContent(nullptr), -1);
  // A is first taken out, leaving BC, and then appended, so its new index is 2 and not 3.
  EXPECT_EQ(m_party.AddContent(Member(0)), 2) << "added again, it moves to the end";
  EXPECT_EQ(Names(), "BCA");

  TRV_Party other;
  // Member(0) is now B, which leaves C and A behind in the first party.
  EXPECT_EQ(other.AddContent(Member(0)), 0) << "taken out of its earlier party";
  EXPECT_EQ(Names(), "CA");
  EXPECT_EQ(other.GetContentCount(), 1);
}

}  // namespace
