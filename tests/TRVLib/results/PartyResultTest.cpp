// Tests of the results that change the party, the creature stock and the party's place, and of the formation passes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/results/TRV_AddStockCreResult.h"
#include "TRVLib/results/TRV_AttachMemberResult.h"
#include "TRVLib/results/TRV_DestroyStockCreResult.h"
#include "TRVLib/results/TRV_DetachMemberResult.h"
#include "TRVLib/results/TRV_MoveResult.h"
#include "TRVLib/results/TRV_RemoveStockCreResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_ArrangeParty.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// A stock that keeps the creatures, and the world party emptied again afterwards without
// touching the creatures its members point at.
class PartyResults : public ::testing::Test {
 protected:
  // A failed assert here skips the test body, so the bodies use the world party without null
  // checks. The party is shared by all tests of the fixture, and the expected rows and counts hold
  // only if it starts empty.
  void SetUp() override {
    ASSERT_NE(theSpace.m_party, nullptr);
    ASSERT_NE(theSpace.m_arrangement, nullptr);
    ASSERT_EQ(theSpace.m_party->GetContentCount(), 0);
  }
  void TearDown() override {
    // The links are cut before the members are deleted; the creatures belong to m_stock, which
    // lives until the fixture itself is destroyed.
    for (INT_PTR i = 0; i < party().m_members.GetSize(); ++i)
      static_cast<TRV_PartyMember*>(party().m_members[i])->m_creature = nullptr;
    party().DeleteMembers();
    // Named references are global too and would otherwise point at creatures that go with the
    // stock.
    theSpace.m_references.RemoveAll();
  }
  static TRV_Party& party() { return *theSpace.m_party; }
  static TRV_PartyMember* member(INT_PTR i) { return static_cast<TRV_PartyMember*>(party().m_members[i]); }

  // Hands ownership to m_stock and returns the same pointer, so a creature can be made, stocked
  // and attached in one expression.
  TRV_Creature* Stocked(TRV_Creature* creature) {
    m_stock.AddCreature(creature);
    return creature;
  }
  // Expects the answer 1 for null arguments as well, which lets a test attach nothing and then
  // check the member count.
  void Attach(CObject* creature, TRV_Party* into) {
    TRV_AttachMemberResult attach;
    attach.m_creature = creature;
    attach.m_party = into;
    EXPECT_EQ(attach.Apply(&m_results), 1);
  }
  // Reads the world party only, in member order; rows of a local party have to be collected by
  // hand.
  std::vector<int> Rows() const {
    std::vector<int> rows;
    for (INT_PTR i = 0; i < party().m_members.GetSize(); ++i) rows.push_back(member(i)->m_nRow);
    return rows;
  }

  TRV_StockCreService m_stock;
  TRV_ResultSet m_results;
};

TEST_F(PartyResults, APartyGoneWithAnAttachedMemberLeavesTheCreatureToItsStock) {
  TRV_Creature* creature = Stocked(new TRV_BattleCreature);
  {
    TRV_Party other;
    Attach(creature, &other);
    // Without this check the test would also pass if nothing had been attached. The party then
    // dies at the closing brace with its member still inside.
    ASSERT_EQ(other.GetContentCount(), 1);
  }
  ASSERT_EQ(m_stock.GetCreatureCount(), 1);
  // Asking for the runtime class reads the creature itself, not just the pointer in the stock.
  EXPECT_TRUE(m_stock.m_creatures[0]->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature)))
      << "the stock still holds a live creature, deleted once with the stock";
}

TEST_F(PartyResults, BattleMembersFillTheDefaultFormationInTurn) {
  struct Row {
    int members;
    std::vector<int> rows;
  };
  // Rows 0, 1 and 2 take two members each on the first pass, so 5 members give 2 + 2 + 1. Seven
  // exceed those six places and end as 3 + 2 + 2.
  const Row rows[] = {
      {5, {0, 0, 1, 1, 2}},
      {7, {0, 0, 0, 1, 1, 2, 2}},  // the seventh overflows, the backward pass refills the rows
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.members);
    for (int i = 0; i < row.members; ++i) Attach(Stocked(new TRV_BattleCreature), &party());
    EXPECT_EQ(Rows(), row.rows);
    // Position 1 marks a member that takes part; a plain creature gets 0, as the next test shows.
    for (INT_PTR i = 0; i < party().m_members.GetSize(); ++i) EXPECT_EQ(member(i)->m_nPosition, 1);
    // Empties the party by hand so that the second table row starts from zero. The framework calls
    // it once more at the end, when there is nothing left to clear.
    TearDown();
  }
  // Attaching queues no follow-up results; Attach applies its result without adding it to the set.
  EXPECT_EQ(m_results.GetSize(), 0);
}

TEST_F(PartyResults, OnlyBattleCreaturesTakePartAndOtherPartiesAreNotArranged) {
  Attach(Stocked(new TRV_BattleCreature), &party());
  Attach(Stocked(new TRV_BattleCreature), &party());
  // Row 2 is set by hand to make two effects visible at the next attach: the newcomer copies it
  // from the last member, and the arranging then puts this member back into row 0.
  member(1)->m_nRow = 2;
  Attach(Stocked(new TRV_Creature), &party());
  EXPECT_EQ(member(2)->m_nPosition, 0);
  EXPECT_EQ(member(2)->m_nRow, 2) << "the last member's row when it joined; passed over by the arranging";
  EXPECT_EQ(member(1)->m_nRow, 0) << "the taking part member is arranged again";
  // Neither a missing creature nor a missing party adds a member, so the count stays at 3.
  Attach(nullptr, &party());
  Attach(Stocked(new TRV_Creature), nullptr);
  EXPECT_EQ(party().GetContentCount(), 3);

  TRV_Party other;
  for (int i = 0; i < 3; ++i) Attach(Stocked(new TRV_BattleCreature), &other);
  std::vector<int> rows;
  for (INT_PTR i = 0; i < other.m_members.GetSize(); ++i)
    rows.push_back(static_cast<TRV_PartyMember*>(other.m_members[i])->m_nRow);
  // In the world party the third battle creature would move to row 1; here each newcomer just
  // keeps the row of the member before it.
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 0}));
  // The local party is about to be destroyed, while its creatures stay with m_stock.
  for (INT_PTR i = 0; i < other.m_members.GetSize(); ++i)
    static_cast<TRV_PartyMember*>(other.m_members[i])->m_creature = nullptr;
}

TEST_F(PartyResults, DetachingDeletesTheMemberKeepsTheCreatureAndArranges) {
  std::vector<TRV_Creature*> creatures;
  for (int i = 0; i < 3; ++i) {
    creatures.push_back(Stocked(new TRV_BattleCreature));
    Attach(creatures.back(), &party());
  }
  // A marker: arranging three members gives rows 0, 0, 1, so a 2 that survives proves that no
  // arranging took place.
  member(2)->m_nRow = 2;
  TRV_BattleCreature stranger;
  TRV_DetachMemberResult detach;
  // A creature that is in no party is accepted, and the answer is still 1.
  detach.m_creature = &stranger;
  EXPECT_EQ(detach.Apply(&m_results), 1);
  EXPECT_EQ(Rows(), (std::vector<int>{0, 0, 2})) << "no member removed, no arranging";

  detach.m_creature = creatures[0];
  EXPECT_EQ(detach.Apply(&m_results), 1);
  EXPECT_EQ(Rows(), (std::vector<int>{0, 0})) << "the rest is arranged again";
  // The remaining members move up, so the second creature is now at index 0.
  EXPECT_EQ(member(0)->m_creature, creatures[1]);
  EXPECT_EQ(m_stock.GetCreatureCount(), 3) << "the stock still holds the creature";
  EXPECT_EQ(m_stock.m_creatures[0], creatures[0]);
}

TEST_F(PartyResults, StockResultsAddRemoveAndDestroyCreatures) {
  // Ownership of this creature travels: the test, then the stock after the add, then the test
  // again after the removal.
  auto* kept = new TRV_Creature;
  TRV_AddStockCreResult add;
  add.m_service = &m_stock;
  add.m_creature = kept;
  EXPECT_EQ(add.Apply(&m_results), 1);
  ASSERT_EQ(m_stock.GetCreatureCount(), 1);

  TRV_RemoveStockCreResult remove;
  remove.m_service = &m_stock;
  remove.m_creature = kept;
  EXPECT_EQ(remove.Apply(&m_results), 1);
  EXPECT_EQ(m_stock.GetCreatureCount(), 0);
  // Taken over only now, since before the removal the stock would have deleted the creature as
  // well.
  std::unique_ptr<TRV_Creature> owned(kept);  // the removal did not delete it

  auto* doomed = Stocked(new TRV_Creature);
  // Stored as "pet" and looked up as "PET" below, because the map upper-cases names.
  theSpace.m_references.SetAt("pet", doomed);
  TRV_DestroyStockCreResult destroy;
  destroy.m_service = &m_stock;
  // At this point kept is out of the stock but alive, held by the unique_ptr.
  destroy.m_creature = kept;
  EXPECT_EQ(destroy.Apply(&m_results), 1) << "a creature the stock lacks is left alone";
  destroy.m_creature = doomed;
  EXPECT_EQ(destroy.Apply(&m_results), 1);
  EXPECT_EQ(m_stock.GetCreatureCount(), 0);
  // Starts non-null, so a null afterwards must have been written by the lookup.
  CObject* held = kept;
  // The qualified call picks the base map's lookup, which tells whether the key exists. The map's
  // own one-argument Lookup gives only the pointer.
  ASSERT_TRUE(theSpace.m_references.CMapStringToOb::Lookup("PET", held)) << "the name stays";
  EXPECT_EQ(held, nullptr);
}

TEST_F(PartyResults, ClearingReferencesResetsMatchingLocalsAndNamedReferences) {
  TRV_Creature gone;
  TRV_Creature other;
  CMapStringToString locals;
  // Locals hold references as text, so clearing has to match the formatted pointer; "12" stands
  // for an ordinary value that must survive.
  locals.SetAt("A", FormatReference(&gone));
  locals.SetAt("B", FormatReference(&other));
  locals.SetAt("C", "12");
  theSpace.m_references.SetAt("X", &gone);
  theSpace.m_references.SetAt("Y", &other);
  theSpace.ClearReferences(nullptr, &locals);
  EXPECT_EQ(theSpace.m_references.Lookup("X"), &gone) << "null does nothing";
  theSpace.ClearReferences(&gone, &locals);
  CString value;
  locals.Lookup("A", value);
  EXPECT_EQ(value, "#0");
  locals.Lookup("B", value);
  EXPECT_EQ(value, FormatReference(&other));
  locals.Lookup("C", value);
  EXPECT_EQ(value, "12");
  EXPECT_EQ(theSpace.m_references.Lookup("X"), nullptr);
  EXPECT_EQ(theSpace.m_references.Lookup("Y"), &other);
  // Cleared names stay in the map with a null object, so the count is still 2.
  EXPECT_EQ(theSpace.m_references.GetCount(), 2);
}

TEST_F(PartyResults, MovingChangesPlaceAndFloorButNotTheGridPosition) {
  TRV_Position& position = party().m_position;
  // Copies for the restore at the end: position refers to the live world party, whose place
  // outlasts the test.
  const TRV_GridPos grid = position.m_gridPos;
  const int tag = position.m_placeTag;
  const int floor = position.m_floor;
  // Differs from the 9, 9 in the move, so a copied grid position would show.
  position.m_gridPos.Set(3, 4, HeadingNone);
  TRV_MoveResult move;
  move.m_position.m_placeTag = 7;
  move.m_position.m_floor = 2;
  move.m_position.m_gridPos.Set(9, 9, HeadingNone);
  EXPECT_EQ(move.Apply(&m_results), 1);
  EXPECT_EQ(position.m_placeTag, 7);
  EXPECT_EQ(position.m_floor, 2);
  EXPECT_EQ(position.m_place, nullptr);
  EXPECT_EQ(position.m_gridPos.GetX(), 3);
  EXPECT_EQ(position.m_gridPos.GetY(), 4);
  // TearDown empties the party but leaves its position alone, so the test puts these values back
  // itself.
  position.m_placeTag = tag;
  position.m_floor = floor;
  position.m_gridPos = grid;
}

}  // namespace
