// Tests of the results that change items, statuses, capacities and world variables, applied to a small world.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/generators/TRV_ItemGenerator.h"
#include "TRVLib/results/TRV_AddItemResult.h"
#include "TRVLib/results/TRV_ChangeConResult.h"
#include "TRVLib/results/TRV_ConsumeItemResult.h"
#include "TRVLib/results/TRV_DeleteItemResult.h"
#include "TRVLib/results/TRV_RecoverItemResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_RevisionCapaResult.h"
#include "TRVLib/results/TRV_SetRefResult.h"
#include "TRVLib/results/TRV_SetValueResult.h"
#include "TRVLib/results/TRV_StatusAddResult.h"
#include "TRVLib/results/TRV_StatusDelResult.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/rules/TRV_Status.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// A box holding a potion (uses 2 of 3), a loose item, and a holder with STR 10 and HP 20
// (current 5) that carries the status "SLEEP".
struct World {
  // Members are destroyed in reverse order, so the two declarations outlive the holder, whose
  // capacities are made from them.
  DeclaredInSpace<TRV_AccomCapaParam> str{"STR"};
  DeclaredInSpace<TRV_AccomConParam> hp{"HP"};
  TRV_Container box;
  // The box owns the potion once the constructor has added it. A test that takes it out without
  // deleting it must delete it itself.
  TRV_ConsumptionItem* potion = new TRV_ConsumptionItem;
  TRV_Item* loose = new TRV_Item;
  TRV_ParamObject holder;
  // Declared last and so destroyed first: the results go while the box and the holder they point
  // at still exist.
  TRV_ResultSet results;

  World() {
    // The casts give both elements one type, which the braced list needs before the loop can run
    // over it.
    for (TRV_AccomParam* declaration : {static_cast<TRV_AccomParam*>(&*str), static_cast<TRV_AccomParam*>(&*hp)}) {
      // Limits of 99 lie well above the 10 and 20 used here, so a cap seen in a test comes from
      // the capacity's own value.
      declaration->m_nMaxValue = 99;
      declaration->m_nMaxBase = 99;
    }
    potion->m_nUses = 2;
    potion->m_nMaxUses = 3;
    box.AddContent(potion);
    AddNewCapacity(holder, *str, 10);
    // A current value of 5 under a value of 20 leaves room to see HP rise and stop.
    static_cast<TRV_Condition*>(AddNewCapacity(holder, *hp, 20))->m_nCurrent = 5;
    auto* sleep = new TRV_Status;
    sleep->SetName("SLEEP");
    holder.AddStatus(sleep, nullptr);
  }
  ~World() {
    // The parent decides who deletes the loose item: in the box it goes with the box, otherwise it
    // is still this world's.
    if (loose->GetParent() == nullptr) delete loose;
    // The space is global, so entries left here would reach the next case, and one case expects no
    // variables at all.
    theSpace.m_variables.RemoveAll();
    theSpace.m_references.RemoveAll();
  }
  int Current() { return holder.GetCapacity("HP")->GetCurrent(nullptr); }
  int Bonus() { return holder.GetCapacity("STR")->GetBonus(); }
};

// Returning the concrete type instead of the base lets a caller go on to set fields such as
// m_nAmount.
template <class T>
T* With(T* result, CObject* actor, CObject* target) {
  result->m_actor = actor;
  result->m_target = target;
  return result;
}

struct Case {
  const char* what;
  // Builds the result against a fresh world and gives it up: the runner puts it into the world's
  // result set, which deletes it.
  std::function<TRV_Result*(World&)> make;
  std::function<void(World&)> check;  // after Apply; every case answers 1
};

const Case kCases[] = {
    {"add item puts the item into the box",
     [](World& w) { return With(new TRV_AddItemResult, &w.box, w.loose); },
     [](World& w) { EXPECT_EQ(w.loose->GetParent(), &w.box); }},
    {"add item needs a container actor",
     [](World& w) { return With(new TRV_AddItemResult, &w.holder, w.loose); },
     [](World& w) { EXPECT_EQ(w.loose->GetParent(), nullptr); }},
    {"delete item takes the potion out and keeps it",
     [](World& w) { return With(new TRV_DeleteItemResult, &w.box, w.potion); },
     [](World& w) {
       // No parent means that the box has let go of the potion, and reading its uses shows that it
       // is still alive. The check then deletes it, as nothing else owns it now.
       EXPECT_EQ(w.potion->GetParent(), nullptr);
       EXPECT_EQ(w.potion->m_nUses, 2);
       delete w.potion;
     }},
    {"recover 1 of uses 2",
     [](World& w) { auto* r = With(new TRV_RecoverItemResult, &w.box, w.potion); r->m_nAmount = 1; return r; },
     [](World& w) { EXPECT_EQ(w.potion->m_nUses, 1); }},
    {"recover 3 of uses 2 stops at 0",
     [](World& w) { auto* r = With(new TRV_RecoverItemResult, &w.box, w.potion); r->m_nAmount = 3; return r; },
     [](World& w) { EXPECT_EQ(w.potion->m_nUses, 0); }},
    {"recover -1 empties the uses",
     [](World& w) { auto* r = With(new TRV_RecoverItemResult, &w.box, w.potion); r->m_nAmount = -1; return r; },
     [](World& w) { EXPECT_EQ(w.potion->m_nUses, 0); }},
    {"recover needs a consumption item",
     [](World& w) { auto* r = With(new TRV_RecoverItemResult, &w.box, w.loose); r->m_nAmount = -1; return r; },
     [](World& w) { EXPECT_EQ(w.potion->m_nUses, 2); }},
    {"consume with uses left appends nothing",
     [](World& w) {
       // Raises the limit so that 2 + 1 = 3 uses stay below it; with the usual limit of 3 the same
       // amount would use the potion up.
       w.potion->m_nMaxUses = 9;
       auto* r = With(new TRV_ConsumeItemResult, &w.box, w.potion);
       r->m_nAmount = 1;
       r->m_usedUp = "gone";
       return r;
     },
     [](World& w) {
       EXPECT_EQ(w.potion->m_nUses, 3);
       // The runner adds the result before applying it, so it sits at index 0 and anything it
       // queued would follow from index 1.
       EXPECT_EQ(w.results.GetSize(), 1) << "only the consume result itself";
       // The used-up text is copied into the result's own text only when the item runs out.
       EXPECT_EQ(static_cast<TRV_Result*>(w.results[0])->m_subText, "");
     }},
    {"revision adds its bonus to STR",
     [](World& w) {
       auto* r = With(new TRV_RevisionCapaResult, nullptr, &w.holder);
       // Lower case on purpose for the test: the holder's capacity is "STR", and names match in
       // any case.
       r->m_capacity = "str";
       r->m_nAmount = -3;
       return r;
     },
     [](World& w) { EXPECT_EQ(w.Bonus(), -3); }},
    {"revision of a capacity the target lacks",
     [](World& w) {
       auto* r = With(new TRV_RevisionCapaResult, nullptr, &w.holder);
       // The holder has no such capacity. Applying still answers 1 and leaves STR without a bonus.
       r->m_capacity = "DEX";
       r->m_nAmount = 3;
       return r;
     },
     [](World& w) { EXPECT_EQ(w.Bonus(), 0); }},
    {"condition change raises HP, capped at its value",
     [](World& w) {
       auto* r = new TRV_ChangeConResult;
       r->m_object = &w.holder;
       r->m_condition = "HP";
       // 5 + 100 would be 105; the current value stops at 20, the capacity's value, not at the
       // declared maximum of 99.
       r->m_nAmount = 100;
       return r;
     },
     [](World& w) { EXPECT_EQ(w.Current(), 20); }},
    {"condition change of a capacity that is no condition",
     [](World& w) {
       auto* r = new TRV_ChangeConResult;
       r->m_object = &w.holder;
       // STR exists but has no current value to change, so both it and HP must come out as they
       // were.
       r->m_condition = "STR";
       r->m_nAmount = 1;
       return r;
     },
     [](World& w) {
       EXPECT_EQ(w.Current(), 5);
       EXPECT_EQ(w.holder.GetCapacity("STR")->GetValue(nullptr), 10);
     }},
    {"set value writes the decimal text",
     [](World& w) {
       auto* r = new TRV_SetValueResult;
       r->m_name = "GOLD";
       r->m_nValue = -42;
       return r;
     },
     [](World&) {
       CString value;
       ASSERT_TRUE(theSpace.m_variables.Lookup("GOLD", value));
       EXPECT_EQ(value, "-42");
     }},
    {"set value without a name",
     [](World&) { return new TRV_SetValueResult; },
     [](World&) { EXPECT_EQ(theSpace.m_variables.GetCount(), 0); }},
    {"status add gives a new status",
     [](World& w) {
       auto* r = new TRV_StatusAddResult;
       r->m_object = &w.holder;
       // The result owns this status until it is applied. Afterwards its pointer is null, so the
       // status is not deleted a second time.
       r->m_pStatus = new TRV_Status;
       r->m_pStatus->SetName("POISON");
       return r;
     },
     [](World& w) {
       ASSERT_NE(w.holder.GetStatus("POISON"), nullptr);
       EXPECT_EQ(static_cast<TRV_StatusAddResult*>(w.results[0])->m_pStatus, nullptr) << "the holder owns it";
     }},
    {"status add of a name held already deletes the copy",
     [](World& w) {
       auto* r = new TRV_StatusAddResult;
       r->m_object = &w.holder;
       r->m_pStatus = new TRV_Status;
       // Differs from the held "SLEEP" only in case, so it counts as a duplicate, and the spelling
       // of the name tells which of the two objects survived.
       r->m_pStatus->SetName("sleep");
       return r;
     },
     [](World& w) {
       ASSERT_NE(w.holder.GetStatus("SLEEP"), nullptr);
       EXPECT_EQ(w.holder.GetStatus("SLEEP")->GetName(), "SLEEP") << "the old status stays";
       EXPECT_EQ(static_cast<TRV_StatusAddResult*>(w.results[0])->m_pStatus, nullptr);
     }},
    {"status del takes SLEEP off",
     [](World& w) {
       auto* r = new TRV_StatusDelResult;
       r->m_object = &w.holder;
       // Mixed case again: removal finds the status in the same way as adding does.
       r->m_status = "Sleep";
       return r;
     },
     [](World& w) { EXPECT_EQ(w.holder.GetStatus("SLEEP"), nullptr); }},
    {"status del without a name",
     [](World& w) {
       // With m_status left unset there is nothing to look for, and the holder keeps its status.
       auto* r = new TRV_StatusDelResult;
       r->m_object = &w.holder;
       return r;
     },
     [](World& w) { EXPECT_NE(w.holder.GetStatus("SLEEP"), nullptr); }},
};

TEST(ResultApply, EachResultChangesOnlyWhatItNames) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the cases independent of their order in the table.
    World world;
    TRV_Result* result = c.make(world);
    // Added before it is applied, so the set owns the result even if a check fails, and the checks
    // can find it at index 0.
    world.results.Add(result);
    EXPECT_EQ(result->Apply(&world.results), 1);
    c.check(world);
  }
}

TEST(ResultApply, AUsedUpItemIsRemovedAndDeletedOnceByTheQueuedRemoval) {
  World world;
  auto* consume = With(new TRV_ConsumeItemResult, &world.box, world.potion);
  // 2 uses plus 1 reach the limit of 3, which is what makes the item used up.
  consume->m_nAmount = 1;
  consume->m_usedUp = "$$myself is used up";
  world.results.Add(consume);
  ASSERT_EQ(consume->Apply(&world.results), 1);
  EXPECT_EQ(consume->m_subText, "$myself is used up") << "plain text setter, no names filled in";
  ASSERT_EQ(world.results.GetSize(), 2) << "no leftover: only the removal is appended";
  // The same type as in the delete item case, where the potion survived. The removal queued for a
  // used-up item also deletes it.
  auto* removal = dynamic_cast<TRV_DeleteItemResult*>(world.results[1]);
  ASSERT_NE(removal, nullptr);
  EXPECT_EQ(removal->m_actor, &world.box);
  EXPECT_EQ(removal->m_target, world.potion);
  // Consuming only queues the change, so until then the removal's target is still valid.
  EXPECT_EQ(world.potion->GetParent(), &world.box) << "the item stays until the removal is applied";
  EXPECT_EQ(removal->Apply(&world.results), 1);
  // From here on world.potion points at a deleted object and must not be read. The second
  // application has to cope with that as well.
  EXPECT_EQ(world.box.GetContentCount(), 0);
  EXPECT_EQ(removal->Apply(&world.results), 1) << "a second application deletes nothing more";
}

// Uses up the potion, whose leftover the bottle makes, through a consume result in the set.
void UseUpWithLeftover(World& world, TRV_ItemGenerator& bottle) {
  world.potion->m_pLeftover = &bottle;
  auto* consume = With(new TRV_ConsumeItemResult, &world.box, world.potion);
  // 2 + 5 = 7 goes past the limit of 3, so overshooting counts as used up just like reaching it.
  consume->m_nAmount = 5;
  world.results.Add(consume);
  ASSERT_EQ(consume->Apply(&world.results), 1);
}

TEST(ResultApply, AUsedUpItemLeavesWhatItsLeftoverGeneratorMakes) {
  World world;
  TRV_ItemGenerator bottle;
  UseUpWithLeftover(world, bottle);
  // The order matters when the set is worked through: the old item leaves the box before the new
  // one enters.
  ASSERT_EQ(world.results.GetSize(), 3) << "the removal, then the addition";
  ASSERT_NE(dynamic_cast<TRV_DeleteItemResult*>(world.results[1]), nullptr);
  auto* add = dynamic_cast<TRV_AddItemResult*>(world.results[2]);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->m_actor, &world.box);
  // The generator has already made the leftover while the consume result was applied; it waits in
  // the addition, which owns it for now.
  CObject* leftover = add->m_target;
  ASSERT_NE(dynamic_cast<TRV_Item*>(leftover), nullptr);
  EXPECT_TRUE(add->m_bOwnsItem);
  // Starts at 1 because the consume result at index 0 has been applied already and would count the
  // uses again.
  for (INT_PTR i = 1; i < world.results.GetSize(); ++i)
    EXPECT_EQ(static_cast<TRV_Result*>(world.results[i])->Apply(&world.results), 1);
  ASSERT_EQ(world.box.GetContentCount(), 1);
  // The potion is gone by now, so the leftover is the only content and has index 0.
  EXPECT_EQ(world.box.GetContent(0), leftover) << "the leftover took the potion's place";
  EXPECT_FALSE(add->m_bOwnsItem) << "the box owns it now";
}

TEST(ResultApply, ALeftoverThatIsNeverAddedIsDeletedWithItsResult) {
  World world;
  TRV_ItemGenerator bottle;
  UseUpWithLeftover(world, bottle);
  ASSERT_EQ(world.results.GetSize(), 3);
  auto* add = static_cast<TRV_AddItemResult*>(world.results[2]);
  // Swapping the actor is enough to make the addition fail, and a refused addition must keep its
  // item. The removal at index 1 is not applied at all, so the potion stays in the box.
  add->m_actor = &world.holder;  // no container: applying refuses it
  EXPECT_EQ(add->Apply(&world.results), 1);
  EXPECT_TRUE(add->m_bOwnsItem) << "still the result's";
}  // the set deletes both results; a sanitiser sees a leak or a double delete otherwise

TEST(ResultApply, AStatusCopyThatIsNeverAppliedIsDeletedWithItsResult) {
  auto* result = new TRV_StatusAddResult;
  result->m_pStatus = new TRV_Status;
  TRV_ResultSet results;
  // The set takes the result over, so the test deletes neither the result nor its copy.
  results.Add(result);
  EXPECT_EQ(result->Apply(&results), 1) << "no target: nothing happens and the copy is kept";
  EXPECT_NE(result->m_pStatus, nullptr);
}  // the set deletes the result, the result its copy: a sanitiser sees a leak otherwise

TEST(ResultApply, AReferenceIsStoredEvenWhenItsNameHoldsNull) {
  World world;
  // Lives on the stack and is applied directly; adding it to the set would make the set delete it.
  TRV_SetRefResult set;
  set.m_name = "friend";
  set.m_object = nullptr;
  EXPECT_EQ(set.Apply(&world.results), 1);
  // Any non-null start value will do: it shows that the null below comes from the map.
  CObject* held = &world.box;
  // The base map's lookup is needed here, since it can tell a stored null from a name that is
  // absent.
  ASSERT_TRUE(theSpace.m_references.CMapStringToOb::Lookup("FRIEND", held)) << "stored under the upper-cased name";
  EXPECT_EQ(held, nullptr);
  set.m_object = &world.holder;
  EXPECT_EQ(set.Apply(&world.results), 1);
  EXPECT_EQ(theSpace.m_references.Lookup("FRIEND"), &world.holder) << "a null reference can be set again";
  TRV_SetRefResult unnamed;
  unnamed.m_object = &world.box;
  unnamed.Apply(&world.results);
  // A result without a name stores nothing, so "FRIEND" is still the only entry.
  EXPECT_EQ(theSpace.m_references.GetCount(), 1);
}

}  // namespace
