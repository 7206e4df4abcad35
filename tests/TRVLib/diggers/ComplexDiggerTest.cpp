// Complex digger: numbering across digs, rooms too small for a sub-maze, and digging into a rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "MazeInvariants.h"
#include "TRVLib/diggers/TRV_ComplexDigger.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/object/TRV_Random.h"

namespace {

using namespace maze_test;

// Digs small floors with the complex digger and checks how rooms are numbered, then checks how a
// digger places a maze inside a rectangle of a larger floor. Plain supplies a floor that the test
// owns, and Numbers gathers the distinct room numbers found on it. Tests that need a repeatable
// layout seed theRandom before digging.
std::unique_ptr<TRV_FieldFloor> Plain(int w, int h) {
  return std::unique_ptr<TRV_FieldFloor>(TRV_FieldDigger::MakePlainField(w, h));
}

std::set<int> Numbers(const TRV_FieldFloor& f) {
  std::set<int> n;
  // Reads the lay of every cell, so it suits floors from Plain but not one whose cells may lack a
  // lay, as in the rectangle test.
  for (int i = 0; i < f.m_width * f.m_height; ++i) n.insert(f.m_cells[i].m_lay->m_number);
  return n;
}

TEST(ComplexDigger, FloorTooSmallToDivideKeepsNumberZero) {
  auto floor = Plain(3, 3);
  TRV_ComplexDigger digger;
  digger.Dig(floor.get());
  EXPECT_EQ(digger.m_roomCount, 0);
  EXPECT_EQ(Numbers(*floor), std::set<int>{0});
}

TEST(ComplexDigger, EveryDigNumbersRoomsFromZero) {
  theRandom.SetSeed(5);
  TRV_ComplexDigger digger;
  auto first = Plain(20, 14);
  digger.Dig(first.get());
  const int rooms = digger.m_roomCount;
  // With no rooms in the first dig, numbering that wrongly ran on would look the same as numbering
  // from zero.
  ASSERT_GT(rooms, 1);
  auto second = Plain(20, 14);
  digger.Dig(second.get());
  ASSERT_GT(digger.m_roomCount, 1);
  EXPECT_EQ(*Numbers(*second).begin(), 0);
  // The set is sorted, so its ends are the lowest and highest numbers. If the digs made 5 and then
  // 4 rooms, the second floor must end at 3, not 8.
  EXPECT_EQ(*Numbers(*second).rbegin(), digger.m_roomCount - 1)
      << "numbers run 0 to rooms - 1, not on from the first dig's " << rooms;
}

TEST(ComplexDigger, RoomsOfOneCellAreOnlyNumbered) {
  struct Row {
    TRV_CellRect room;
    const char* what;
  };
  // Right and bottom are exclusive: the first room is cell (2, 2), the second is cells (1, 4) and
  // (2, 4).
  const Row rows[] = {{{2, 2, 3, 3}, "one cell"}, {{1, 4, 3, 5}, "two cells in a row"}};
  for (const Row& r : rows) {
    auto floor = Plain(6, 6);
    TRV_ComplexDigger digger;
    // Starting at 7 sets the room's number apart from the 0 that untouched cells carry; the room
    // takes 7 and the count moves on to 8.
    digger.m_roomCount = 7;
    digger.OnRoom(floor.get(), r.room);
    EXPECT_EQ(digger.m_roomCount, 8) << r.what;
    for (int y = r.room.top; y < r.room.bottom; ++y) {
      for (int x = r.room.left; x < r.room.right; ++x) {
        EXPECT_EQ(floor->GetBlock(x, y)->m_lay->m_number, 7) << r.what;
      }
    }
    EXPECT_EQ(floor->GetBlock(0, 0)->m_lay->m_number, 0) << r.what << ": outside the room";
  }
}

TEST(ComplexDigger, SmallestSidesStillGiveNumberedReachableRooms) {
  for (int seed = 0; seed < 20; ++seed) {
    theRandom.SetSeed(seed);
    auto floor = Plain(16, 9);
    TRV_ComplexDigger digger;
    digger.m_minSide = 1, digger.m_keepSide = 1, digger.m_minArea = 1, digger.m_keepArea = 1;
    digger.Dig(floor.get());
    const auto faults = CheckCommon(*floor, 0, 0);
    ASSERT_TRUE(faults.empty()) << "seed " << seed << ": " << Join(faults);
    // An undivided floor has a room count of 0 but its cells still carry number 0, which makes one
    // distinct number; hence the lower bound of 1.
    EXPECT_EQ(static_cast<int>(Numbers(*floor).size()), std::max(digger.m_roomCount, 1))
        << "seed " << seed;
  }
}

TEST(FieldDigger, DigInRectWrapsAcrossTheFloorEdge) {
  TRV_FieldFloor floor;
  floor.SetSize(6, 6, 0);
  TRV_SingleRoadDigger digger;
  digger.m_goalX = 4, digger.m_goalY = 4;
  // Columns 2 to 6 and rows 3 to 7 on a floor of 6 by 6: column 6 wraps to 0, and rows 6 and 7
  // wrap to 0 and 1. Only column 1 and row 2 stay outside.
  const TRV_CellRect rect{2, 3, 7, 8};
  digger.DigInRect(&floor, &rect);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = (x >= 2 || x == 0) && (y >= 3 || y <= 1);
      const TRV_Lay* lay = floor.GetBlock(x, y)->m_lay;
      EXPECT_EQ(lay != nullptr, inside) << "(" << x << ", " << y << ")";
      // A missing lay has already been judged by the check above; this only avoids reading through
      // null.
      if (lay) {
        EXPECT_NE(lay->m_mark, 0) << "dug cell (" << x << ", " << y << ")";
      }
    }
  }
  // Cell (2, 3) is the rectangle's top left corner, so its north and west sides face cells outside
  // the maze.
  EXPECT_EQ(floor.GetThresholdKind(2, 3, HeadingNorth), ThresholdWall) << "the maze's own seam";
  EXPECT_EQ(floor.GetThresholdKind(2, 3, HeadingWest), ThresholdWall);
  EXPECT_EQ(floor.GetBlock(1, 2)->m_north, nullptr) << "cells outside stay empty";

  TRV_FieldFloor whole;
  whole.SetSize(4, 3, 0);
  digger.m_goalX = 3, digger.m_goalY = 2;
  digger.DigInRect(&whole, nullptr);
  const auto faults = CheckSingleRoad(whole, 0, 0, 3, 2);
  EXPECT_TRUE(faults.empty()) << "no rectangle digs the whole floor: " << Join(faults);
  // Left equals right, so the width is 0 although the height is 3; the call has only to return.
  const TRV_CellRect empty{1, 1, 1, 4};
  digger.DigInRect(&whole, &empty);  // hands over nothing
}

}  // namespace
