// Tests of parameter and action objects: the capacity and status maps, and the generator entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_ActionObject.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

// A status that writes what happens to it into a log, its deletion included.
class LoggingStatus : public TRV_Status {
 public:
  // Only a reference to the log is kept, so the log must outlive the status, including its
  // destructor.
  LoggingStatus(const char* name, std::vector<std::string>& log) : m_log(log) { SetName(name); }
  ~LoggingStatus() override { m_log.push_back("delete " + std::string(GetName())); }
  void OnAttach(TRV_GenerateObject* owner, TRV_ResultSet*) override {
    // Looking itself up through the owner records whether the map already, or still, holds this
    // status when the hook runs. That makes the order of storing, hooks and deletion visible in
    // the log.
    m_log.push_back("attach " + std::string(GetName()) + (owner->GetStatus(GetName()) == this ? " held" : " not held"));
  }
  void OnDetach(TRV_GenerateObject* owner, TRV_ResultSet*) override {
    m_log.push_back("detach " + std::string(GetName()) + (owner->GetStatus(GetName()) == this ? " held" : " not held"));
  }

 private:
  std::vector<std::string>& m_log;
};

// A condition that says when it is deleted.
class LoggingCondition : public TRV_Condition {
 public:
  // Sets the declaration directly. AddCapacity takes the key from the declaration's name, so the
  // declaration has to be named first and must outlive the condition.
  LoggingCondition(TRV_AccomParam& declaration, std::vector<std::string>& log) : m_log(log) {
    m_pDeclaration = &declaration;
  }
  ~LoggingCondition() override { m_log.push_back("delete capacity"); }

 private:
  std::vector<std::string>& m_log;
};

class ParamObjectTest : public ::testing::Test {
 protected:
  ParamObjectTest() {
    // The names mix upper and lower case so that lookups must fold it. Limits of a million either
    // way leave room for the values used here, the largest being 300000.
    for (const auto& [declaration, name] : {std::pair{&m_hp, "HP"}, std::pair{&m_str, "Str"}, std::pair{&m_mp, "mp"},
                                      std::pair{&m_agi, "AGI"}, std::pair{&m_lv, "LV"}}) {
      declaration->SetName(name);
      declaration->m_nMaxBase = declaration->m_nMaxValue = 1000000;
      declaration->m_nMinBase = declaration->m_nMinValue = -1000000;
    }
  }

  TRV_AccomConParam m_hp, m_str, m_mp, m_agi, m_lv;
  std::vector<std::string> m_log;
};

TEST_F(ParamObjectTest, KeysIgnoreCaseInEveryOperation) {
  TRV_ParamObject object;
  TRV_Capacity* str = AddNewCapacity(object, m_str, 5);
  object.AddStatus(new LoggingStatus("Poison", m_log), nullptr);
  // Drops the attach entry, so that an empty log at the end proves that detaching neither called a
  // hook nor deleted the status.
  m_log.clear();
  const struct {
    const char* name;
  } spellings[] = {{"STR"}, {"str"}, {"sTr"}};
  for (const auto& s : spellings) EXPECT_EQ(object.GetCapacity(s.name), str) << s.name;
  for (const char* name : {"POISON", "poison", "PoIsOn"}) EXPECT_NE(object.GetStatus(name), nullptr) << name;
  EXPECT_EQ(object.GetCapacity("ST"), nullptr);
  EXPECT_EQ(object.GetStatus("POISONED"), nullptr);

  // Detaching passes ownership to the caller, hence the unique_ptr; nothing else would free the
  // capacity.
  std::unique_ptr<TRV_Capacity> detached(object.DetachCapacity("sTR"));
  EXPECT_EQ(detached.get(), str) << "handed over, not deleted";
  EXPECT_EQ(object.GetCapacity("STR"), nullptr);
  EXPECT_EQ(object.DetachCapacity("STR"), nullptr);
  std::unique_ptr<TRV_Status> status(object.DetachStatus("poison"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(object.DetachStatus("POISON"), nullptr);
  EXPECT_TRUE(m_log.empty()) << "detaching calls no hook";
}

TEST_F(ParamObjectTest, AddStatusRefusesAHeldNameAndAttachesAfterStoring) {
  TRV_ParamObject object;
  auto* first = new LoggingStatus("SLEEP", m_log);
  // This one lives on the stack: a refused status stays with the caller, and a map that kept it
  // would later delete something that was never allocated with new.
  LoggingStatus second("sleep", m_log);
  EXPECT_EQ(object.AddStatus(first, nullptr), 1);
  EXPECT_EQ(object.AddStatus(&second, nullptr), 0);
  EXPECT_EQ(object.GetStatus("SLEEP"), first);
  EXPECT_EQ(object.AddStatus(nullptr, nullptr), 0);
  // The word held shows that the status was in the map before its hook ran, so a hook can rely on
  // finding it there.
  EXPECT_EQ(m_log, std::vector<std::string>{"attach SLEEP held"}) << "the refused status is not attached";
}

TEST_F(ParamObjectTest, RemoveStatusDetachesBeforeDeleting) {
  TRV_ParamObject object;
  object.AddStatus(new LoggingStatus("SLEEP", m_log), nullptr);
  m_log.clear();
  EXPECT_EQ(object.RemoveStatus("Sleep", nullptr), 1);
  // The hook still finds the status under its name, and deletion comes last. Deleting first would
  // call the hook on a dead object.
  EXPECT_EQ(m_log, (std::vector<std::string>{"detach SLEEP held", "delete SLEEP"}));
  EXPECT_EQ(object.GetStatus("SLEEP"), nullptr);
  EXPECT_EQ(object.RemoveStatus("SLEEP", nullptr), 0);
}

TEST_F(ParamObjectTest, ReplacingAnEntryDeletesWhatItDisplaces) {
  TRV_ParamObject object;
  auto* oldHp = new LoggingCondition(m_hp, m_log);
  // Success is -1 here while AddStatus answers 1, so callers should test for nonzero and not
  // compare with 1.
  EXPECT_EQ(object.AddCapacity(oldHp), -1);
  auto* newHp = new LoggingCondition(m_hp, m_log);
  EXPECT_EQ(object.AddCapacity(newHp), -1);
  EXPECT_EQ(m_log, std::vector<std::string>{"delete capacity"});
  EXPECT_EQ(object.GetCapacity("HP"), newHp);
  // Putting back the pointer already held must be told apart from a replacement; deleting the
  // displaced entry here would leave the map pointing at freed memory.
  EXPECT_EQ(object.AddCapacity(newHp), -1) << "the same capacity again";
  EXPECT_EQ(m_log.size(), 1u) << "is not deleted";

  m_log.clear();
  // PutStatus differs from AddStatus in two ways: it replaces a held name instead of refusing it,
  // and it runs no hooks.
  EXPECT_EQ(object.PutStatus(new LoggingStatus("SLEEP", m_log)), -1);
  auto* newer = new LoggingStatus("Sleep", m_log);
  EXPECT_EQ(object.PutStatus(newer), -1);
  EXPECT_EQ(m_log, std::vector<std::string>{"delete SLEEP"}) << "no hook, the displaced one deleted";
  EXPECT_EQ(object.GetStatus("SLEEP"), newer);
  // A null status is reported as success but changes nothing.
  EXPECT_EQ(object.PutStatus(nullptr), -1);
  EXPECT_EQ(object.GetStatus("SLEEP"), newer);
}

TEST_F(ParamObjectTest, ACapacityWithoutDeclarationIsRefused) {
  TRV_ParamObject object;
  // The declaration supplies the key, so a capacity without one cannot be stored. It is on the
  // stack, and the refusing object must not delete it.
  TRV_Condition loose;
  EXPECT_EQ(object.AddCapacity(&loose), 0) << "the caller keeps it";
  EXPECT_EQ(object.AddCapacity(nullptr), 0);
  CObArray all;
  object.GetCapacities(all);
  EXPECT_EQ(all.GetSize(), 0);
}

TEST_F(ParamObjectTest, CapacitiesAndStatusesAreListedInHashOrder) {
  // MFC's hash, h = h * 33 + c, over the upper-cased keys, modulo 17 buckets: MP 3, HP 8,
  // LV 10, STR 13, AGI 16; each bucket lists its newest key first.
  TRV_ParamObject object;
  // Added in an order unlike the expected one, so insertion order cannot pass by chance. For HP
  // the hash is 72 x 33 + 80 = 2456, and 2456 mod 17 is 8.
  for (TRV_AccomConParam* declaration : {&m_hp, &m_str, &m_mp, &m_agi, &m_lv}) AddNewCapacity(object, *declaration, 1);
  CObArray listed;
  // If this entry stayed, the loop below would cast it to a capacity, which it is not.
  listed.Add(&object);  // emptied first
  object.GetCapacities(listed);
  std::vector<std::string> names;
  for (INT_PTR i = 0; i < listed.GetSize(); ++i)
    names.emplace_back(static_cast<TRV_Capacity*>(listed[i])->m_pDeclaration->GetName());
  // Only the keys are folded to upper case; the declarations keep their own spelling.
  EXPECT_EQ(names, (std::vector<std::string>{"mp", "HP", "LV", "Str", "AGI"}));

  // A and R share bucket 14, SLEEP is in 2, POISON in 8.
  for (const char* name : {"A", "POISON", "R", "SLEEP"}) object.PutStatus(new LoggingStatus(name, m_log));
  // The array still holds the five capacities from above. Just four names are expected, so this
  // call empties it first too.
  object.GetStatuses(listed);
  names.clear();
  for (INT_PTR i = 0; i < listed.GetSize(); ++i) names.emplace_back(static_cast<TRV_Status*>(listed[i])->GetName());
  // R comes before A because it was added later to the same bucket.
  EXPECT_EQ(names, (std::vector<std::string>{"SLEEP", "POISON", "R", "A"}));
}

TEST_F(ParamObjectTest, AnActionObjectDeletesItsPartsButNoneOfItsActions) {
  TRV_Action shared;
  {
    TRV_ActionObject object;
    object.AddAction(&shared);
    // The same action may be entered twice and is counted twice, while null is ignored. An object
    // that deleted its actions would delete this stack object two times.
    object.AddAction(&shared);
    object.AddAction(nullptr);
    object.AddCapacity(new LoggingCondition(m_hp, m_log));
    object.PutStatus(new LoggingStatus("SLEEP", m_log));
    EXPECT_EQ(object.GetActions().GetSize(), 2);
    object.SetCaption("剣");
    EXPECT_EQ(object.GetCaption(), "剣");
    // Being its own parent shows that the destructor does not delete the parent.
    object.SetParent(&object);
    EXPECT_EQ(object.GetParent(), &object);
  }
  // Both entries are deletions, one for the capacity and one for the status, as PutStatus logs no
  // attaching.
  EXPECT_EQ(m_log.size(), 2u);
  EXPECT_EQ(shared.m_formulas[0].GetFormula(), "1") << "the action is alive";
}

TEST_F(ParamObjectTest, AFreshActionHasFourTrueFormulasThenFourEmptyOnes) {
  TRV_Action action;
  for (int i = 0; i < TRV_Action::kFormulaCount; ++i) {
    EXPECT_EQ(action.m_formulas[i].GetFormula(), i < 4 ? "1" : "") << i;
    // Neither a constant formula nor an empty one needs an object, so null arguments are accepted.
    EXPECT_EQ(action.m_formulas[i].Calculate(nullptr, nullptr), i < 4 ? 1 : 0) << i;
  }
  EXPECT_EQ(action.m_pEventPoint, nullptr);
  EXPECT_EQ(action.GetCaption(), "");
}

TEST_F(ParamObjectTest, ACapacityEntrySetsTheCurrentValueAsAShareOfTheRolledValue) {
  // value x roll / 10000 in 32-bit arithmetic, the product wrapping: 300000 x 10000 is
  // 3000000000, which wraps to -1294967296, and / 10000 truncates to -129496.
  const struct {
    int value;
    int faces, dice, bonus;  // the current dice
    int expected;
  } cases[] = {
      {40, 0, 0, 10000, 40},       // the default: all of it
      {41, 0, 0, 5000, 20},        // half, truncated
      {-41, 0, 0, 5000, -20},      // toward zero
      {4000, 100, 1, 0, 20},       // one die of 100 faces: 250 mod 100 = 50 hundredths of a percent
      {300000, 0, 0, 10000, -129496},
  };
  for (const auto& c : cases) {
    // The value dice set the base, and the current dice then give the share of it in hundredths of
    // a percent. The value dice have no faces and draw nothing, so the scripted 250 is left for
    // the current dice: 4000 x 50 / 10000 is 20.
    TRV_CapacitySet entry;
    entry.m_pDeclaration = &m_hp;
    entry.m_valueDice.m_nBonus = c.value;
    entry.m_currentDice.m_nFaces = c.faces;
    entry.m_currentDice.m_nDice = c.dice;
    entry.m_currentDice.m_nBonus = c.bonus;
    ScriptedRandom random{250};
    std::unique_ptr<TRV_Capacity> capacity(entry.MakeCapacity(&random));
    ASSERT_NE(capacity, nullptr);
    // The base keeps the full rolled value even where the product for the current value wraps.
    EXPECT_EQ(capacity->m_nBase, c.value);
    EXPECT_EQ(capacity->GetCurrent(nullptr), c.expected) << c.value;
  }

  TRV_CapacitySet fresh;
  EXPECT_EQ(fresh.m_currentDice.m_nBonus, 10000);
  EXPECT_EQ(fresh.MakeCapacity(nullptr), nullptr) << "no declaration, no capacity";
  fresh.m_pDeclaration = &m_hp;
  fresh.m_valueDice.m_nBonus = 17;
  TRV_ParamObject object;
  // Without faces nothing is drawn, so a null random is enough here. The object owns the capacity
  // it gets.
  TRV_Capacity* added = fresh.AddTo(&object, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(object.GetCapacity("HP"), added);
  EXPECT_EQ(added->GetCurrent(nullptr), 17);
  // The base class stores no capacities, so AddTo has to answer null and not a pointer to the
  // capacity it has deleted.
  TRV_GenerateObject keepsNothing;
  EXPECT_EQ(fresh.AddTo(&keepsNothing, nullptr), nullptr) << "made and deleted again";
}

TEST_F(ParamObjectTest, AStatusEntryGivesACopyWhenItsConditionHolds) {
  TRV_LimitTimeStatus prototype;
  prototype.SetName("HASTE");
  prototype.m_nLimitTime = 9;
  TRV_StatusSet entry;
  entry.m_pPrototype = &prototype;
  EXPECT_EQ(entry.m_condition.GetFormula(), "1");

  TRV_ParamObject object;
  AddNewCapacity(object, m_lv, 3);
  // The receiver owns the copy. The entry only points at its prototype, which has to outlive the
  // entry's use and may serve any number of receivers.
  TRV_Status* copy = entry.AddTo(&object);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &prototype);
  // The copy has the prototype's own class and not just TRV_Status, otherwise its time limit would
  // be lost.
  EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(TRV_LimitTimeStatus));
  EXPECT_EQ(static_cast<TRV_LimitTimeStatus*>(copy)->m_nLimitTime, 9);
  EXPECT_EQ(object.GetStatus("haste"), copy);

  // With LV at 3 this condition is false and the next one, LV>=3, is true, so the pair pins the
  // boundary.
  entry.m_condition.SetFormula("LV>3");
  TRV_ParamObject other;
  AddNewCapacity(other, m_lv, 3)->SetCurrent(3);
  EXPECT_EQ(entry.AddTo(&other), nullptr) << "the condition reads the object's own capacities";
  entry.m_condition.SetFormula("LV>=3");
  EXPECT_NE(entry.AddTo(&other), nullptr);
  // Evaluating the condition leaves the global FormulaCurrentObject set to the receiver.
  EXPECT_EQ(FormulaCurrentObject, &other);
  entry.m_pPrototype = nullptr;
  EXPECT_EQ(entry.AddTo(&other), nullptr);
}

}  // namespace
