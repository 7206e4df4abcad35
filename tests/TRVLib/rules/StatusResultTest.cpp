// Tests of the results that acting statuses append: capacity revisions on attach and detach, condition changes on acting.
#include <gtest/gtest.h>

#include <memory>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/results/TRV_ChangeConResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_RevisionCapaResult.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_CapaRevisionStatus.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_ConTransStatus.h"
#include "TRVLib/rules/TRV_ParamObject.h"

namespace {

// Applies every result of the set in order, then empties it.
void ApplyAll(TRV_ResultSet& results) {
  // The size is read again on each pass, so results appended by an Apply are applied too.
  // DeleteAll then frees them all, and a pointer taken from the set before this call must not be
  // used after it.
  for (INT_PTR i = 0; i < results.GetSize(); ++i) static_cast<TRV_Result*>(results[i])->Apply(&results);
  results.DeleteAll();
}

TEST(StatusResults, ARevisionIsAppliedOnAttachAndUndoneOnDetachForEveryOwner) {
  DeclaredInSpace<TRV_AccomCapaParam> str("STR");
  str->m_nMaxBase = 99;
  str->m_nMaxValue = 99;
  // Both owner classes run through the same steps, since a plain parameter object and a battle
  // creature must treat revisions alike.
  std::unique_ptr<TRV_GenerateObject> owners[] = {std::make_unique<TRV_ParamObject>(),
                                                  std::make_unique<TRV_BattleCreature>()};
  for (auto& owner : owners) {
    SCOPED_TRACE(owner->GetRuntimeClass()->m_lpszClassName);
    AddNewCapacity(*owner, *str, 10);
    auto* status = new TRV_CapaRevisionStatus;
    status->SetName("MIGHT");
    status->m_capacityName = "STR";
    // One die of 100 faces: seeded with 1, theRandom draws 41 and then 18467 (67), so a
    // second roll on attaching or detaching shows.
    status->m_power.m_nFaces = 100;
    status->m_power.m_nDice = 1;
    // Seeding again for each owner gives both the same roll: 41 mod 100 is 41.
    theRandom.SetSeed(1);
    TRV_ResultSet results;
    // From here the owner owns the status. Its attach hook rolls once, stores the roll and appends
    // it as a result; the capacity itself waits for ApplyAll.
    ASSERT_EQ(owner->AddStatus(status, &results), 1);
    ASSERT_EQ(results.GetSize(), 1);
    auto* revision = dynamic_cast<TRV_RevisionCapaResult*>(results[0]);
    ASSERT_NE(revision, nullptr);
    EXPECT_EQ(revision->m_target, owner.get());
    EXPECT_EQ(revision->m_capacity, "STR");
    EXPECT_EQ(revision->m_nAmount, 41);
    EXPECT_EQ(status->m_nAppliedRevision, 41) << "the revision appended is the one kept";
    ApplyAll(results);
    EXPECT_EQ(owner->GetCapacity("STR")->GetBonus(), 41);

    // Removing deletes the status, so the pointer must not be used below. The kept 41 is negated;
    // another roll would have given 67 and left a bonus of -26.
    ASSERT_EQ(owner->RemoveStatus("MIGHT", &results), 1);
    ASSERT_EQ(results.GetSize(), 1);
    EXPECT_EQ(static_cast<TRV_RevisionCapaResult*>(results[0])->m_nAmount, -41) << "the kept revision, not a new roll";
    ApplyAll(results);
    EXPECT_EQ(owner->GetCapacity("STR")->GetBonus(), 0) << "the revision is taken away again";
  }
}

TEST(StatusResults, WithoutASetOrOwnerNothingIsAppended) {
  TRV_CapaRevisionStatus status;
  status.m_power.m_nBonus = 2;
  TRV_ParamObject owner;
  // The roll does not depend on the set. Only the appending does, so a null set still leaves the
  // revision stored.
  status.OnAttach(&owner, nullptr);
  EXPECT_EQ(status.m_nAppliedRevision, 2) << "rolled even without a set";
  TRV_ResultSet results;
  // Now the set is there but the owner is null, and again nothing is appended.
  status.OnDetach(nullptr, &results);
  EXPECT_EQ(results.GetSize(), 0);
}

TEST(StatusResults, ATransferChangesTheConditionOfABattleCreatureByItsPower) {
  DeclaredInSpace<TRV_AccomConParam> hp("HP");
  DeclaredInSpace<TRV_AccomCapaParam> str("STR");
  hp->m_nMaxBase = hp->m_nMaxValue = 99;
  TRV_BattleCreature target;
  // The current value is set to 10 below the base of 20, so the result can only come from the
  // current value: 10 - 3 = 7.
  static_cast<TRV_Condition*>(AddNewCapacity(target, *hp, 20))->m_nCurrent = 10;
  AddNewCapacity(target, *str, 5);
  TRV_ConTransStatus transfer;
  // The lower-case name has to find the condition declared as HP.
  transfer.m_conditionName = "hp";
  transfer.m_power.m_nBonus = -3;
  TRV_ResultSet results;
  EXPECT_EQ(transfer.Apply(nullptr, &target, &results), 1);
  ASSERT_EQ(results.GetSize(), 1);
  auto* change = dynamic_cast<TRV_ChangeConResult*>(results[0]);
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->m_object, &target);
  EXPECT_EQ(change->m_nAmount, -3);
  ApplyAll(results);
  EXPECT_EQ(target.GetCapacity("HP")->GetCurrent(nullptr), 7);

  // STR is held but is a plain capacity without a current value to change, and MP is not held at
  // all. Either way Apply answers 1, so its return value does not tell whether a result was
  // appended.
  for (const char* name : {"STR", "MP"}) {
    transfer.m_conditionName = name;
    EXPECT_EQ(transfer.Apply(nullptr, &target, &results), 1);
    EXPECT_EQ(results.GetSize(), 0) << name << " is no condition of the target";
  }
}

}  // namespace
