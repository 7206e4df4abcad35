// CString formatting, slicing, searching and case, and the CP932 helpers.
#include <gtest/gtest.h>

#include <climits>

#include "platform/afx/Afx.h"

namespace {

// Runs the CString operations and the CP932 helpers on fixed inputs, each table row giving the
// reason for its result. The text is held as UTF-8, so lengths, indexes and format widths count
// UTF-8 bytes. The Cp932 tests at the end take UTF-8 too but convert, measure and cut it by its
// CP932 form, where a kanji takes two bytes instead of three. One test installs a string table and
// removes it again.
TEST(CString, FormatFollowsPrintfAndMsvcSizePrefixes) {
  struct Row { CString got; const char* expected; const char* why; };
  // Takes its arguments by value, so literals arrive as plain pointers; the first one is the
  // format.
  auto fmt = [](auto... args) { CString s; s.Format(args...); return s; };
  // In the %08I64X row the six digits of ABCDEF are filled with zeros to eight; in the %5.2f row
  // the four characters of 3.14 get one leading blank.
  const Row rows[] = {
      {fmt("%d", -5), "-5", "plain int"},
      {fmt("%I64d", LLONG_MIN), "-9223372036854775808", "%I64d of the smallest 64-bit value"},
      {fmt("%I64u", ULLONG_MAX), "18446744073709551615", "%I64u"},
      {fmt("%08I64X", 0xABCDEFLL), "00ABCDEF", "flags and width before I64"},
      {fmt("%I32d|%%|%c", 7, 'z'), "7|%|z", "I32, a literal percent, a char"},
      {fmt("%-4s|%4s", "ab", "cd"), "ab  |  cd", "widths count bytes"},
      {fmt("%s", CString("日本")), "日本", "a CString argument passes its text"},
      {fmt("%5.2f", 3.14159), " 3.14", "floating point"},
      {fmt("no args"), "no args", "no arguments"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.expected) << r.why;

  CString appended("x=");
  // 2^40 has only zeros in its low 32 bits, so dropping the upper half would append 0.
  appended.AppendFormat("%I64d", 1LL << 40);
  EXPECT_EQ(appended, "x=1099511627776");
}

TEST(CString, MidLeftRightClampLikeMfc) {
  const CString s("abcdef");
  struct Row { CString got; const char* expected; const char* why; };
  // Out-of-range arguments are clamped, never an error: Mid(4, 100) on six bytes yields the
  // remaining two. The last row skips the three bytes of the first kanji and takes the three of
  // the second.
  const Row rows[] = {
      {s.Mid(2), "cdef", "Mid from 2"},
      {s.Mid(2, 3), "cde", "Mid 2,3"},
      {s.Mid(-1, 2), "ab", "negative start counts as 0"},
      {s.Mid(4, 100), "ef", "count past the end stops there"},
      {s.Mid(10), "", "start past the end"},
      {s.Mid(2, -1), "", "negative count"},
      {s.Left(2), "ab", "Left"},
      {s.Left(-3), "", "Left of a negative count"},
      {s.Left(100), "abcdef", "Left past the end"},
      {s.Right(2), "ef", "Right"},
      {s.Right(100), "abcdef", "Right past the end"},
      {CString("日本語").Mid(3, 3), "本", "indexes are UTF-8 bytes"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.expected) << r.why;
}

TEST(CString, FindAndReverseFind) {
  const CString s("a.b.c");
  struct Row { int got; int expected; const char* why; };
  // The start index is inclusive and a match must begin there or later: "b.c" begins at 2, so a
  // search from 3 misses it. Two kanji of three bytes each put the dot at 6.
  const Row rows[] = {
      {s.Find('.'), 1, "first match"},
      {s.Find('.', 2), 3, "match at or after the start"},
      {s.Find('.', 4), -1, "none after the start"},
      {s.Find('x'), -1, "not found"},
      {s.Find("b.c"), 2, "substring"},
      {s.Find("b.c", 3), -1, "substring before the start"},
      {s.Find('a', 99), -1, "start past the end"},
      {s.ReverseFind('.'), 3, "last match"},
      {s.ReverseFind('x'), -1, "ReverseFind not found"},
      {CString("日本.txt").Find('.'), 6, "byte index after two kanji"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.expected) << r.why;
}

TEST(CString, MakeUpperChangesAsciiLettersOnly) {
  struct Row { const char* in; const char* expected; const char* why; };
  // '{' directly follows 'z', so a range test one too wide would turn it into '['. The bytes of
  // full-width and accented letters are all 0x80 or above in UTF-8 and never look like ASCII
  // letters.
  const Row rows[] = {
      {"Hp", "HP", "ASCII letters"},
      {"a1_z{", "A1_Z{", "neighbours of the letters stay"},
      {"ｈｐé日本", "ｈｐé日本", "full-width and accented letters stay"},
      {"", "", "empty"},
  };
  for (const Row& r : rows) {
    CString s(r.in);
    EXPECT_EQ(s.MakeUpper(), r.expected) << r.why;
  }
  EXPECT_EQ(CString("aBc").MakeLower(), "abc");
  EXPECT_EQ(CString("hp").CompareNoCase("HP"), 0);
  EXPECT_LT(CString("ABC").Compare("ABD"), 0);
}

TEST(CString, ComparisonIsByBytes) {
  EXPECT_TRUE(CString("Begin of ZQV") == "Begin of ZQV");
  EXPECT_FALSE(CString("Begin of ZQV") == "Begin of ZQV ");
  EXPECT_FALSE(CString("begin of zqv") == "Begin of ZQV");
  // 'B' is 0x42 and 'a' is 0x61, so capitals sort before small letters, unlike dictionary order.
  EXPECT_TRUE(CString("B") < CString("a"));
  // Needs a named string, because the pointer taken from it is valid only while the string lives.
  const CString x("xy");
  LPCTSTR p = x;  // implicit, as in MFC
  EXPECT_STREQ(p, "xy");
}

TEST(CString, LoadStringUsesTheTable) {
  AfxSetStringTable([](UINT id, CString& text) {
    if (id != 7) return false;
    text = "七";
    return true;
  });
  // The old text is replaced on success and cleared on failure, so no stale text survives a
  // missing id.
  CString s("old");
  EXPECT_TRUE(s.LoadString(7));
  EXPECT_EQ(s, "七");
  EXPECT_FALSE(s.LoadString(8));
  EXPECT_EQ(s, "");
  // Removes the table again, so that later tests do not see it; without one, even id 7 fails.
  AfxSetStringTable(nullptr);
  EXPECT_FALSE(s.LoadString(7));
}

TEST(Cp932, ConversionBothWays) {
  struct Row { const char* utf8; std::string cp932; const char* why; };
  // The second byte of a kanji may lie in the ASCII range: 0x7B in the second row is also '{'. The
  // bytes can therefore be decoded only from the start of a character.
  const Row rows[] = {
      {"abc\\~", "abc\\~", "ASCII, backslash and tilde unchanged"},
      {"日本", "\x93\xFA\x96\x7B", "kanji"},
      {"ｱﾟ", "\xB1\xDF", "half-width katakana"},
      {"～", "\x81\x60", "full-width tilde"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(afx::Utf8ToCp932(r.utf8), r.cp932) << r.why;
    EXPECT_EQ(afx::Cp932ToUtf8(r.cp932), r.utf8) << r.why;
  }
}

TEST(Cp932, DisplayWidth) {
  struct Row { const char* text; int width; const char* why; };
  // Width counts columns, not characters or UTF-8 bytes: the mixed row is 1 + 2 + 1 = 4.
  const Row rows[] = {
      {"", 0, "empty"},
      {"abc", 3, "ASCII is 1"},
      {"ｱｲｳ", 3, "half-width katakana is 1"},
      {"日本", 4, "kanji are 2"},
      {"a日ｱ", 4, "mixed"},
      {"ア～", 4, "full-width katakana and symbols are 2"},
  };
  for (const Row& r : rows) EXPECT_EQ(afx::Cp932Width(r.text), r.width) << r.why;
}

TEST(Cp932, LeftCutsBytesBetweenCharacters) {
  struct Row { const char* text; size_t bytes; const char* head; const char* why; };
  // The limit counts CP932 bytes but the result stays UTF-8. With 5 bytes two kanji use 4 and a
  // third would need 6. The character CP932 lacks counts as one byte yet is returned unchanged,
  // not as '?'. Its literal is split because 'b' is a hex digit.
  const Row rows[] = {
      {"abcdef", 4, "abcd", "ASCII is one byte each"},
      {"abc", 10, "abc", "a short text stays whole"},
      {"日本語", 4, "日本", "kanji are two bytes each, though three in UTF-8"},
      {"日本語", 5, "日本", "half a kanji is left out"},
      {"aｱ日", 3, "aｱ", "half-width katakana is one byte"},
      {"a\xE2\x82\xAC" "b", 2, "a\xE2\x82\xAC", "a character CP932 lacks stores as one byte"},
      {"日", 0, "", "nothing fits"},
  };
  for (const Row& r : rows) EXPECT_EQ(afx::Cp932Left(r.text, r.bytes), r.head) << r.why;
}

}  // namespace
