// Single-road digger: the smallest floors, draws followed by hand, and the retry from the origin.
#include <gtest/gtest.h>

#include <memory>

#include "MazeInvariants.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"

namespace {

using namespace maze_test;

// Digs small floors with the single-road digger and checks the marks, thresholds and numbers it
// leaves behind. The tests build a plain field, set start, goal and chances on the digger, call
// Dig and then read the floor. The smallest floors are worked out by hand, while strips of many
// lengths and seeds go to the shared checker CheckSingleRoad. The field arrives as a raw pointer
// and goes straight into a unique_ptr, so the test owns it and the digger is only lent it.
std::unique_ptr<TRV_FieldFloor> Plain(int w, int h) {
  return std::unique_ptr<TRV_FieldFloor>(TRV_FieldDigger::MakePlainField(w, h));
}

TEST(SingleRoadDigger, OneCellFloorOnlyMarksTheStart) {
  auto floor = Plain(1, 1);
  // Taken before the dig: comparing addresses afterwards shows that the same threshold object is
  // still in place, which its kind alone could not.
  TRV_Threshold* north = floor->GetBlock(0, 0)->m_north;
  TRV_SingleRoadDigger digger;
  digger.Dig(floor.get());
  EXPECT_EQ(Mark(*floor, 0, 0), 11);
  EXPECT_EQ(floor->GetBlock(0, 0)->m_north, north) << "no sealing";
  EXPECT_EQ(floor->GetThresholdKind(0, 0, HeadingWest), ThresholdWall);
}

TEST(SingleRoadDigger, TwoCellsAreOneStepEastWithOrWithoutDoor) {
  struct Row {
    int doorChance;
    int wantKind;
    const char* what;
  };
  // The chances 0 and 10000 leave nothing to luck, so neither a script nor a seed is needed.
  const Row rows[] = {{0, ThresholdNothing, "no door: the side is left open"},
                      {10000, ThresholdDoor, "always a door"}};
  for (const Row& r : rows) {
    auto floor = Plain(2, 1);
    TRV_SingleRoadDigger digger;
    digger.m_goalX = 1;
    digger.m_mainDoorChance = r.doorChance;
    digger.Dig(floor.get());
    EXPECT_EQ(floor->GetThresholdKind(0, 0, HeadingEast), r.wantKind) << r.what;
    EXPECT_EQ(floor->IsBlocked(0, 0, HeadingEast), 0) << r.what;
    if (r.wantKind == ThresholdNothing) {
      EXPECT_EQ(*floor->GetThresholdSlot(0, 0, HeadingEast), nullptr) << r.what;
    }
    EXPECT_EQ(floor->GetThresholdKind(0, 0, HeadingWest), ThresholdWall) << "seam stays a wall";
    EXPECT_EQ(Mark(*floor, 0, 0), 3) << r.what;
    EXPECT_EQ(Mark(*floor, 1, 0), 3) << r.what;
    EXPECT_EQ(floor->GetBlock(0, 0)->m_lay->m_number, 0) << "the start keeps number 0";
    EXPECT_EQ(floor->GetBlock(1, 0)->m_lay->m_number, 1);
  }
}

// 3 x 1, start in the middle, goal east. The first shuffle (draws 1, 2, 0, 0) makes west
// the straight role, so the main road first runs into the dead end at column 0 and backs
// out; it must then leave the start again eastward and reach the goal, and column 0 joins
// by a fill-in road. Every later draw is 0.
TEST(SingleRoadDigger, MainRoadRetriesFromTheStartAfterBackingOut) {
  auto floor = Plain(3, 1);
  ScriptedRandom random{1, 2, 0, 0};
  TRV_SingleRoadDigger digger;
  digger.m_random = &random;
  digger.m_startX = 1;
  digger.m_goalX = 2;
  // The later draws are 0, so a draw of 0 against a chance of 0 must still count as a miss; the
  // null slots checked below depend on it.
  digger.m_mainDoorChance = digger.m_sideDoorChance = 0;
  digger.m_branchChance = 0;
  digger.Dig(floor.get());
  EXPECT_EQ(Mark(*floor, 0, 0), 1) << "joined by a fill-in road";
  EXPECT_EQ(Mark(*floor, 1, 0), 3);
  EXPECT_EQ(Mark(*floor, 2, 0), 3) << "the goal lies on the main road";
  // The goal is one step from the start, so it is number 1; the earlier visit to column 0 has not
  // used that number up.
  EXPECT_EQ(floor->GetBlock(2, 0)->m_lay->m_number, 1);
  EXPECT_EQ(*floor->GetThresholdSlot(1, 0, HeadingWest), nullptr);
  EXPECT_EQ(*floor->GetThresholdSlot(1, 0, HeadingEast), nullptr);
  const auto faults = CheckSingleRoad(*floor, 1, 0, 2, 0);
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(SingleRoadDigger, StripsOneCellWideAreTreesForEverySeed) {
  for (int n = 2; n <= 12; ++n) {
    for (int seed = 0; seed < 40; ++seed) {
      for (bool vertical : {false, true}) {
        theRandom.SetSeed(seed);
        const int w = vertical ? 1 : n;
        const int h = vertical ? n : 1;
        auto floor = Plain(w, h);
        TRV_SingleRoadDigger digger;
        const int start = seed % n;
        // The offset from the start runs from 1 to n - 1, so the goal never equals the start; n
        // must be at least 2, or the inner modulo would divide by zero. For n = 5 and seed 13:
        // start 3, offset 1 + 2 % 4 = 3, goal 6 % 5 = 1.
        const int goal = (start + 1 + seed / n % (n - 1)) % n;
        digger.m_startX = vertical ? 0 : start, digger.m_startY = vertical ? start : 0;
        digger.m_goalX = vertical ? 0 : goal, digger.m_goalY = vertical ? goal : 0;
        digger.Dig(floor.get());
        const auto faults = CheckSingleRoad(*floor, digger.m_startX, digger.m_startY,
                                            digger.m_goalX, digger.m_goalY);
        ASSERT_TRUE(faults.empty()) << w << " x " << h << " seed " << seed << ": " << Join(faults);
      }
    }
  }
}

}  // namespace
