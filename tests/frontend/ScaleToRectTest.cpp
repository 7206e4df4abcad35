// The size rule on wide windows, where the painters' large factors pass 32 bits, against a
// 64-bit reference (its ordinary cases are tested with the rule itself).
#include <gtest/gtest.h>

#include "game/ScaleToRect.h"

namespace {

struct Row {
  RECT rect;
  int value;
  int expected;
  const char* why;
};

TEST(ScaleToRectWideTest, LargeFactorsOnWideWindows) {
  const Row rows[] = {
      {{0, 0, 1920, 1080}, 900, 489, "the message font at full HD"},
      {{0, 0, 3, 3}, 900, 0, "below 4 pixels the message font is 0"},
      {{0, 0, 2526, 10}, 5000, 3578, "the death screen's factor just below 32 bits"},
      {{0, 0, 2527, 100}, 5000, 3579, "and where 32 bits overflow"},
      {{0, 0, 3840, 2160}, 5000, 5440, "4K"},
      {{0, 0, 7680, 4320}, 5000, 10880, "8K"},
  };
  for (const Row& row : rows) EXPECT_EQ(ScaleToRect(row.rect, row.value), row.expected) << row.why;
}

TEST(ScaleToRectWideTest, EveryWidthMatchesA64BitReference) {
  for (int value : {750, 850, 900, 1000, 1500, 2450, 5000}) {
    for (int side = 0; side <= 16384; side += 7) {
      const long long reference = static_cast<long long>(value) * side * 170 / 600000;
      ASSERT_EQ(ScaleToRect(RECT{0, 0, side, side / 2}, value), reference) << value << " at " << side;
    }
  }
}

}  // namespace
