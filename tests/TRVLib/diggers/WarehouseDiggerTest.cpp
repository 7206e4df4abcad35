// Warehouse digger: bands followed by hand, cross corridors, and parameter clamps.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "MazeInvariants.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"

namespace {

using namespace maze_test;

std::unique_ptr<TRV_FieldFloor> Plain(int w, int h) {
  return std::unique_ptr<TRV_FieldFloor>(TRV_FieldDigger::MakePlainField(w, h));
}

// Rows of marks, one character per cell ('1' corridor, '4' room), north row first.
std::string Marks(const TRV_FieldFloor& f) {
  std::string s;
  for (int y = 0; y < f.m_height; ++y) {
    for (int x = 0; x < f.m_width; ++x) s += static_cast<char>('0' + Mark(f, x, y));
    s += '/';
  }
  return s;
}

TEST(WarehouseDigger, OneRowIsAllCorridor) {
  auto floor = Plain(6, 1);
  ScriptedRandom random{};
  TRV_WarehouseDigger digger;
  digger.m_random = &random;
  digger.m_goalX = 5;
  digger.Dig(floor.get());
  EXPECT_EQ(Marks(*floor), "111111/");
  const auto faults = CheckCommon(*floor, 0, 0);
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Every draw 0: corner 0 (heading east from (0, 0)), rooms 1 x 1 with entrance offset 0,
// doors everywhere. Rows: rooms facing south, corridor, rooms facing north, rooms facing
// south, corridor; then cross corridors down the start and goal columns 0 and 4.
TEST(WarehouseDigger, FiveByFiveWithEveryDrawZero) {
  auto floor = Plain(5, 5);
  ScriptedRandom random{};
  TRV_WarehouseDigger digger;
  digger.m_random = &random;
  digger.m_goalX = 4, digger.m_goalY = 4;
  digger.Dig(floor.get());
  EXPECT_EQ(Marks(*floor), "14441/11111/14441/14441/11111/");
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(floor->GetThresholdKind(x, 0, HeadingSouth), ThresholdDoor) << "row 0 faces south";
    EXPECT_EQ(floor->GetThresholdKind(x, 2, HeadingNorth), ThresholdDoor) << "row 2 faces north";
    EXPECT_EQ(floor->GetThresholdKind(x, 3, HeadingSouth), ThresholdDoor) << "row 3 faces south";
    EXPECT_EQ(floor->GetThresholdKind(x, 2, HeadingSouth), ThresholdWall) << "rooms back to back";
    EXPECT_EQ(floor->GetThresholdKind(x, 0, HeadingEast), ThresholdWall)
        << "neighbouring rooms share a wall";
  }
  for (int y = 0; y < 4; ++y) {
    EXPECT_EQ(floor->IsBlocked(0, y, HeadingSouth), 0) << "column 0 runs through, row " << y;
    EXPECT_EQ(floor->IsBlocked(4, y, HeadingSouth), 0) << "column 4 runs through, row " << y;
  }
  const auto faults = CheckWarehouse(*floor, 0, 0, 4, 4);
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST(WarehouseDigger, CrossCorridorCounts) {
  struct Row {
    int startX, goalX, extra;
    int wantColumns;
    const char* what;
  };
  const Row rows[] = {
      {2, 2, 0, 1, "start and goal in one column give one corridor"},
      {0, 6, 0, 2, "start and goal columns"},
      {1, 5, 3, 5, "three further columns"},
      {1, 5, 100, 7, "more than the remaining columns: every column"},
      {3, 3, -4, 1, "a negative count adds none"},
  };
  for (const Row& r : rows) {
    auto floor = Plain(7, 9);
    ScriptedRandom random{};  // corner 0: cross corridors run down columns
    TRV_WarehouseDigger digger;
    digger.m_random = &random;
    digger.m_startX = r.startX, digger.m_goalX = r.goalX, digger.m_goalY = 8;
    digger.m_crossCorridors = r.extra;
    digger.Dig(floor.get());
    int columns = 0;
    for (int x = 0; x < 7; ++x) {
      bool all = true;
      for (int y = 0; y < 9; ++y) all &= Mark(*floor, x, y) == 1;
      columns += all;
    }
    EXPECT_EQ(columns, r.wantColumns) << r.what;
    const auto faults = CheckWarehouse(*floor, r.startX, 0, r.goalX, 8);
    EXPECT_TRUE(faults.empty()) << r.what << ": " << Join(faults);
  }
}

// The ladder by width that both the complex digger and the floor creator draw from: each
// band's both ends, with the draw that picks its lower and its upper count.
TEST(WarehouseDigger, CrossCorridorsByWidth) {
  struct Row {
    int width;
    int draw;  // the first draw; the ladder takes it modulo 2 (modulo 3 for the widest band)
    int want;
    std::size_t draws;
  };
  const Row rows[] = {
      {1, 0, 0, 0},  {6, 1, 0, 0},  {7, 0, 1, 1},  {7, 1, 0, 1},  {8, 3, 0, 1},
      {9, 0, 2, 1},  {12, 1, 1, 1}, {13, 2, 3, 1}, {15, 5, 2, 1}, {16, 0, 2, 1},
      {16, 4, 3, 1}, {40, 5, 4, 1},
  };
  for (const Row& r : rows) {
    ScriptedRandom random{r.draw};
    EXPECT_EQ(TRV_WarehouseDigger::DrawCrossCorridors(r.width, random), r.want)
        << "width " << r.width << ", draw " << r.draw;
    EXPECT_EQ(random.m_draws, r.draws) << "width " << r.width;
  }
}

TEST(WarehouseDigger, DegenerateRoomSizesAreClamped) {
  struct Row {
    int minSize, maxSize;
    const char* what;
  };
  const Row rows[] = {{0, 0, "zero sizes"},
                      {-3, -7, "negative sizes"},
                      {3, 1, "maximum below minimum"},
                      {1, 0x7FFFFFFF, "huge maximum"},
                      {0x7FFFFFF0, 0x7FFFFFFF, "huge rooms"}};
  for (const Row& r : rows) {
    for (int seed = 0; seed < 10; ++seed) {
      theRandom.SetSeed(seed);
      auto floor = Plain(8, 6);
      TRV_WarehouseDigger digger;
      digger.m_goalX = 7, digger.m_goalY = 5;
      digger.m_minRoomSize = r.minSize, digger.m_maxRoomSize = r.maxSize;
      digger.Dig(floor.get());
      EXPECT_GE(digger.m_minRoomSize, 1) << r.what;
      EXPECT_GE(digger.m_maxRoomSize, digger.m_minRoomSize) << r.what;
      const auto faults = CheckWarehouse(*floor, 0, 0, 7, 5);
      ASSERT_TRUE(faults.empty()) << r.what << ", seed " << seed << ": " << Join(faults);
    }
  }
}

}  // namespace
