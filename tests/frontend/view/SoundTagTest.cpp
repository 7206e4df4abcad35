// Sound tags: what is played, what is shown, and texts that are no tag.
#include <gtest/gtest.h>

#include "frontend/view/SoundTag.h"

namespace {

// The result is 0 for no tag, 1 for a tag, and 5 for a tag whose flags contain an s in either
// case.
struct Row {
  const char* text;
  int result;
  const char* file;
  const char* shown;
  const char* why;
};

TEST(SoundTagTest, SplitsTheTagOff) {
  const Row rows[] = {
      {"SE{se\\hit1.ogg}当たった", 1, "se\\hit1.ogg", "当たった", "a plain tag"},
      {"se{x.ogg,S}abc", 5, "x.ogg", "abc", "either case, and the pause flag"},
      {"sE{x.ogg,s}abc", 5, "x.ogg", "abc", "mixed case, lower-case flag"},
      {"SE{a,b,s}t", 5, "a,b", "t", "split at the last comma"},
      {"SE{a.ogg,}t", 1, "a.ogg", "t", "empty flags"},
      {"SE{a.ogg,xyz}t", 1, "a.ogg", "t", "flags without s"},
      {"SE{}t", 1, "", "t", "an empty name is still a tag"},
      {"SE{a.ogg}t}u", 1, "a.ogg", "t}u", "the first closing brace ends the tag"},
      {"SE{a{b}c", 1, "a{b", "c", "the first opening brace starts it"},
      {"SExx{a.ogg}t", 1, "a.ogg", "t", "the braces may stand anywhere"},
      {"SE{se\\gas.ogg}", 1, "se\\gas.ogg", "", "no text after the tag"},
  };
  for (const Row& row : rows) {
    // Both arguments are changed in place, so they are made anew for each row. The old file name
    // shows that an empty name in the tag really replaces what was there.
    CString text = row.text, file = "old";
    EXPECT_EQ(ParseSoundTag(text, file), row.result) << row.why;
    EXPECT_EQ(file, row.file) << row.why;
    EXPECT_EQ(text, row.shown) << row.why;
  }
}

TEST(SoundTagTest, TextsThatAreNoTagStayWhole) {
  // Besides missing or reversed braces, these cover a prefix that is not at the very start: "ESE"
  // and a leading space both make plain text.
  const char* const texts[] = {
      "Se no braces",  "SE{x.ogg no close", "SEx.ogg}no open", "SE}x.ogg{closes first",
      "XE{a.ogg}b",    "ESE{a.ogg}b",       "S",               "",
      " SE{a.ogg}b",   "いてっ！",
  };
  for (const char* original : texts) {
    CString text = original, file = "old";
    // Without a tag the text must stay untouched, yet the file name is still cleared, so a caller
    // cannot play the name left from an earlier message.
    EXPECT_EQ(ParseSoundTag(text, file), 0) << original;
    EXPECT_EQ(text, original) << original;
    EXPECT_TRUE(file.IsEmpty()) << original;
  }
}

}  // namespace
