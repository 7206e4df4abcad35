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
  // The rule is longer side * value * 170 / 600000, rounded down. Full HD gives 1920 * 900 * 170 /
  // 600000 = 489.6, so 489. At 5000, a width of 2526 makes the product 2147100000, just under the
  // signed limit of 2147483647, and 2527 makes it 2147950000, just over.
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
      // The value is widened before the first multiplication; widening the finished product would
      // be too late. A height of half the side keeps the width the longer one.
      const long long reference = static_cast<long long>(value) * side * 170 / 600000;
      ASSERT_EQ(ScaleToRect(RECT{0, 0, side, side / 2}, value), reference) << value << " at " << side;
    }
  }
}

struct FrameRow {
  RECT client;
  RECT frame;
  const char* why;
};

TEST(TextFrameTest, TheLargestCentred4By3RectangleOfTheClient) {
  // For 1920 x 1080 the width becomes 1080 * 4 / 3 = 1440, leaving (1920 - 1440) / 2 = 240 on the
  // left. For 801 x 601 the width is kept, the height 600.75 is cut to 600, and the odd pixel
  // stays at the bottom.
  const FrameRow rows[] = {
      {{0, 0, 1024, 768}, {0, 0, 1024, 768}, "a 4:3 client is its own frame"},
      {{0, 0, 800, 600}, {0, 0, 800, 600}, "at any size"},
      {{0, 0, 1920, 1080}, {240, 0, 1680, 1080}, "16:9 keeps the height"},
      {{0, 0, 2560, 1080}, {560, 0, 2000, 1080}, "21:9 too"},
      {{0, 0, 768, 1024}, {0, 224, 768, 800}, "portrait keeps the width"},
      {{0, 0, 1280, 1024}, {0, 32, 1280, 992}, "5:4 is taller than 4:3"},
      {{0, 0, 801, 601}, {0, 0, 801, 600}, "a pixel off 4:3"},
      {{10, 20, 1930, 1100}, {250, 20, 1690, 1100}, "offset with the client"},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, "empty"},
      {{5, 5, 0, 0}, {5, 5, 5, 5}, "inverted counts as empty"},
  };
  for (const FrameRow& row : rows) {
    const RECT got = TextFrame(row.client);
    EXPECT_EQ(got.left, row.frame.left) << row.why;
    EXPECT_EQ(got.top, row.frame.top) << row.why;
    EXPECT_EQ(got.right, row.frame.right) << row.why;
    EXPECT_EQ(got.bottom, row.frame.bottom) << row.why;
  }
  // The frame is 1440 wide, which gives 367 for 900, where the whole client would give 489.
  EXPECT_EQ(ScaleToRect(TextFrame(RECT{0, 0, 1920, 1080}), 900), ScaleToRect(RECT{0, 0, 1440, 1080}, 900))
      << "fonts follow min(W, 4H/3) where the client's longer side would give more";
}

}  // namespace
