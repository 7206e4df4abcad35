// Script commands for references, statuses, capacities and variables, run on a small world:
// the results each appends, and the world once they are applied.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptCommandBuild.h"
#include "ScriptRuleWorld.h"
#include "TRVLib/results/TRV_ChangeConResult.h"
#include "TRVLib/results/TRV_ChangeParamResult.h"
#include "TRVLib/results/TRV_SetRefResult.h"
#include "TRVLib/results/TRV_SetValueResult.h"
#include "TRVLib/results/TRV_StatusAddResult.h"
#include "TRVLib/script/TRV_ChangeConEvent.h"
#include "TRVLib/script/TRV_ChangeParamEvent.h"
#include "TRVLib/script/TRV_InitRefEvent.h"
#include "TRVLib/script/TRV_SetCharRefEvent.h"
#include "TRVLib/script/TRV_SetHarRefEvent.h"
#include "TRVLib/script/TRV_SetItemRefEvent.h"
#include "TRVLib/script/TRV_SetValueEvent.h"
#include "TRVLib/script/TRV_StatusAddEvent.h"
#include "TRVLib/script/TRV_StatusChgPowEvent.h"
#include "TRVLib/script/TRV_StatusDelEvent.h"

namespace {

using Classes = std::vector<std::string>;
// Expected result lists shared by the rows: class names in the order the results were appended.
// They stand above kRows because that table copies them during static initialisation, which runs
// from top to bottom within one source file.
const Classes kNone;
const Classes kOneRef{"TRV_SetRefResult"};
const Classes kThreeRefs{"TRV_SetRefResult", "TRV_SetRefResult", "TRV_SetRefResult"};

// The formula comes last here, while FormulaCommand takes it second, so the names read in the
// order item, holder, owner. The caller owns the command.
TRV_Event* ItemRef(const char* item, const char* holder, const char* owner, const char* formula) {
  auto* command = FormulaCommand<TRV_SetItemRefEvent>(item, formula, holder);
  // FormulaCommand knows of two names at most; the third is set by hand.
  command->m_thirdName = owner;
  return command;
}

// Gives the single tests and the row tests one world, built afresh for each test.
class RuleCommandTest : public ScriptRuleWorld {};

// One case of the table. The command is kept as a function that builds it, not as an object,
// because the table is set up before any fixture exists and a row may be copied.
struct Row {
  const char* why;
  std::function<TRV_Event*()> make;
  // Compared before anything is applied, so both the number and the order of the results count.
  Classes classes;
  // Checks the world after the results were applied.
  std::function<void(ScriptRuleWorld&)> after;
};

class RuleCommandRows : public RuleCommandTest, public ::testing::WithParamInterface<Row> {
 public:
  // Runs the row's command, compares the waiting results, applies them and then looks at the
  // world. The comparison has to come first, since ApplyResults empties the result set.
  void Check() {
    const Row& row = GetParam();
    std::unique_ptr<TRV_Event> command(row.make());
    // The answer is 1 even in the rows that append nothing: a missing target or name does not hold
    // up the script. A command that pauses, such as a RecordingEvent built with bPause, answers 0.
    EXPECT_EQ(Run(*command), 1);
    EXPECT_EQ(ResultClasses(), row.classes);
    ApplyResults();
    // An empty function marks a row with nothing more to look at; calling it would throw
    // std::bad_function_call.
    if (row.after) row.after(*this);
  }
};

TEST_P(RuleCommandRows, AppendsItsResultsAndTheyChangeTheWorld) { Check(); }

using W = ScriptRuleWorld;
// The formulas lean on the world's numbers. The hero's STR is 10, so STR * 2 gives 20, STR + 1
// gives 11 and STR - 4 gives 6. The mage's STR passes "> 5" but not "> 9", which is why the two
// SetCharRef rows end on different members. The items are told apart by weight: potion 3, sword 5,
// gem 7. The reference "leader" leads to the hero, and "rule" to an object that carries neither
// statuses nor conditions.
const Row kRows[] = {
    {"InitRef of a resolving name clears the reference", [] { return FormulaCommand<TRV_InitRefEvent>("leader", ""); },
     kOneRef,
     [](W& w) {
       EXPECT_EQ(w.Reference("LEADER"), nullptr);
       // Local answers an empty string for a name that is not in the map, so this tells "not
       // touched" from the "#0" that the next rows expect.
       EXPECT_EQ(w.Local("leader"), "") << "no local is set";
     }},
    {"InitRef of an unknown name sets the local", [] { return FormulaCommand<TRV_InitRefEvent>("nobody", ""); }, kNone,
     [](W& w) { EXPECT_EQ(w.Local("nobody"), "#0"); }},
    {"InitRef of #0 names nothing, so the local #0 is set",
     [] { return FormulaCommand<TRV_InitRefEvent>("#0", ""); }, kNone, [](W& w) { EXPECT_EQ(w.Local("#0"), "#0"); }},
    {"InitRef of a local only: the world lookup ignores the locals",
     [] { return FormulaCommand<TRV_InitRefEvent>("HERO", ""); }, kNone, [](W& w) { EXPECT_EQ(w.Local("HERO"), "#0"); }},
    {"SetItemRef finds the worn sword first: holder cleared, owner and item set",
     [] { return ItemRef("item", "box", "owner", "THIS.WEIGHT == 5"); }, kThreeRefs,
     [](W& w) {
       EXPECT_EQ(w.Reference("ITEM"), w.m_sword);
       EXPECT_EQ(w.Reference("OWNER"), w.m_hero);
       // The sword is worn and lies in no container, so its holder is empty. The reference is
       // still written, or a holder left by an earlier search would remain.
       EXPECT_EQ(w.Reference("BOX"), nullptr);
     }},
    {"SetItemRef finds the gem inside the pouch, its holder",
     [] { return ItemRef("item", "box", "owner", "THIS.WEIGHT == 7"); }, kThreeRefs,
     [](W& w) {
       EXPECT_EQ(w.Reference("ITEM"), w.m_gem);
       // The search also looks inside containers, and the holder is then the container, not the
       // member who carries it.
       EXPECT_EQ(w.Reference("BOX"), w.m_pouch);
     }},
    {"SetItemRef with only the item's name appends one reference",
     [] { return ItemRef("item", "", "", "THIS.WEIGHT == 3"); }, kOneRef,
     [](W& w) { EXPECT_EQ(w.Reference("ITEM"), w.m_potion); }},
    {"SetItemRef that matches nothing of either member", [] { return ItemRef("item", "box", "owner", "0"); },
     kNone, [](W& w) { EXPECT_EQ(w.Reference("ITEM"), nullptr); }},
    {"SetHarRef with a battle creature first appends nothing",
     [] { return FormulaCommand<TRV_SetHarRefEvent>("item", "1", "box"); }, kNone, nullptr},
    {"SetCharRef holding for both members: the second is applied last",
     [] { return FormulaCommand<TRV_SetCharRefEvent>("best", "STR > 5"); }, Classes{"TRV_SetRefResult", "TRV_SetRefResult"},
     [](W& w) { EXPECT_EQ(w.Reference("BEST"), w.m_mage); }},
    {"SetCharRef holding for the first member only", [] { return FormulaCommand<TRV_SetCharRefEvent>("best", "STR > 9"); },
     kOneRef, [](W& w) { EXPECT_EQ(w.Reference("BEST"), w.m_hero); }},
    {"SetCharRef without a name", [] { return FormulaCommand<TRV_SetCharRefEvent>("", "1"); }, kNone, nullptr},
    {"StatusAdd gives the target a copy of the definition", [] { return NamesCommand<TRV_StatusAddEvent>("sleep", "leader"); },
     Classes{"TRV_StatusAddResult"},
     [](W& w) {
       // ApplyResults has already deleted the result, so a status found here must have passed from
       // the result to the hero.
       TRV_Status* added = w.m_hero->GetStatus("SLEEP");
       ASSERT_NE(added, nullptr);
       EXPECT_NE(added, w.m_sleep);
       EXPECT_EQ(added->m_nValue, 4);
       EXPECT_EQ(theSpace.m_statusDefinitions.Lookup("SLEEP"), w.m_sleep) << "the definition stays";
     }},
    {"StatusAdd of an unknown definition", [] { return NamesCommand<TRV_StatusAddEvent>("coma", "leader"); }, kNone, nullptr},
    {"StatusAdd to a target known only as a local", [] { return NamesCommand<TRV_StatusAddEvent>("sleep", "HERO"); },
     kNone, [](W& w) { EXPECT_EQ(w.m_hero->GetStatus("SLEEP"), nullptr); }},
    {"StatusAdd without a target name", [] { return NamesCommand<TRV_StatusAddEvent>("sleep", ""); }, kNone, nullptr},
    {"StatusDel takes the status off", [] { return NamesCommand<TRV_StatusDelEvent>("poison", "leader"); },
     Classes{"TRV_StatusDelResult"}, [](W& w) { EXPECT_EQ(w.m_hero->GetStatus("POISON"), nullptr); }},
    {"StatusDel on an object of the wrong kind", [] { return NamesCommand<TRV_StatusDelEvent>("poison", "rule"); },
     kNone, nullptr},
    {"ChangeCon on an object of the wrong kind", [] { return FormulaCommand<TRV_ChangeConEvent>("HP", "1", "rule"); },
     kNone, nullptr},
    {"StatusDel without a status name", [] { return NamesCommand<TRV_StatusDelEvent>("", "leader"); }, kNone,
     [](W& w) { EXPECT_NE(w.m_hero->GetStatus("POISON"), nullptr); }},
    {"StatusChgPow through the local HERO, the formula seeing the target",
     [] { return FormulaCommand<TRV_StatusChgPowEvent>("poison", "STR + 1", "HERO"); }, Classes{"TRV_StatusChgPowResult"},
     [](W& w) { EXPECT_EQ(w.m_poison->m_power.m_nBonus, 2 + 11); }},
    {"StatusChgPow: locals first is case-sensitive and hero is no reference",
     [] { return FormulaCommand<TRV_StatusChgPowEvent>("poison", "1", "hero"); }, kNone, nullptr},
    {"ChangeCon raises the current value by the formula",
     [] { return FormulaCommand<TRV_ChangeConEvent>("HP", "STR - 4", "leader"); }, Classes{"TRV_ChangeConResult"},
     [](W& w) { EXPECT_EQ(w.Health(), 5 + 6); }},
    {"ChangeCon without a target name", [] { return FormulaCommand<TRV_ChangeConEvent>("HP", "1", ""); }, kNone,
     [](W& w) { EXPECT_EQ(w.Health(), 5); }},
    {"SetValue of a world variable goes through a result",
     [] { return FormulaCommand<TRV_SetValueEvent>("GOLD", "STR * 2", "HERO"); }, Classes{"TRV_SetValueResult"},
     [](W& w) {
       // Stays empty if the lookup fails, so the comparison also shows that the variable is still
       // there. Values are kept as decimal text, hence "20" and not 20.
       CString gold;
       theSpace.m_variables.Lookup("GOLD", gold);
       EXPECT_EQ(gold, "20");
       EXPECT_EQ(w.Local("GOLD"), "") << "the locals stay alone";
     }},
    {"SetValue of a name the world does not hold (case matters) sets the local at once",
     [] { return FormulaCommand<TRV_SetValueEvent>("gold", "-3"); }, kNone,
     [](W& w) {
       // No result was appended, so the local can only have been written while the command ran.
       EXPECT_EQ(w.Local("gold"), "-3");
       CString gold;
       // GOLD keeps its starting value of 100, because "gold" is a different name to the variable
       // lookup.
       theSpace.m_variables.Lookup("GOLD", gold);
       EXPECT_EQ(gold, "100");
     }},
    {"SetValue without a name", [] { return FormulaCommand<TRV_SetValueEvent>("", "1"); }, kNone,
     [](W& w) { EXPECT_EQ(w.Local(""), ""); }},
};

// Turns each row into a test of its own, with its own SetUp and TearDown, so one row's changes do
// not reach the next. The test names end in the row's index, counted from 0.
INSTANTIATE_TEST_SUITE_P(Rows, RuleCommandRows, ::testing::ValuesIn(kRows));

TEST_F(RuleCommandTest, ChangeParamCarriesTargetNameAndAmountForTheDriverToApply) {
  TRV_ChangeParamEvent command;
  command.m_name = "STR";
  command.m_secondName = "PUP";
  // Names no capacity, so the amount of 7 does not depend on the target.
  command.m_formula.SetFormula("4 + 3");
  ASSERT_EQ(Run(command), 1);
  auto* result = ResultAt<TRV_ChangeParamResult>(0);
  // ResultAt gives null both when no result waits and when it is of another class, so this one
  // check covers both.
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->m_object, m_pup) << "locals first: PUP is the stocked pup";
  EXPECT_EQ(result->m_capacity, "STR");
  EXPECT_EQ(result->m_nAmount, 7);
  EXPECT_EQ(result->m_actor, nullptr) << "the command sets no actor; the driver does";
}

TEST_F(RuleCommandTest, AStatusCopyIsIndependentOfItsDefinitionAndFreedWhenNeverApplied) {
  TRV_StatusAddEvent command;
  // Written in mixed case on purpose: definitions and references are found whatever the case,
  // unlike locals.
  command.m_name = "Sleep";
  command.m_secondName = "Leader";
  ASSERT_EQ(Run(command), 1);
  auto* result = ResultAt<TRV_StatusAddResult>(0);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->m_pStatus, nullptr);
  EXPECT_NE(result->m_pStatus, m_sleep);
  EXPECT_EQ(result->m_object, m_hero);
  result->m_pStatus->m_nValue = 9;
  EXPECT_EQ(m_sleep->m_nValue, 4) << "changing the copy leaves the definition alone";
  // The result was not applied, so it still owns the copy and has to free it. Once applied it must
  // leave the status alone, because the hero then has it.
  m_results.DeleteAll();  // the copy goes with the result (a sanitiser sees a leak otherwise)
}

// The plain creature stands before the hero, whose sword would match the formula "1". No item
// reference results, so the search ends at the first member instead of going on to the hero.
TEST_F(RuleCommandTest, APlainCreatureFirstClearsTheReferencesAndAnEmptyPartyGivesNothing) {
  auto* plain = new TRV_PartyMember;
  plain->m_creature = new TRV_Creature;
  party().m_members.InsertAt(0, plain);
  std::unique_ptr<TRV_Event> itemRef(ItemRef("item", "box", "owner", "1"));
  std::unique_ptr<TRV_Event> harRef(FormulaCommand<TRV_SetHarRefEvent>("item", "1", "box"));
  Run(*itemRef);
  Run(*harRef);
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  ASSERT_EQ(ResultClasses(), (Classes{"TRV_SetRefResult", "TRV_SetRefResult"}));
  // Result 0 comes from SetItemRef, which clears its owner name, and result 1 from SetHarRef,
  // which clears its second name. Neither touches "item".
  EXPECT_EQ(ResultAt<TRV_SetRefResult>(0)->m_name, "owner");
  EXPECT_EQ(ResultAt<TRV_SetRefResult>(0)->m_object, nullptr);
  EXPECT_EQ(ResultAt<TRV_SetRefResult>(1)->m_name, "box");
  EXPECT_EQ(ResultAt<TRV_SetRefResult>(1)->m_object, nullptr);
  // Drops the first batch unapplied, so the last check sees the second run alone.
  m_results.DeleteAll();

  // The hero goes with his member, so m_hero must not be used from here on. The two commands hold
  // just names and formulas and can run again.
  party().DeleteMembers();
  Run(*itemRef);
  Run(*harRef);
  EXPECT_EQ(ResultClasses(), kNone);
}

}  // namespace
