// Tests of how formulas read capacities and statuses: their values and their attribute keywords.
#include <gtest/gtest.h>

#include <string>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"
#include "TRVLib/rules/TRV_PowerCapacity.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_ResistStatus.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/formula/TRV_ValueForm.h"

namespace {

// Evaluates formulas against one holder whose capacities and statuses have readings chosen to tell
// the keywords apart. A formula reaches a part either by name, through the global
// FormulaCurrentObject, or through a reference text kept in a local variable. Only the second way
// passes on the generator given to Calculate; a part named directly rolls with theRandom. SetUp
// fills the holder and makes it the current object, and TearDown resets the globals before the
// holder is destroyed.
class CapacityFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limits of -100 and 100 lie outside every value used here, so no reading is clamped. The
    // casts give the list a single element type.
    for (TRV_AccomParam* declaration : {static_cast<TRV_AccomParam*>(&m_hp), static_cast<TRV_AccomParam*>(&m_str),
                                        static_cast<TRV_AccomParam*>(&m_dex)}) {
      declaration->m_nMaxBase = 100;
      declaration->m_nMaxValue = 100;
      declaration->m_nMinBase = -100;
      declaration->m_nMinValue = -100;
    }
    m_hp.SetName("HP");
    m_str.SetName("STR");
    m_dex.SetName("DEX");
    // Value 30 and current value 12 differ, so MAX and NOW cannot be confused.
    AddNewCapacity(m_holder, m_hp, 30)->SetCurrent(12);
    AddNewCapacity(m_holder, m_str, 14, 1);
    // The cast fits because this declaration creates a TRV_PowerCapacity. A reading is one
    // six-sided roll plus the base 2.
    auto* dex = static_cast<TRV_PowerCapacity*>(AddNewCapacity(m_holder, m_dex, 2));
    dex->m_nFaces = 6;
    dex->m_nDice = 1;

    AddStatus(new TRV_Status, "POISON");
    auto* haste = static_cast<TRV_LimitTimeStatus*>(AddStatus(new TRV_LimitTimeStatus, "HASTE"));
    haste->m_nLimitTime = 10;
    haste->m_nTimeCounter = 3;
    auto* armour = static_cast<TRV_ResistStatus*>(AddStatus(new TRV_ResistStatus, "ARMOUR"));
    armour->m_resist.m_nBonus = 7;
    auto* bless = static_cast<TRV_ResistPowerStatus*>(AddStatus(new TRV_ResistPowerStatus, "BLESS"));
    bless->m_resist.m_nBonus = 5;
    bless->m_power.m_nBonus = 2;
    // With no dice set, the power reads as its bonus 2 with the sign turned: -2.
    bless->m_power.m_bNegative = 1;
    FormulaCurrentObject = &m_holder;
  }
  void TearDown() override {
    // The holder is a member and dies after TearDown, so a pointer left here would dangle in the
    // next test.
    FormulaCurrentObject = nullptr;
    theFormulaContext = TRV_FormulaContext();
  }

  // Returns the pointer it was given, so callers can go on filling in fields once the holder has
  // the status.
  TRV_Status* AddStatus(TRV_Status* status, const char* name) {
    status->SetName(name);
    m_holder.AddStatus(status, nullptr);
    return status;
  }
  // SetFormula answers 1 when it accepts the text, and it replaces the earlier formula, so one
  // object can run many rows.
  int Calc(TRV_Formulate& formula, const std::string& text, CMapStringToString* locals, TRV_Random* random) {
    EXPECT_EQ(formula.SetFormula(text.c_str()), 1) << text;
    return formula.Calculate(locals, random);
  }

  // The declarations come before the holder, so the holder and its capacities, which point to
  // them, are destroyed first.
  TRV_AccomConParam m_hp;
  TRV_AccomCapaParam m_str;
  TRV_AccomPowerCapaParam m_dex;
  TRV_ParamObject m_holder;
};

TEST_F(CapacityFormulaTest, PartsOfTheCurrentObjectAnswerTheirKeywords) {
  // A keyword that a part does not know, or a part the holder lacks, gives 0 and not an error, so
  // a formula cannot tell either from a real 0.
  const struct {
    const char* text;
    int expected;
    const char* why;
  } rows[] = {
      {"HP*2", 24, "a condition named directly is its current value"},
      {"THIS.HP+0", 12, "and so is its reference"},
      {"THIS.HP.MAX", 30, "MAX is its value"},
      {"THIS.hp.now", 12, "NOW is its current value, in any case"},
      {"THIS.HP.EXIST", 1, ""},
      {"THIS.HP.VALUE", 0, "a condition knows no VALUE"},
      {"STR", 15, "a capacity named directly is base plus bonus"},
      {"THIS.STR.VALUE", 15, ""},
      {"THIS.STR.EXIST", 1, ""},
      {"THIS.STR.MAX", 0, "a plain capacity knows no MAX"},
      {"THIS.STR.NOW", 0, "nor NOW"},
      {"POISON", 1, "a status named directly counts 1"},
      {"THIS.POISON.EXIST", 1, "a plain status exists"},
      {"THIS.POISON.LIMIT_TIME", 0, "and has no times"},
      {"HASTE", 1, "a limited status counts 1"},
      {"THIS.HASTE.LIMIT_TIME", 10, ""},
      {"THIS.HASTE.TIME_COUNTER", 3, ""},
      {"THIS.HASTE.EXIST", 0, "a limited status knows no EXIST"},
      {"THIS.HASTE.RESIST", 0, "a limited status without resistance dice"},
      {"THIS.ARMOUR.RESIST", 7, "a fresh roll of the resistance dice"},
      {"THIS.ARMOUR.POWER", 0, "a resist status without power dice"},
      {"THIS.ARMOUR.TIME_COUNTER", 0, "a resist status is a limited one"},
      {"THIS.BLESS.POWER", -2, "a fresh roll of the power dice"},
      {"THIS.BLESS.RESIST", 5, ""},
      {"THIS.BLESS.EXIST", 0, ""},
      {"THIS.MANA.MAX", 0, "a part the object does not hold"},
  };
  TRV_StatusObForm formula;
  for (const auto& row : rows)
    EXPECT_EQ(Calc(formula, row.text, nullptr, nullptr), row.expected) << row.text << ": " << row.why;
}

TEST_F(CapacityFormulaTest, CapacitiesFoundByReferenceUseTheCalculationsGenerator) {
  CMapStringToString locals;
  // The locals hold references as text; the formula names the variable and is led from there to
  // the part.
  locals.SetAt("DEXREF", FormatReference(m_holder.GetCapacity("DEX")));
  locals.SetAt("HPREF", FormatReference(m_holder.GetCapacity("HP")));
  locals.SetAt("HASTEREF", FormatReference(m_holder.GetStatus("HASTE")));
  TRV_ValueForm formula;

  // The scripted 4 stays 4 modulo six faces, and the base 2 makes 6.
  ScriptedRandom random({4});
  EXPECT_EQ(Calc(formula, "DEXREF", &locals, &random), 6) << "a die of 4 plus the base value 2";
  EXPECT_EQ(random.m_draws, 1u) << "drawn from the calculation's generator";
  EXPECT_EQ(Calc(formula, "HPREF", &locals, &random), 12) << "a condition by reference is its current value";
  EXPECT_EQ(Calc(formula, "HASTEREF", &locals, &random), 1) << "a status by reference counts 1";
  EXPECT_EQ(Calc(formula, "HPREF.MAX", &locals, &random), 30);

  // This generator is passed in but must stay untouched, which the count of draws confirms.
  ScriptedRandom unused({4});
  TRV_StatusObForm direct;
  // The fixed seed makes the roll repeatable: 5 plus the base 2 is the expected 7.
  theRandom.SetSeed(1);  // the next draw of theRandom is 41: 41 mod 6 = 5
  EXPECT_EQ(Calc(direct, "DEX", nullptr, &unused), 7) << "named through the current object: no generator";
  EXPECT_EQ(unused.m_draws, 0u);
}

}  // namespace
