// File extensions and ASCII-only case folding of EString.
#include <gtest/gtest.h>

#include "platform/gls/EString.h"

namespace {

struct ExtensionRow {
  const char* name;
  const char* extension;
  const char* why;
};

// Only a dot after the last separator counts, and both kinds of slash separate. The scan must step
// over Shift-JIS characters as pairs, or the 0x5C trail byte would be taken for a backslash and
// cut the name in the wrong place.
TEST(EStringTest, FileExtensionIsTheTextAfterTheLastDotOfTheFileName) {
  const ExtensionRow rows[] = {
      {"bgm\\town.ogg", "ogg", "a plain name"},
      {"se/HIT1.OGG", "OGG", "capitals are kept as they are"},
      {"a.ogg.bak", "bak", "only the last dot counts"},
      {"dir.ogg\\file", "", "a dot in a folder name is no extension"},
      {"dir.ogg/file", "", "a slash ends the extension too"},
      {"noext", "", "no dot at all"},
      {"trailing.", "", "a dot at the end gives an empty extension"},
      // 0x95 0x5C is one Shift-JIS character whose second byte is a backslash.
      {"\x95\x5C.wav", "wav", "a double-byte character with a 0x5C trail byte is not a separator"},
      {"a.\x95\x5C", "\x95\x5C", "a double-byte character after the dot belongs to the extension"},
  };
  for (const ExtensionRow& row : rows)
    EXPECT_STREQ(row.extension, EString(row.name).GetFileExtension().c_str()) << row.why << ": " << row.name;
}

// 0xC0 and 0xE0 differ by 0x20, just as 'A' and 'a' do. A fold that was not limited to ASCII
// letters could therefore call them equal, and it would damage double-byte text.
TEST(EStringTest, CompareNoCaseFoldsOnlyAsciiLetters) {
  struct Row {
    const char* a;
    const char* b;
    int sign;
    const char* why;
  } const rows[] = {
      {"ogg", "OGG", 0, "letters fold"},
      {"OgG", "ogg", 0, "mixed case folds"},
      {"ogg", "ogh", -1, "order by folded letters"},
      {"wav", "", 1, "longer sorts after empty"},
      {"\xC0", "\xE0", -1, "bytes above 0x7F are not folded"},
  };
  for (const auto& row : rows) {
    const int result = EString(row.a).CompareNoCase(row.b);
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1: a result of 5 gives 1 -
    // 0 = 1.
    EXPECT_EQ(row.sign, (result > 0) - (result < 0)) << row.why;
  }
}

}  // namespace
