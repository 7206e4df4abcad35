// The archive of a freshly built world object, against bytes derived by hand from its layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TRVLib/world/TRV_Space.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "platform/afx/Cp932.h"

namespace {

using namespace HandBytes;

Bytes Int(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<BYTE>(u), static_cast<BYTE>(u >> 8), static_cast<BYTE>(u >> 16), static_cast<BYTE>(u >> 24)};
}
Bytes Word(std::uint16_t v) { return {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8)}; }
// Archived texts are the code page's bytes.
Bytes Japanese(const char* utf8) { return Text(afx::Utf8ToCp932(utf8)); }

Bytes FreshSpace() {
  Bytes months = Cat({Int(12)});
  for (int days : {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}) months = Cat({months, Int(days)});
  months = Cat({months, Word(12)});
  for (const char* name : {"睦月", "如月", "弥生", "卯月", "皐月", "水無月", "文月", "葉月", "長月", "神無月", "霜月", "師走"})
    months = Cat({months, Japanese(name)});
  Bytes weekdays = Word(7);
  for (const char* name : {"日", "月", "火", "水", "木", "金", "土"}) weekdays = Cat({weekdays, Japanese(name)});
  const Bytes twoes = Cat({Int(3), Int(2), Int(2), Int(2)});
  const Bytes empty = Word(0);  // an empty map or object array: its count
  return Cat({
      Text(""),                                                   // the name
      Int(1),                                                     // format version
      Int(2097152), Int(1), Int(24), Int(60), Int(60),            // setting, first year, hours, minutes, seconds
      NewClass("TRV_Time"), Bytes(8, 0),                          // the clock at 0, 8 raw bytes
      Int(0),                                                     // stored value
      Word(0),                                                    // no place object
      Text("sound"), Text("cg"), Text("maskcg"), Text("bgm"), Text("text"), Text("save"), Text("output"),
      NewClass("TRV_ArrangeParty"), Int(6), twoes, twoes,         // the formation
      Int(0),                                                     // stored flag
      empty, empty,                                               // declarations, status definitions
      empty, empty, empty,                                        // collections 1 to 3
      empty, empty,                                               // text map, currencies
      months, weekdays,
      empty, empty, empty,                                        // places, collections 4 and 5
      empty,                                                      // the text map again
      empty, empty,                                               // collections 6 and 7
      empty, empty,                                               // variables, references
      Text("End of TRQ"),
  });
}

TEST(SpaceArchiveBytes, FreshWorldObjectHasTheHandDerivedBytes) {
  const Bytes expected = FreshSpace();
  ASSERT_EQ(expected.size(), 334u);
  TRV_Space space;
  EXPECT_EQ(SerializedBytes(space), expected);
}

}  // namespace
