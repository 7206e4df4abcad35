// Tests of TRV_Formulate: translation, calculation, names, random variables and archiving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/afx/CrtRand.h"

namespace {

// Checks how formula text becomes postfix tokens and how those tokens are calculated as 32-bit
// integers, with names, random variables and archiving on top. SetFormula supplies the tokens that
// Calculate works through; a refused text leaves none, so its calculation gives 0. Many tests are
// tables of rows: Calc translates and calculates one text, ExpectResults runs a table through it,
// and Tokens joins the translated list so that operator order can be compared as one string.
struct ResultRow {
  const char* text;
  int expected;
  const char* why;
};

// Uses a new formula for each call, so no tokens carry over between rows. A failed translation is
// reported without stopping, and the calculation then gives 0.
int Calc(const char* text, CMapStringToString* locals = nullptr, TRV_Random* random = nullptr) {
  TRV_Formulate formula;
  EXPECT_EQ(formula.SetFormula(text), 1) << "translation of " << text;
  return formula.Calculate(locals, random);
}

void ExpectResults(const std::vector<ResultRow>& rows, CMapStringToString* locals = nullptr) {
  for (const ResultRow& row : rows)
    EXPECT_EQ(Calc(row.text, locals), row.expected) << row.text << ": " << row.why;
}

// Puts one blank between tokens and none at the ends; an empty list gives an empty string.
std::string Tokens(const TRV_Formulate& formula) {
  std::string joined;
  for (INT_PTR i = 0; i < formula.GetTokens().GetSize(); ++i) {
    if (i != 0) joined += ' ';
    joined += formula.GetTokens()[i].GetString();
  }
  return joined;
}

TEST(FormulateTest, CalculatesTheDocumentedResults) {
  // The power rows show two rules. 2**3**2 is (2**3)**2 = 64, not 2**9 = 512. With exponent 32 the
  // remainder r is 32 % 32 = 0, which gives the base 2, while a true exponent 0 gives 1.
  const std::vector<ResultRow> rows = {
      {"1+2*3", 7, "multiplication binds tighter"},
      {"(1+2)*3", 9, "round brackets group"},
      {"[1+2]*3", 9, "square brackets group like round ones"},
      {"8-2-1", 5, "equal precedence groups from the left"},
      {"2**3**2", 64, "power groups from the left too"},
      {"2**32", 2, "an exponent of 32 is taken modulo 32, and r = 0 gives the base"},
      {"2**0", 1, "exponent 0"},
      {"7/0", 0, "division by zero"},
      {"-7/2", -3, "division truncates toward zero"},
      {"-7%2", -1, "the remainder has the sign of the left operand"},
      {"1-2-3", -4, "subtraction from the left"},
      {"6^3", 5, "^ is exclusive or"},
      {"!0", 1, "not"},
      {"~0", -1, "complement"},
      {"3&&0", 0, "logical and"},
      {"1 < 2", 1, "less than"},
      {"2 <= 2", 1, "less or equal"},
      {"1 << 33", 2, "shift counts are taken AND 31"},
      {"1 2", 12, "white space is removed before scanning"},
      {"2(3)", 3, "the bottom stack entry is the result"},
      {"a.b", 0, "this class knows no attributes"},
      {"RND1==RND1", 1, "a numbered random variable keeps its value"},
      {"", 0, "an empty text"},
  };
  ExpectResults(rows);
}

TEST(FormulateTest, WrapsAsThirtyTwoBitTwosComplement) {
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
  // For 3**40 the exponent becomes 40 % 32 = 8, and 3 to the 8th is 6561; for 2**-1 the remainder
  // stays -1 and the base comes back.
  const std::vector<ResultRow> rows = {
      {"2147483647+1", -2147483647 - 1, "addition overflows"},
      {"-2147483647-2", 2147483647, "subtraction overflows"},
      {"65536*65536", 0, "multiplication overflows"},
      {"-2147483648", -2147483647 - 1, "the literal 2147483648 wraps, then is negated"},
      {"4294967297", 1, "number texts wrap at 32 bits"},
      {"-2147483648/-1", -2147483647 - 1, "the one overflowing quotient"},
      {"-2147483648%-1", 0, "its remainder"},
      {"1<<31", -2147483647 - 1, "shift into the sign bit"},
      {"-8>>1", -4, "the right shift keeps the sign"},
      {"-1>>31", -1, "all sign bits"},
      {"2**31", -2147483647 - 1, "power overflows"},
      {"3**40", 6561, "exponent 40 is 8 modulo 32"},
      {"2**-1", 2, "a negative remainder gives the base"},
      {"5**1", 5, "r of 1 gives the base"},
      {"-2**2", 4, "negation binds tighter than power"},
      {"~(-2147483648)", 2147483647, "complement of the smallest value"},
  };
  ExpectResults(rows);
}

// Translation accepts these though an operator finds too few operands; each missing one is
// the empty text, which counts as 0.
TEST(FormulateTest, OperatorsShortOfOperandsTakeZero) {
  // Postfix order puts a leading prefix operator before its operand when another operator follows,
  // so it runs on an empty stack. For ~*~1: ~0 = -1 is pushed, then 1, which ~ turns into -2, and
  // * gives 2. For !!1 the stack ends as 1, 0, and the bottom entry 1 is the result.
  const std::vector<ResultRow> rows = {
      {"!!1", 1, "tokens ! 1 !: !0 stays at the bottom"},
      {"--1", 0, "tokens @- 1 @-: -0 stays at the bottom"},
      {"!*1", 1, "tokens ! 1 *: !0 times 1"},
      {"~*~1", 2, "tokens ~ 1 ~ *: ~0 times ~1"},
      {"~-5", -1, "tokens ~ 5 @-: the second prefix pops the first, so ~0 stays at the bottom"},
  };
  ExpectResults(rows);
}

TEST(FormulateTest, TranslatesToPostfixTokens) {
  // "@-" is negation and "-" subtraction, so the calculation can tell one operand from two. In
  // 2(3) the bracketed 3 comes out before the 2, which is why that text calculates to 3.
  const struct {
    const char* text;
    const char* tokens;
  } rows[] = {
      {"1+2*3", "1 2 3 * +"}, {"8-2-1", "8 2 - 1 -"},   {"-7/2", "7 @- 2 /"}, {"2*-3", "2 3 @- *"},
      {"2(3)", "3 2"},        {"a.b.c", "a b . c ."},   {"x->y", "x y ->"},   {"!a&&b||c", "a ! b && c ||"},
      {"[a+b]", "a b +"},     {"A_1 + _b", "A_1 _b +"},
  };
  for (const auto& row : rows) {
    TRV_Formulate formula;
    // Fatal, since comparing the tokens of a refused text would only add a second, misleading
    // failure.
    ASSERT_EQ(formula.SetFormula(row.text), 1) << row.text;
    EXPECT_EQ(Tokens(formula), row.tokens) << row.text;
  }
}

TEST(FormulateTest, RefusesMalformedTexts) {
  // Both strings are exactly at their limit; the rows add one character to go over it.
  const std::string longest(2046, '1');
  const std::string longestOperand(254, 'a');
  const struct {
    std::string text;
    const char* why;
  } rows[] = {
      {"1+", "ends with an operator"},
      {"(1+2", "open bracket"},
      {"1+2)", "no opening bracket"},
      {"()", "nothing inside"},
      {"(1]", "brackets of two kinds"},
      {"12ab", "digits then letters"},
      {"a=b", "no such operator"},
      {"1!", "prefix operator after an operand"},
      {"*1", "infix operator at the start"},
      {"1+*2", "infix operator after an infix operator"},
      {"#12", "a reference text is no operand"},
      {"\xe5\x80\xa4", "non-ASCII characters"},
      {longest + "1", "2047 non-white-space characters"},
      {longestOperand + "a", "an operand of 255 characters"},
  };
  for (const auto& row : rows) {
    TRV_StatusObForm formula;
    // Gives the formula a token first, so the checks below show that a refusal clears the old
    // translation: a leftover "1" would calculate to 1.
    formula.SetFormula("1");
    EXPECT_EQ(formula.SetFormula(row.text.c_str()), 0) << row.why;
    EXPECT_EQ(formula.GetTokens().GetSize(), 0) << row.why;
    EXPECT_EQ(std::string(formula.GetFormula().GetString()), row.text) << row.why << ": the text is kept";
    EXPECT_EQ(formula.Calculate(nullptr, nullptr), 0) << row.why;
  }
}

TEST(FormulateTest, AcceptsTextsAtTheLimits) {
  // Starts with two characters so that steps of two land exactly on 2046. That makes (2046 - 2) /
  // 2 = 1022 additions of 1 to 11, or 1033.
  std::string longest = "11";
  while (longest.size() < 2046) longest += "+1";
  TRV_Formulate formula;
  EXPECT_EQ(formula.SetFormula((longest + " \t\r\n ").c_str()), 1) << "2046 characters and white space";
  EXPECT_EQ(formula.Calculate(nullptr, nullptr), 11 + 1022);

  EXPECT_EQ(formula.SetFormula(std::string(254, 'a').c_str()), 1) << "an operand of 254 characters";
  EXPECT_EQ(formula.SetFormula(std::string(254, '7').c_str()), 1) << "a number of 254 digits";
  // Accepted like the empty text: nothing is left after white space is removed, and that counts as
  // a formula without tokens.
  EXPECT_EQ(formula.SetFormula(" \t "), 1) << "white space only";
  EXPECT_EQ(formula.GetTokens().GetSize(), 0);
}

TEST(FormulateTest, NumberedRandomVariablesAreDrawnOncePerCalculation) {
  TRV_Random random;
  random.SetSeed(1);  // draws 41, 18467, 6334, 26500
  TRV_Formulate formula;
  // RND1 takes 41 and rnd2 takes 18467; the last two terms reuse them whatever their case. A
  // further draw here would shift the sequence, and the next calculation would not get 6334.
  formula.SetFormula("RND1*0 + rnd2 + RND2*0 + Rnd1*0");
  EXPECT_EQ(formula.Calculate(nullptr, &random), 18467) << "RND1 drawn first, rnd2 second, then reused";
  formula.SetFormula("RND1");
  EXPECT_EQ(formula.Calculate(nullptr, &random), 6334) << "a new calculation draws afresh";
  formula.SetFormula("RND + RND");
  EXPECT_EQ(formula.Calculate(nullptr, &random), 26500 + 19169) << "RND draws every time";
}

TEST(FormulateTest, DrawsFromTheRunTimeGeneratorWithoutOne) {
  afx::CrtSrand(1);
  TRV_Formulate formula;
  // RND0 uses up the first draw and cancels itself out, so the result is the second draw. Two
  // separate draws for RND0 would leave neither a zero nor that position.
  formula.SetFormula("RND0 - RND0 + RND");
  EXPECT_EQ(formula.Calculate(nullptr, nullptr), 18467);
}

TEST(FormulateTest, ResolvesNamesThroughTheLocalTable) {
  CMapStringToString locals;
  locals.SetAt("X", "5");
  locals.SetAt("RND10", "7");
  locals.SetAt("REF", "#12");
  locals.SetAt("PARTLY", " +12abc");
  locals.SetAt("WIDE", "4294967301");
  // Stored in lower case on purpose: the formula looks for "LOWER", and the table does not fold
  // the case of its keys.
  locals.SetAt("lower", "9");
  const std::vector<ResultRow> rows = {
      {"x*2", 10, "names are upper-cased before the lookup"},
      {"rnd10", 7, "RND10 is no random variable"},
      {"REF+1", 1, "a reference value resolves to nothing here"},
      {"PARTLY", 12, "values are read as atoi reads them"},
      {"WIDE", 5, "values wrap at 32 bits"},
      {"lower", 0, "keys are matched after upper-casing the name"},
      {"UNKNOWN+3", 3, "an unknown name is 0"},
  };
  ExpectResults(rows, &locals);
}

TEST(FormulateTest, ResolvesOperandTexts) {
  const struct {
    const char* text;
    int resolved;
    int value;
  } rows[] = {
      {"", 0, 0},   {"42", 1, 42}, {"-42", 1, -42}, {"007x", 1, 7}, {"#5", 0, 0},
      {"-x", 1, 0}, {"->", 1, 0},  {"+5", 1, 0},    {"NAME", 0, 0},
  };
  TRV_Formulate formula;
  // ResolveOperand reads the context set by the last calculation, so this call makes sure that no
  // local table from elsewhere answers "NAME".
  formula.Calculate(nullptr, nullptr);  // a context without local variables
  for (const auto& row : rows) {
    // Starts at -1 to show that the value is set to 0 even when the operand is not resolved.
    int value = -1;
    EXPECT_EQ(formula.ResolveOperand(value, row.text), row.resolved) << '"' << row.text << '"';
    EXPECT_EQ(value, row.value) << '"' << row.text << '"';
  }
}

TEST(FormulateTest, ReplaceNameSubstitutesTokens) {
  TRV_Formulate formula;
  formula.SetFormula("a + A*b");
  EXPECT_EQ(formula.ReplaceName("a", 3, 1), 5) << "answers the token count";
  EXPECT_EQ(Tokens(formula), "3 A b * +") << "exact comparison";
  // The last argument 0 ignores case, so "B" finds b. The value goes in as the single token "-2"
  // rather than "2 @-", and the count stays 5.
  EXPECT_EQ(formula.ReplaceName("B", -2, 0), 5);
  EXPECT_EQ(formula.ReplaceName("a", 4, 0), 5);
  EXPECT_EQ(Tokens(formula), "3 4 -2 * +") << "comparison without regard to case";
  // The tokens now stand for 3 + 4 * -2 = -5.
  EXPECT_EQ(formula.Calculate(nullptr, nullptr), -5);
}

TEST(FormulateTest, ArchivesTheTextAndTranslatesItAgain) {
  CMemFile file;
  {
    TRV_Formulate formula;
    formula.SetFormula("1 + 2*3");
    CArchive ar(&file, CArchive::store);
    formula.Serialize(ar);
    // Closing writes out what the archive has buffered; the bytes are compared after that.
    ar.Close();
  }
  // A CString of fewer than 255 bytes: one length byte, then the text.
  const std::vector<BYTE> expected = {7, '1', ' ', '+', ' ', '2', '*', '3'};
  EXPECT_EQ(file.GetData(), expected);

  // Storing left the position at the end, so loading has to go back to the start.
  file.Seek(0, CFile::begin);
  // A different class from the one that stored: the bytes hold only the text, and the loading
  // class translates it itself.
  TRV_StatusObForm loaded;
  CArchive ar(&file, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_EQ(std::string(loaded.GetFormula().GetString()), "1 + 2*3");
  EXPECT_EQ(Tokens(loaded), "1 2 3 * +");
  EXPECT_EQ(loaded.Calculate(nullptr, nullptr), 7);
}

TEST(FormulateTest, LoadingARefusedTextKeepsItWithNoTokens) {
  CMemFile file;
  {
    TRV_Formulate formula;
    // Refused, but the text is kept, and the text is what gets stored.
    formula.SetFormula("1+");
    CArchive ar(&file, CArchive::store);
    formula.Serialize(ar);
    ar.Close();
  }
  file.Seek(0, CFile::begin);
  TRV_Formulate loaded;
  // Gives the target a working formula first, so that no tokens and a result of 0 instead of 5
  // show that loading replaced it.
  loaded.SetFormula("5");
  CArchive ar(&file, CArchive::load);
  loaded.Serialize(ar);
  EXPECT_EQ(std::string(loaded.GetFormula().GetString()), "1+");
  EXPECT_EQ(loaded.GetTokens().GetSize(), 0);
  EXPECT_EQ(loaded.Calculate(nullptr, nullptr), 0);
}

}  // namespace
