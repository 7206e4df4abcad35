// Tests of the parameter declarations and capacities: limits, conditions, dice, growth and creation.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/rules/TRV_AccomGrowCapa.h"
#include "TRVLib/rules/TRV_AccomLevelCapa.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_GrowthCapacity.h"
#include "TRVLib/rules/TRV_LevelCapacity.h"
#include "TRVLib/object/TRV_Power.h"
#include "TRVLib/rules/TRV_PowerCapacity.h"
#include "TRVLib/results/TRV_ResultSet.h"

namespace {

// Sets the declaration's limits, in the order of its fields.
void SetLimits(TRV_AccomParam& declaration, int maxBase, int minBase, int maxValue, int minValue) {
  declaration.m_nMaxBase = maxBase;
  declaration.m_nMinBase = minBase;
  declaration.m_nMaxValue = maxValue;
  declaration.m_nMinValue = minValue;
}

TEST(Capacity, ValueIsBasePlusBonusWithinTheValueLimits) {
  // The sum is first lowered to the maximum and then raised to the minimum. With a maximum of 5
  // and a minimum of 10, 7 becomes 5 and then 10. Clamping the base first would turn 30 - 12 into
  // 20 - 12 = 8 instead of 18.
  const struct {
    int maxValue, minValue, base, bonus, expected;
    const char* why;
  } rows[] = {
      {20, 5, 18, 4, 20, "lowered to the maximum"},
      {20, 5, 1, 0, 5, "raised to the minimum"},
      {20, 5, 10, 3, 13, "inside the limits"},
      {20, 5, 30, -12, 18, "the base value is not held to the value limits on its own"},
      {5, 10, 7, 0, 10, "a minimum above the maximum wins"},
      {INT_MAX, INT_MIN, INT_MAX, 1, INT_MIN, "the sum wraps at 32 bits"},
  };
  for (const auto& row : rows) {
    TRV_AccomCapaParam declaration;
    // The base limits are both 0, yet a base of 18 counts in full: reading a plain capacity
    // ignores them.
    SetLimits(declaration, 0, 0, row.maxValue, row.minValue);
    TRV_Capacity capacity;
    capacity.m_pDeclaration = &declaration;
    capacity.m_nBase = row.base;
    capacity.m_nBonus = row.bonus;
    EXPECT_EQ(capacity.GetValue(nullptr), row.expected) << row.why;
    EXPECT_EQ(capacity.GetCurrent(nullptr), row.expected) << row.why << " (a plain capacity's current is its value)";
  }
}

// Counts the changes its capacities report, with the arguments they pass on.
class RecordingDeclaration : public TRV_AccomCapaParam {
 public:
  struct Call {
    TRV_Capacity* capacity;
    CObject* target;
    TRV_ResultSet* results;
  };
  // Takes the place of the inherited reaction and does not call it, so a change has no effect here
  // beyond the record.
  void OnChange(TRV_Capacity* capacity, CObject* target, TRV_ResultSet* results) override {
    m_calls.push_back({capacity, target, results});
  }
  std::vector<Call> m_calls;
};

TEST(Capacity, AddValueHasOnlyAnUpperBoundAndNotifies) {
  // 18 + 5 = 23 is cut to 20, but 18 - 30 stays at -12 although the minimum base value is 0. An
  // amount of 0 is reported like any other change.
  const struct {
    int maxBase, base, amount, expected;
    const char* why;
  } rows[] = {
      {20, 18, 5, 20, "lowered to the maximum base value"},
      {20, 18, -30, -12, "no lower bound"},
      {20, 18, 2, 20, "reaching the maximum exactly"},
      {20, -5, 0, -5, "a base value below the minimum stays"},
      {INT_MAX, INT_MAX, 1, INT_MIN, "the sum wraps at 32 bits"},
  };
  for (const auto& row : rows) {
    // A new declaration for each row, so that exactly one call must have been recorded.
    RecordingDeclaration declaration;
    declaration.m_nMaxBase = row.maxBase;
    declaration.m_nMinBase = 0;
    TRV_Capacity capacity;
    capacity.m_pDeclaration = &declaration;
    capacity.m_nBase = row.base;
    TRV_Object target;
    TRV_ResultSet results;
    capacity.AddValue(row.amount, &target, &results);
    EXPECT_EQ(capacity.m_nBase, row.expected) << row.why;
    // An assertion that ends the test here, because the next lines index the first call.
    ASSERT_EQ(declaration.m_calls.size(), 1u) << row.why;
    EXPECT_EQ(declaration.m_calls[0].capacity, &capacity);
    EXPECT_EQ(declaration.m_calls[0].target, &target) << "the arguments pass through";
    EXPECT_EQ(declaration.m_calls[0].results, &results);
  }
}

TEST(Capacity, AddBonusIsUnclampedAndNotifies) {
  RecordingDeclaration declaration;
  declaration.m_nMaxValue = 20;
  TRV_Capacity capacity;
  capacity.m_pDeclaration = &declaration;
  capacity.m_nBase = 10;
  capacity.AddBonus(50, nullptr, nullptr);
  // The full 50 was kept, so taking 5 away leaves 45. The reading 10 + 45 = 55 is still cut to 20
  // and does not show the loss.
  capacity.AddBonus(-5, nullptr, nullptr);
  EXPECT_EQ(capacity.GetBonus(), 45) << "the bonus itself keeps what was added";
  EXPECT_EQ(capacity.GetValue(nullptr), 20) << "only the reading is held to the maximum";
  EXPECT_EQ(declaration.m_calls.size(), 2u);
}

TEST(Capacity, WithoutDeclarationNumbersAreUnclampedAndNobodyIsNotified) {
  // The runtime class creates the capacity without any declaration, which is the state that the
  // calls below must cope with.
  TRV_Capacity* capacity = static_cast<TRV_Capacity*>(RUNTIME_CLASS(TRV_Capacity)->CreateObject());
  ASSERT_NE(capacity, nullptr);
  EXPECT_EQ(capacity->m_pDeclaration, nullptr) << "the creation function binds no declaration";
  capacity->AddValue(70, nullptr, nullptr);
  capacity->AddBonus(5, nullptr, nullptr);
  EXPECT_EQ(capacity->GetValue(nullptr), 75);
  delete capacity;

  TRV_PowerCapacity power;
  // The arguments are faces, dice, bonus and negative flag; without dice the bonus 9 becomes the
  // base value.
  power.RollValue(TRV_Power(0, 0, 9, 0));
  EXPECT_EQ(power.m_nBase, 9);
  EXPECT_EQ(power.GetValue(nullptr), 9);
}

TEST(Capacity, ConditionsKeepTheirCurrentValueAtOrBelowTheValue) {
  // AddCurrent answers the difference between new and old value, not the amount asked for. From
  // 25, adding 10 gives 35, cut to 30, so the answer is 5. From 40, taking 5 gives 35, also cut to
  // 30, so the answer is -10.
  const struct {
    int current, amount, expected, change;
    const char* why;
  } rows[] = {
      {25, 10, 30, 5, "lowered to the value; the change actually made"},
      {25, -40, -15, -40, "no lower bound"},
      {25, 5, 30, 5, "reaching the value exactly"},
      {40, -5, 30, -10, "a current above the value is lowered by any change"},
      {INT_MIN, -1, 30, static_cast<int>(30u - static_cast<unsigned int>(INT_MIN)),
       "the sum wraps, and so does the change"},
  };
  TRV_AccomConParam declaration;
  SetLimits(declaration, 100, 0, 100, 0);
  for (const auto& row : rows) {
    TRV_Condition condition;
    condition.m_pDeclaration = &declaration;
    // With no bonus the value is 30, and that is the upper bound for the current value; the
    // declared maximum of 100 plays no part.
    condition.m_nBase = 30;
    condition.SetCurrent(row.current);
    EXPECT_EQ(condition.AddCurrent(row.amount), row.change) << row.why;
    EXPECT_EQ(condition.GetCurrent(nullptr), row.expected) << row.why;
    EXPECT_EQ(condition.GetValue(nullptr), 30) << row.why;
  }
}

TEST(Capacity, ClampCurrentOnlyLowers) {
  TRV_AccomConParam declaration;
  SetLimits(declaration, 100, 0, 100, 0);
  TRV_Condition condition;
  condition.m_pDeclaration = &declaration;
  condition.m_nBase = 30;
  for (const auto& [current, expected] : {std::pair{45, 30}, std::pair{12, 12}, std::pair{-3, -3}}) {
    condition.SetCurrent(current);
    EXPECT_EQ(condition.GetCurrent(nullptr), current) << "SetCurrent is unchecked";
    // The answer is 0 whether or not the value was lowered, so it does not tell the caller if
    // anything changed.
    EXPECT_EQ(condition.ClampCurrent(), 0);
    EXPECT_EQ(condition.GetCurrent(nullptr), expected) << "from " << current;
  }
}

TEST(Capacity, PowerCapacitiesRollTheirOwnDiceOnEveryReading) {
  // A draw counts as its remainder by the number of faces, so 7 and 10 on six faces give 1 and 4.
  // With base 3 the roll is 8; it is negated if the flag is set, held to the base limits, and then
  // the bonus is added and the sum held to the value limits. In the third row 8 becomes -8, is
  // raised to -5, and with bonus 2 reads -3.
  const struct {
    int faces, dice, negative, base, bonus;
    int maxBase, minBase, maxValue, minValue;
    std::initializer_list<int> script;
    int expected;
    std::size_t draws;
    const char* why;
  } rows[] = {
      {6, 2, 0, 3, 2, 100, -100, 100, -100, {7, 10}, 10, 2, "1 + 4 + base 3, then bonus 2"},
      {6, 2, 1, 3, 2, 100, -100, 100, -100, {7, 10}, -6, 2, "the roll with its base is negated before the bonus"},
      {6, 2, 1, 3, 2, 100, -5, 100, -100, {7, 10}, -3, 2, "the roll is raised to the minimum base value"},
      {6, 2, 0, 3, 2, 6, -5, 100, -100, {7, 10}, 8, 2, "the roll is lowered to the maximum base value"},
      {6, 2, 0, 3, 2, 100, -100, 9, -100, {7, 10}, 9, 2, "roll and bonus are lowered to the maximum value"},
      {6, 2, 0, 3, 2, 100, -100, 100, 11, {7, 10}, 11, 2, "roll and bonus are raised to the minimum value"},
      {0, 3, 0, 3, 2, 100, -100, 100, -100, {7, 10}, 5, 0, "no faces: no draws"},
      {6, -1, 0, 3, 2, 100, -100, 100, -100, {7, 10}, 5, 0, "no dice: no draws"},
  };
  for (const auto& row : rows) {
    TRV_AccomPowerCapaParam declaration;
    SetLimits(declaration, row.maxBase, row.minBase, row.maxValue, row.minValue);
    TRV_PowerCapacity capacity;
    capacity.m_pDeclaration = &declaration;
    capacity.m_nFaces = row.faces;
    capacity.m_nDice = row.dice;
    capacity.m_bNegative = row.negative;
    capacity.m_nBase = row.base;
    capacity.m_nBonus = row.bonus;
    ScriptedRandom random(row.script);
    EXPECT_EQ(capacity.GetValue(&random), row.expected) << row.why;
    // Counting the draws shows that a capacity without faces or without dice leaves the
    // generator's sequence alone.
    EXPECT_EQ(random.m_draws, row.draws) << row.why;
    EXPECT_EQ(capacity.m_nBase, row.base) << "reading leaves the base value: " << row.why;
  }

  TRV_AccomPowerCapaParam wide;

  SetLimits(wide, 100, -100, 100, -100);
  TRV_PowerCapacity capacity;
  capacity.m_pDeclaration = &wide;
  // RollValue stores the dice and does not throw them, so each reading afterwards takes two draws
  // of its own.
  capacity.RollValue(TRV_Power(6, 2, 3, 0));
  ScriptedRandom random({0, 0, 5, 5});
  EXPECT_EQ(capacity.GetValue(&random), 3) << "the first reading rolls 0 + 0";
  // 5 + 5 plus the base 3 gives 13; the first roll was not remembered.
  EXPECT_EQ(capacity.GetValue(&random), 13) << "the second rolls 5 + 5";
}

TEST(Capacity, RollValueSetsTheBaseValue) {
  // A power capacity keeps the parts of the power: faces, dice and flag are copied, and only the
  // bonus, held to the base limits, becomes the base value. The flag acts when the capacity is
  // read, so the base is 7 and not -7.
  const struct {
    int faces, dice, bonus, negative;
    int expectedBase;
    const char* why;
  } rows[] = {
      {0, 0, 25, 0, 20, "the bonus lowered to the maximum base value"},
      {0, 0, -9, 0, -5, "the bonus raised to the minimum base value"},
      {6, 2, 7, 1, 7, "dice and the negative flag do not touch the base value"},
  };
  TRV_AccomPowerCapaParam declaration;
  SetLimits(declaration, 20, -5, 100, -100);
  for (const auto& row : rows) {
    TRV_PowerCapacity capacity;
    capacity.m_pDeclaration = &declaration;
    capacity.RollValue(TRV_Power(row.faces, row.dice, row.bonus, row.negative));
    EXPECT_EQ(capacity.m_nBase, row.expectedBase) << row.why;
    EXPECT_EQ(capacity.m_nFaces, row.faces) << row.why;
    EXPECT_EQ(capacity.m_nDice, row.dice) << row.why;
    EXPECT_EQ(capacity.m_bNegative, row.negative) << row.why;
  }

  TRV_AccomCapaParam plain;

  SetLimits(plain, 20, 0, 100, 0);
  TRV_Capacity capacity;
  capacity.m_pDeclaration = &plain;
  // A plain capacity has no place for dice or a flag, so it stores the finished result: the bonus
  // 25 with its sign turned. The minimum base value of 0 does not hold it back.
  capacity.RollValue(TRV_Power(0, 0, 25, 1));
  EXPECT_EQ(capacity.m_nBase, -25) << "a plain capacity takes the roll as it is";
}

TEST(Capacity, DeclarationsCreateTheirKindOfCapacity) {
  TRV_AccomCapaParam capa;
  TRV_AccomConParam con;
  TRV_AccomPowerCapaParam power;
  TRV_AccomGrowCapa grow;
  TRV_AccomLevelCapa level;
  const struct {
    TRV_AccomParam* declaration;
    const CRuntimeClass* expected;
  } rows[] = {
      {&capa, RUNTIME_CLASS(TRV_Capacity)},
      {&con, RUNTIME_CLASS(TRV_Condition)},
      {&power, RUNTIME_CLASS(TRV_PowerCapacity)},
      {&grow, RUNTIME_CLASS(TRV_GrowthCapacity)},
      {&level, RUNTIME_CLASS(TRV_LevelCapacity)},
  };
  for (const auto& row : rows) {
    // The caller owns the new capacity, which is already bound to the declaration that made it.
    TRV_Capacity* capacity = row.declaration->CreateCapacity();
    ASSERT_NE(capacity, nullptr) << row.expected->m_lpszClassName;
    EXPECT_EQ(capacity->GetRuntimeClass(), row.expected) << row.expected->m_lpszClassName;
    EXPECT_EQ(capacity->m_pDeclaration, row.declaration) << row.expected->m_lpszClassName;
    EXPECT_EQ(capacity->m_nBase, 0);
    EXPECT_EQ(capacity->GetBonus(), 0);
    EXPECT_EQ(capacity->GetCurrent(nullptr), 0);
    EXPECT_EQ(capacity->GetGrowth(), 0);
    delete capacity;
  }
  TRV_AccomParam base;
  // A null answer is therefore possible for a declaration that does not override the creation.
  EXPECT_EQ(base.CreateCapacity(), nullptr) << "the base declaration makes nothing";
}

TEST(Capacity, OnlyGrowthCapacitiesCountGrowth) {
  TRV_GrowthCapacity growth;
  EXPECT_EQ(growth.AddGrowth(7), 7);
  // The answer is the amount added and not the new count, which is 7 - 2 = 5.
  EXPECT_EQ(growth.AddGrowth(-2), -2) << "answers the amount";
  EXPECT_EQ(growth.GetGrowth(), 5);
  TRV_Condition condition;
  // Other kinds answer 0, so a caller can see that nothing was counted.
  EXPECT_EQ(condition.AddGrowth(7), 0);
  EXPECT_EQ(condition.GetGrowth(), 0) << "any other capacity has no counter";
}

TEST(Growth, LevelsNeedAGeometricStepUpToTheCap) {
  // The need is the second record plus a step. The exponent is the smaller of level and cap, less
  // 1; the power of the factor is multiplied by 100 and truncated, then multiplied by the level
  // base and divided by 100. Level 3 gives 2^2 = 4, so 400 x 1000 / 100 = 4000. A factor of 0.29
  // gives 28 and so 280, not 290. Levels of 0 and below have no step.
  const struct {
    int level;
    int levelBase, levelCap;
    double factor;
    LONGLONG secondRecord;
    LONGLONG expected;
    const char* why;
  } rows[] = {
      {1, 1000, 20, 2.0, 0, 1000, "level 1: factor^0"},
      {3, 1000, 20, 2.0, 0, 4000, "level 3: factor^2"},
      {20, 1000, 20, 2.0, 0, 524288000, "level 20: factor^19"},
      {21, 1000, 20, 2.0, 0, 524288000, "past the cap the step stays"},
      {1, 1000, 20, 2.0, 7, 1007, "the step is added to the second record"},
      {0, 1000, 20, 2.0, 7, 7, "level 0: the record alone"},
      {-4, 1000, 20, 2.0, -3, -3, "a negative level: the record alone"},
      {2, 1000, 20, 0.29, 0, 280, "the hundredfold 28.999... is truncated, not rounded"},
      {2, 3, 20, 1.5, 0, 4, "150 x 3 / 100 truncates"},
      {5, 1000, 0, 2.0, 0, 500, "a cap of 0 gives the exponent -1"},
      {3, 1, 20, 1e300, 0, -92233720368547758LL, "a power beyond 64 bits counts as the lowest value"},
      {3, 1000, 20, 1e300, 5, 5, "which times 1000 wraps to 0"},
  };
  for (const auto& row : rows) {
    TRV_AccomLevelCapa declaration;
    declaration.m_nLevelBase = row.levelBase;
    declaration.m_nLevelCap = row.levelCap;
    declaration.m_dLevelFactor = row.factor;
    TRV_LevelCapacity capacity;
    capacity.m_pDeclaration = &declaration;
    capacity.m_nBase = row.level;
    capacity.m_nSecondRecord = row.secondRecord;
    // A large first record that appears in no expected value, which shows that the need does not
    // depend on it.
    capacity.m_nFirstRecord = 999999;
    EXPECT_EQ(declaration.EvaluateGrowth(&capacity, nullptr), row.expected) << row.why;
  }

  TRV_AccomLevelCapa defaults;
  TRV_Capacity plain;
  plain.m_nBase = 3;
  // The default declaration uses 1000, 20 and 2.0, so level 3 again needs 4000.
  EXPECT_EQ(defaults.EvaluateGrowth(&plain, nullptr), 4000) << "a capacity of another kind has records of 0";
  EXPECT_EQ(defaults.EvaluateGrowth(nullptr, nullptr), 0) << "no capacity";
}

TEST(Growth, ReachedWhenTheCounterIsAtLeastTheNeed) {
  TRV_AccomParam base;
  TRV_AccomLevelCapa level;
  TRV_AccomGrowCapa grow;
  grow.m_secondGrowth.SetFormula("LV*10");
  // This value would keep both rows of the growing declaration from being reached; it shows that
  // the second formula alone decides.
  grow.m_firstGrowth.SetFormula("99999");
  TRV_AccomCapaParam lv;
  SetLimits(lv, 100, 0, 100, 0);
  lv.SetName("LV");
  TRV_ParamObject holder;
  // The formula reads LV from the holder and not from the capacity that is growing: 3 x 10 = 30 is
  // the need.
  AddNewCapacity(holder, lv, 3);

  TRV_GrowthCapacity growth;
  TRV_LevelCapacity levelCapacity;
  TRV_Capacity plain;
  // The counter reaches the need when it is equal or greater, so 29 fails against 30 and 30
  // passes. The level capacity keeps its counter at 0, so only its level and record decide: level
  // 1 needs 1000, and a record of -1 at level 0 is already reached.
  const struct {
    TRV_AccomParam* declaration;
    TRV_Capacity* capacity;
    int counter;
    int levelValue;
    LONGLONG secondRecord;
    int expected;
    const char* why;
  } rows[] = {
      {&base, &plain, 0, 0, 0, 1, "the base declaration needs 0"},
      {&base, &growth, -1, 0, 0, 0, "a negative counter is below 0"},
      {&grow, &growth, 29, 0, 0, 0, "the holder's LV 3 times 10 is not reached"},
      {&grow, &growth, 30, 0, 0, 1, "reached exactly"},
      {&level, &levelCapacity, 0, 1, 0, 0, "a level capacity needs 1000 at level 1"},
      {&level, &levelCapacity, 0, 0, 0, 1, "level 0 with a record of 0 needs nothing"},
      {&level, &levelCapacity, 0, 0, -1, 1, "a negative need is reached"},
      {&level, &levelCapacity, 0, 0, 1, 0, "a record of 1 at level 0 is not"},
  };
  for (const auto& row : rows) {
    // The capacities are shared by all rows, so each field that a row relies on is set anew.
    growth.m_nGrowth = row.counter;
    levelCapacity.m_nBase = row.levelValue;
    levelCapacity.m_nSecondRecord = row.secondRecord;
    // With no current object beforehand, LV can be found only if the holder passed as an argument
    // is used for the formula.
    FormulaCurrentObject = nullptr;
    EXPECT_EQ(row.declaration->HasReachedGrowth(row.capacity, &holder), row.expected) << row.why;
  }
  // Cleared once more, so that no object from the calls above can answer for LV.
  FormulaCurrentObject = nullptr;
  EXPECT_EQ(grow.EvaluateGrowth(&growth, nullptr), 0) << "without an object LV names nothing";
}

}  // namespace
