// ScaleToRect: the size rule of fonts and lengths, with rectangles too large for 32 bits.
#include <gtest/gtest.h>

#include <climits>

#include "game/ScaleToRect.h"

namespace {

// Runs ScaleToRect over a table of rectangles and values; the text of a row names the case when
// its check fails.
TEST(ScaleToRectTest, TakesTheLongerSideAndTruncates) {
  struct Row {
    const char* what;
    RECT rect;
    int value, expected;
  };
  // The results fit value x longer side x 170 / 600000: for the 40 x 40 map cell, 16000 x 40 x 170
  // / 600000 is 181.33, cut to 181.
  const Row rows[] = {
      {"1024 x 768: 261.12 truncated", {0, 0, 1024, 768}, 900, 261},
      {"768 x 1024 gives the same", {0, 0, 768, 1024}, 900, 261},
      {"an empty rectangle", {5, 5, 5, 5}, 900, 0},
      {"moved rectangles count their size only", {100, 200, 1124, 968}, 900, 261},
      {"a negative value truncates toward zero", {0, 0, 1024, 768}, -900, -261},
      {"a map cell's depth font", {1, 1, 41, 41}, 16000, 181},
      {"16000 x 1000 x 170 is past 32 bits", {0, 0, 1000, 10}, 16000, 4533},
      {"held to the int range", {INT_MIN, 0, INT_MAX, 1}, INT_MAX, INT_MAX},
  };
  for (const Row& row : rows) EXPECT_EQ(ScaleToRect(row.rect, row.value), row.expected) << row.what;
}

}  // namespace
