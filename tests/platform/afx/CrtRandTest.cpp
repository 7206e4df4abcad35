// The C run-time generator: the published vector and the shared, per-thread state.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/afx/Afx.h"

namespace {

// Checks rand against a fixed sequence for seed 1, its sharing of state with the afx entries, its
// range of 0 to 32767 and its per-thread start.
TEST(CrtRand, SeedOneGivesThePublishedSequence) {
  srand(1);
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(rand());
  EXPECT_EQ(got, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(CrtRand, PlainRandAndTheNamedEntryShareOneState) {
  afx::CrtSrand(1);
  EXPECT_EQ(rand(), 41);
  EXPECT_EQ(afx::CrtRand(), 18467);
  EXPECT_EQ(RAND_MAX, 32767);
}

TEST(CrtRand, ResultsStayInRangeAndWrapUnsigned) {
  srand(0xFFFFFFFFu);
  for (int i = 0; i < 100000; ++i) {
    int r = rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
  }
}

TEST(CrtRand, EachThreadStartsAtSeedOne) {
  // A seed other than 1 here proves the new thread does not inherit the caller's state.
  srand(12345);
  int first = -1;
  std::thread([&] { first = rand(); }).join();
  EXPECT_EQ(first, 41);
}

}  // namespace
