// Tests of TRV_ValueForm and TRV_StatusObForm: object lookup by text, "THIS", attributes,
// elements and the formula rules of object classes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/formula/TRV_ValueForm.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_Status.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// Answers the status, content, equipment and parent operations of the object protocol.
class FormulaTestHolder : public TRV_GenerateObject {
 public:
  // Upper-cases a copy, since the parameter is const and the map is keyed in upper case: "poison"
  // finds "POISON". A missing name gives null and adds no entry, which operator[] would do.
  TRV_Status* GetStatus(const CString& name) override {
    CString key = name;
    key.MakeUpper();
    auto found = m_statuses.find(key.Str());
    return found == m_statuses.end() ? nullptr : found->second;
  }
  // Folds case as GetStatus does, so the order in which a resolver asks the two methods decides
  // which one wins when a name is in both maps.
  CObject* GetEquipment(const CString& slot) override {
    CString key = slot;
    key.MakeUpper();
    auto found = m_equipment.find(key.Str());
    return found == m_equipment.end() ? nullptr : found->second;
  }
  // Throws for an index outside the contents, so that a resolver asking for one fails the test.
  CObject* GetContent(int index) override { return m_contents.at(static_cast<std::size_t>(index)); }
  int GetContentCount() override { return static_cast<int>(m_contents.size()); }
  TRV_GenerateObject* GetParent() override { return m_parent; }

  // The pointers here and in the two maps are borrowed; the objects belong to the test and must
  // outlive any lookup.
  std::vector<CObject*> m_contents;
  std::map<std::string, TRV_Status*> m_statuses;  // upper-case names
  std::map<std::string, CObject*> m_equipment;    // upper-case slot names
  TRV_GenerateObject* m_parent = nullptr;
};

// A value with a maximum and a current value, in the manner of a condition.
class FormulaTestGauge : public TRV_Object {
  // Gives the class its own runtime class, which RUNTIME_CLASS needs when a rule is registered for
  // it.
  DECLARE_DYNAMIC(FormulaTestGauge)

 public:
  // The two values differ, so a result of 30 or 12 tells whether the attribute or the plain value
  // was read.
  int m_max = 30;
  int m_now = 12;
};
IMPLEMENT_DYNAMIC(FormulaTestGauge, TRV_Object)

class FormulaTestSubGauge : public FormulaTestGauge {
  DECLARE_DYNAMIC(FormulaTestSubGauge)
};
// Naming FormulaTestGauge as the base here is what links the runtime classes, so a rule search
// that starts at the subclass can go on to the gauge's rule.
IMPLEMENT_DYNAMIC(FormulaTestSubGauge, FormulaTestGauge)

class GaugeRule : public TRV_FormulaRule {
 public:
  // Notes the generator before answering, so a test can see which one was handed over. The
  // unchecked cast holds because the rule is registered only for the gauge class and its subclass.
  bool GetValue(CObject* object, TRV_Random* random, int& value) const override {
    m_lastRandom = random;
    value = static_cast<FormulaTestGauge*>(object)->m_now;
    return true;
  }
  // Answers as text, as attributes do. For a keyword other than MAX it returns false and leaves
  // the answer untouched, so the caller's own default shows.
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    if (keyword.CompareNoCase("MAX") != 0) return false;
    answer = FormatInt(static_cast<FormulaTestGauge*>(object)->m_max);
    return true;
  }
  // Mutable because GetValue is const. The rule object is shared by the tests, so the value
  // survives from one to the next and means something only right after a calculation.
  mutable TRV_Random* m_lastRandom = nullptr;
};

// Declines both questions without writing to the outputs, which brings out what the formula falls
// back to when a rule exists but has no answer.
class SilentRule : public TRV_FormulaRule {
 public:
  bool GetValue(CObject*, TRV_Random*, int&) const override { return false; }
  bool GetAttribute(CObject*, const CString&, CString&) const override { return false; }
};

// Lives at namespace scope because its address is registered and TearDown does not take the
// registration back.
GaugeRule theGaugeRule;

// Builds one small world for the tests: a holder with three contents and two pieces of equipment,
// a child whose parent is that holder, and names spread over the local, named-reference and system
// tables. Some names stand in two tables with different objects behind them; the gauge counts 12
// and the sword 1, so the value shows which table was asked first.
class FormulaResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFormulaRule(RUNTIME_CLASS(FormulaTestGauge), &theGaugeRule);
    for (TRV_Object& item : m_items) m_holder.m_contents.push_back(&item);
    m_holder.m_equipment["HP"] = &m_gauge;
    m_holder.m_equipment["SWORD"] = &m_sword;
    // Only the child gets a parent; the holder keeps null, which is the case where PARENT answers
    // "#0".
    m_child.m_parent = &m_holder;

    m_locals.SetAt("HOLDER", FormatReference(&m_holder));
    m_locals.SetAt("GAUGE", FormatReference(&m_gauge));
    m_locals.SetAt("PLAIN", FormatReference(&m_sword));
    m_locals.SetAt("NOTHING", "#0");
    // SHADOW is the gauge here and the sword among the named references, so 12 means that the
    // local table won.
    m_locals.SetAt("SHADOW", FormatReference(&m_gauge));
    m_locals.SetAt("IDX", "1");
    theSpace.m_references.SetAt("NAMED", &m_sword);
    theSpace.m_references.SetAt("SHADOW", &m_sword);
    // BOTH is the gauge here and the sword among the system variables, so 12 means that the named
    // reference won.
    theSpace.m_references.SetAt("BOTH", &m_gauge);
    theSpace.m_systemVariables.SetAt("SYSREF", FormatReference(&m_sword));
    theSpace.m_systemVariables.SetAt("BOTH", FormatReference(&m_sword));
    // Lets tests call ResolveOperand, CallAttribute and GetElement directly, without a Calculate
    // to supply the local variables first.
    theFormulaContext.m_locals = &m_locals;
    theFormulaContext.m_random = nullptr;
    FormulaCurrentObject = nullptr;
  }
  // Undoes what SetUp put into globals. The named references point at members of this fixture, and
  // the context points at its local table, so leaving them would give later tests dangling
  // pointers. A name added in SetUp needs its removal here.
  void TearDown() override {
    theSpace.m_references.RemoveKey("NAMED");
    theSpace.m_references.RemoveKey("SHADOW");
    theSpace.m_references.RemoveKey("BOTH");
    theSpace.m_systemVariables.RemoveKey("SYSREF");
    theSpace.m_systemVariables.RemoveKey("BOTH");
    theFormulaContext = TRV_FormulaContext();
    FormulaCurrentObject = nullptr;
  }

  // Takes the base class by reference so that both kinds of form can be passed. The check is an
  // EXPECT because the fatal ASSERT macros cannot be used in a function that returns a value.
  int Calc(TRV_Formulate& formula, const char* text) {
    EXPECT_EQ(formula.SetFormula(text), 1) << text;
    return formula.Calculate(&m_locals, nullptr);
  }

  TRV_Object m_items[3];
  TRV_Object m_sword;
  FormulaTestGauge m_gauge;
  FormulaTestHolder m_holder;
  FormulaTestHolder m_child;
  CMapStringToString m_locals;
};

// Holds the text as std::string because several rows copy it from the temporary that
// FormatReference returns; a bare pointer would outlive that temporary.
struct LookupRow {
  std::string text;
  int expected;
  const char* why;
};

TEST_F(FormulaResolverTest, LooksObjectsUpByText) {
  CString destroyed;
  {
    TRV_Object gone;
    // The text is taken while the object lives and used after the inner block has destroyed it, so
    // it is a well-formed reference to nothing.
    destroyed = FormatReference(&gone);
  }
  const std::vector<LookupRow> rows = {
      {"", 0, "an empty text names nothing"},
      {"#0", 0, "the null reference"},
      {FormatReference(&m_sword).Str(), 1, "a live object without a value of its own counts 1"},
      {FormatReference(&m_gauge).Str(), 12, "a live object with a rule gives the rule's value"},
      {destroyed.Str(), 0, "a destroyed object is no longer found"},
      {"#4000000000", 0, "a number never issued"},
      {"PLAIN", 1, "a local variable holding a reference"},
      {"gauge", 12, "local names are upper-cased"},
      {"NOTHING", 0, "a local variable holding #0"},
      {"NAMED", 1, "a named reference of the world object"},
      {"SHADOW", 12, "a local variable comes before a named reference"},
      {"BOTH", 12, "a named reference comes before a system variable"},
      {"SYSREF", 1, "a system variable holding a reference"},
      {"TRUE", 0, "a system variable without a reference names no object"},
      {"UNKNOWN", 0, "a name that is nowhere"},
      {"-5", -5, "numbers keep the base rule"},
      {"@", 0, "a text that is no name"},
  };
  TRV_ValueForm formula;
  for (const LookupRow& row : rows) {
    // No row expects -99, so an operand that leaves the value unwritten shows up.
    int value = -99;
    // The answer is 1 even for names that find nothing; the base class TRV_Formulate answers 0 for
    // an unknown name.
    EXPECT_EQ(formula.ResolveOperand(value, row.text.c_str()), 1) << row.why;
    EXPECT_EQ(value, row.expected) << '"' << row.text << "\": " << row.why;
  }
}

TEST_F(FormulaResolverTest, AnswersAttributesOfTheObjectProtocol) {
  FormulaCurrentObject = &m_holder;
  const LookupRow rows[] = {
      {"HP*2", 24, "a part of the current object named directly"},
      {"THIS.HP+0", 12, "THIS.HP is a reference, resolved by the next operator"},
      {"THIS.HP.MAX", 30, "the part's rule answers a keyword"},
      {"THIS.HP.FOO", 0, "a keyword the rule does not know"},
      {"THIS.COUNT", 3, "the number of contents"},
      {"this.count", 3, "THIS and keywords in any case"},
      {"THIS.PARENT", 0, "no holder gives #0"},
      {"THIS.FOO", 0, "an unknown attribute"},
      {"SWORD", 0, "a part without a value of its own, named directly"},
      {"THIS.SWORD+0", 1, "the same part reached through its reference"},
      {"HOLDER.COUNT", 3, "a local object's attribute"},
      {"GAUGE.MAX", 30, "an attribute of an object without the protocol, through its rule"},
      {"PLAIN.EXIST", 0, "an object without a rule knows no keyword"},
      {"NOTHING.COUNT", 0, "no object"},
  };
  TRV_StatusObForm formula;
  for (const LookupRow& row : rows)
    EXPECT_EQ(Calc(formula, row.text.c_str()), row.expected) << row.text << ": " << row.why;

  // The first dot gives the holder's reference and the second asks that for COUNT. The child
  // itself has no contents, so 3 can only come from the holder.
  FormulaCurrentObject = &m_child;
  EXPECT_EQ(Calc(formula, "THIS.PARENT.COUNT"), 3) << "the parent's reference leads on";
}

TEST_F(FormulaResolverTest, AttributesGiveReferenceTexts) {
  FormulaCurrentObject = &m_holder;
  TRV_StatusObForm formula;
  CString out;
  // Looks at the text before any operator resolves it: "#" and a number, where a calculation would
  // go on to the gauge's value 12.
  EXPECT_EQ(formula.CallAttribute(out, "THIS", "hp"), FormatReference(&m_gauge));
  EXPECT_EQ(formula.CallAttribute(out, "THIS", "PARENT"), "#0");
  FormulaCurrentObject = &m_child;
  EXPECT_EQ(formula.CallAttribute(out, "this", "Parent"), FormatReference(&m_holder));

  FormulaTestHolder shadowing;
  TRV_Status status;
  shadowing.m_equipment["COUNT"] = &m_sword;
  shadowing.m_equipment["POISON"] = &m_sword;
  // The same key in both maps, with different objects behind it, so the reference text tells which
  // map was asked first.
  shadowing.m_statuses["POISON"] = &status;
  FormulaCurrentObject = &shadowing;
  EXPECT_EQ(formula.CallAttribute(out, "THIS", "COUNT"), FormatReference(&m_sword))
      << "a part's name comes before the keyword";
  EXPECT_EQ(formula.CallAttribute(out, "THIS", "poison"), FormatReference(&status))
      << "a status comes before equipment of the same name";
}

TEST_F(FormulaResolverTest, ThisIsAnOrdinaryNameWithoutACurrentObject) {
  TRV_StatusObForm formula;
  EXPECT_EQ(Calc(formula, "THIS.COUNT"), 0) << "no current object and no THIS variable";
  // The child is empty and the holder has three contents, so the count shows which of them THIS
  // stands for.
  m_locals.SetAt("THIS", FormatReference(&m_child));
  FormulaCurrentObject = &m_holder;
  EXPECT_EQ(Calc(formula, "THIS.COUNT"), 3) << "the current object stands for THIS";
  FormulaCurrentObject = nullptr;
  EXPECT_EQ(Calc(formula, "THIS.COUNT"), 0) << "the local variable THIS names the child";
  TRV_ValueForm valueForm;
  FormulaCurrentObject = &m_holder;
  EXPECT_EQ(Calc(valueForm, "THIS.COUNT"), 0) << "a value formula never reads the current object";
  EXPECT_EQ(Calc(valueForm, "HP"), 0);
}

TEST_F(FormulaResolverTest, OnlyObjectsWithTheProtocolBecomeCurrent) {
  SetFormulaCurrentObject(&m_holder);
  EXPECT_EQ(FormulaCurrentObject, &m_holder);
  SetFormulaCurrentObject(&m_gauge);
  EXPECT_EQ(FormulaCurrentObject, nullptr) << "an object without the protocol";
  // Sets a current object again, so that the null call below has something to clear.
  SetFormulaCurrentObject(&m_holder);
  SetFormulaCurrentObject(nullptr);
  EXPECT_EQ(FormulaCurrentObject, nullptr);
}

TEST_F(FormulaResolverTest, GetElementAnswersContentReferences) {
  // The expected texts are CString values built from this test's own objects, because reference
  // numbers are not known beforehand. Index "3" equals the count and "-1" lies below it; both must
  // give "#0" without a call to GetContent, whose at() would throw for either.
  const struct {
    const char* object;
    const char* index;
    CString expected;
    const char* why;
  } rows[] = {
      {"HOLDER", "0", FormatReference(&m_items[0]), "the first content"},
      {"HOLDER", "2", FormatReference(&m_items[2]), "the last content"},
      {"HOLDER", "IDX", FormatReference(&m_items[1]), "the index is resolved as an operand"},
      {"HOLDER", "3", "#0", "an index equal to the count"},
      {"HOLDER", "-1", "#0", "a negative index"},
      {"GAUGE", "0", "#0", "an object without the protocol"},
      {"UNKNOWN", "0", "#0", "no object"},
      {"THIS", "1", FormatReference(&m_items[1]), "THIS is the current object"},
  };
  FormulaCurrentObject = &m_holder;
  TRV_StatusObForm formula;
  for (const auto& row : rows) {
    CString out;
    EXPECT_EQ(formula.GetElement(out, row.object, row.index), row.expected) << row.why;
  }
}

TEST_F(FormulaResolverTest, RulesReceiveTheGeneratorOfTheWayTheyAreReached) {
  TRV_Random random;
  TRV_StatusObForm formula;
  formula.SetFormula("GAUGE");
  formula.Calculate(&m_locals, &random);
  EXPECT_EQ(theGaugeRule.m_lastRandom, &random)
      << "an object found by lookup gets the calculation's generator";

  FormulaCurrentObject = &m_holder;
  formula.SetFormula("HP");
  formula.Calculate(&m_locals, &random);
  // The first half left the address of random in the rule, so finding null here also proves that
  // the rule was called again.
  EXPECT_EQ(theGaugeRule.m_lastRandom, nullptr) << "a part of the current object is read with none";
}

TEST_F(FormulaResolverTest, RulesAreFoundThroughTheBaseClasses) {
  FormulaTestSubGauge sub;
  EXPECT_EQ(FindFormulaRule(&sub), &theGaugeRule) << "a subclass without a rule of its own";
  EXPECT_EQ(FindFormulaRule(&m_sword), nullptr) << "a class with no rule anywhere above it";
  EXPECT_EQ(FindFormulaRule(nullptr), nullptr);

  // Static, because its address is handed to the registration, which may be read after this block
  // has ended.
  static const SilentRule silent;
  RegisterFormulaRule(RUNTIME_CLASS(FormulaTestSubGauge), &silent);
  EXPECT_EQ(FindFormulaRule(&sub), &silent) << "the nearest class's rule wins";
  EXPECT_EQ(FindFormulaRule(&m_gauge), &theGaugeRule) << "the base keeps its own";

  m_locals.SetAt("SUB", FormatReference(&sub));
  TRV_StatusObForm formula;
  EXPECT_EQ(Calc(formula, "SUB"), 1) << "a rule without a value leaves the default";
  EXPECT_EQ(Calc(formula, "SUB.MAX"), 0) << "a rule without the keyword leaves 0";
  // Replaces the silent rule with the one the subclass would find through its base anyway, so the
  // first check of this test also holds when the tests are repeated.
  RegisterFormulaRule(RUNTIME_CLASS(FormulaTestSubGauge), &theGaugeRule);
}

}  // namespace
