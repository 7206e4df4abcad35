// Tests of WeightedRandomIndex, BucketIndex, ArrangeAroundPeak and ShuffleIndices.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/WeightedRandom.h"
#include "GameTestSupport.h"

namespace {

using game_test::ScriptedRandom;

// Checks the weighted-draw helpers by feeding them chosen values and comparing exact answers. A
// ScriptedRandom hands out listed draws and counts them, so a test can state both the index picked
// and how many draws were used up. Two tests seed theRandom instead, which makes their draws
// repeatable. The helpers that take no generator are checked by tables whose last column is
// printed when a row fails.
TEST(BucketIndexTest, Cases) {
  struct Case {
    int value, buckets, range, index;
    const char* why;
  } cases[] = {
      {0, 9, 10000, 0, "zero is the first bucket"},
      {1110, 9, 10000, 0, "bucket width 1111"},
      {1111, 9, 10000, 1, "first value of the second bucket"},
      {9999, 9, 10000, 8, "at most buckets - 1"},
      {10000, 9, 10000, 8, "the full range stays in the last bucket"},
      {5000, 1, 10000, 0, "one bucket"},
      {-3000, 4, 10000, -1, "no lower bound"},
      {9000, 17, 10000, 15, "step 588"},
      {4000, 0, 10000, 0, "no bucket answers 0 instead of dividing by zero"},
      {7, 20, 10, 7, "more buckets than the range counts steps of 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(BucketIndex(c.value, c.buckets, c.range), c.index) << c.why;
}

TEST(ArrangeAroundPeakTest, Cases) {
  struct Case {
    std::vector<int> weights;
    int peak;
    std::vector<int> result;
    const char* why;
  } cases[] = {
      {{9, 5, 3, 2, 1}, 1, {3, 9, 5, 2, 1}, "left side runs out after one"},
      {{9, 5, 3, 2, 1}, 0, {9, 5, 3, 2, 1}, "peak at the start keeps the order"},
      {{9, 5, 3, 2, 1}, 2, {1, 3, 9, 5, 2}, "alternating right then left"},
      {{9, 5, 3, 2, 1}, 4, {1, 2, 3, 5, 9}, "peak at the end reverses"},
      {{9, 5, 3, 2, 1, 0}, 3, {0, 1, 3, 9, 5, 2}, "right side runs out, left continues"},
      {{7}, 0, {7}, "one weight"},
      {{9, 5, 3}, 7, {3, 5, 9}, "a peak past the end is the last index"},
      {{9, 5, 3}, -2, {9, 5, 3}, "a negative peak is the first index"},
  };
  // The weights are rearranged in place, so each case is taken by non-const reference. With peak 2
  // the first weight 9 goes to index 2, then 5 to 3, 3 to 1, 2 to 4 and 1 to 0.
  for (auto& c : cases) {
    ArrangeAroundPeak(c.weights.data(), static_cast<int>(c.weights.size()), c.peak);
    EXPECT_EQ(c.weights, c.result) << c.why;
  }
}

TEST(WeightedRandomIndexTest, EqualWeightsSplitTheValuesInQuarters) {
  const int weights[4] = {1, 1, 1, 1};
  std::vector<int> draws(32768);
  // Each value from 0 to 32767 is drawn once. 32768 is a multiple of 4, so each remainder comes up
  // exactly 8192 times and the check needs no tolerance.
  for (int i = 0; i < 32768; ++i) draws[i] = i;
  ScriptedRandom random(draws);
  int counts[4] = {};
  for (int i = 0; i < 32768; ++i) ++counts[WeightedRandomIndexWith(weights, 4, &random)];
  for (int count : counts) EXPECT_EQ(count, 8192);
}

TEST(WeightedRandomIndexTest, FirstIndexWhosePrefixExceedsTheRemainder) {
  // The running sums are 3, 3, 8 and 10. A draw of 32767 leaves 7, first exceeded by the 8 at
  // index 2; index 1 adds nothing to the sum, so no draw can pick it.
  const int weights[4] = {3, 0, 5, 2};  // sum 10
  struct Case {
    int draw, index;
  } cases[] = {{0, 0}, {2, 0}, {3, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 0}, {32767, 2}};
  for (const auto& c : cases) {
    ScriptedRandom random({c.draw});
    EXPECT_EQ(WeightedRandomIndexWith(weights, 4, &random), c.index) << "draw " << c.draw;
    EXPECT_EQ(random.Draws(), 1u);
  }
}

TEST(WeightedRandomIndexTest, EmptyListOrZeroSumDrawsNothing) {
  const int zeros[3] = {0, 0, 0};
  const int ones[2] = {1, 1};
  ScriptedRandom random({5});
  EXPECT_EQ(WeightedRandomIndexWith(zeros, 3, &random), -1);
  EXPECT_EQ(WeightedRandomIndexWith(ones, 0, &random), -1);
  EXPECT_EQ(WeightedRandomIndexWith(ones, -4, &random), -1);
  EXPECT_EQ(random.Draws(), 0u);
}

TEST(WeightedRandomIndexTest, DefaultGeneratorIsTheRandom) {
  const int weights[7] = {1, 1, 1, 1, 1, 1, 1};
  theRandom.SetSeed(1);  // draws 41, 18467, 6334
  // Divided by 7 the three draws leave 6, 1 and 6, and with seven weights of 1 the remainder is
  // the index itself.
  EXPECT_EQ(WeightedRandomIndex(weights, 7), 6);
  EXPECT_EQ(WeightedRandomIndex(weights, 7), 1);
  EXPECT_EQ(WeightedRandomIndex(weights, 7), 6);
}

TEST(ShuffleIndicesTest, DrawsWithoutReplacementMovingLaterEntriesUp) {
  ScriptedRandom random({1, 0, 5});
  std::vector<int> list{10, 11, 12, 13};
  ShuffleIndices(list, &random);
  // pool 10 11 12 13: 1 -> 11; pool 10 12 13: 0 -> 10; pool 12 13: 5 mod 2 -> 13; then 12.
  EXPECT_EQ(list, (std::vector<int>{11, 10, 13, 12}));
  EXPECT_EQ(random.Draws(), 4u) << "one draw per entry, the last one too";
}

TEST(ShuffleIndicesTest, IsAPermutationForAnySeed) {
  for (int seed = 0; seed < 50; ++seed) {
    theRandom.SetSeed(seed);
    std::vector<int> list(37);
    // Distinct multiples of 3 make a lost, doubled or invented entry show up after sorting.
    for (int i = 0; i < 37; ++i) list[i] = i * 3;
    ShuffleIndices(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 37; ++i) ASSERT_EQ(sorted[i], i * 3) << "seed " << seed;
  }
}

}  // namespace
