// Divided-room digger: undivided floors, the keep coin, corridors, openings and parameter clamps.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MazeInvariants.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/diggers/TRV_DivRoomDigger.h"

namespace {

using namespace maze_test;

// Pins down single decisions of the divided-room digger on small floors. Several tests point
// m_random at a scripted generator, whose listed draws come first and are followed by zeros, so
// the place of each split is known in advance. Others seed theRandom and check general rules over
// many floors. The subclass records rooms in report order, and CheckDivRooms compares them with
// the marks and edges left on the floor.
class RecordingDivRoom : public TRV_DivRoomDigger {
 public:
  void OnRoom(TRV_FieldFloor*, const TRV_CellRect& rect) override { m_rooms.push_back(rect); }
  std::vector<TRV_CellRect> m_rooms;
};

std::unique_ptr<TRV_FieldFloor> Plain(int w, int h) {
  return std::unique_ptr<TRV_FieldFloor>(TRV_FieldDigger::MakePlainField(w, h));
}

// Compares the exact runtime class, so asking for TRV_Threshold does not count the doors and walls
// derived from it. Each cell holds its north and west edges only, which means no edge is counted
// twice; a null edge adds 0.
int CountEdgesOfClass(const TRV_FieldFloor& f, const CRuntimeClass* cls) {
  int n = 0;
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const TRV_Block& c = f.m_cells[i];
    n += c.m_north && c.m_north->GetRuntimeClass() == cls;
    n += c.m_west && c.m_west->GetRuntimeClass() == cls;
  }
  return n;
}

TEST(DivRoomDigger, FloorTooSmallStaysOneOpenRoom) {
  auto floor = Plain(3, 3);
  RecordingDivRoom digger;
  digger.Dig(floor.get());
  EXPECT_TRUE(digger.m_rooms.empty()) << "the undivided floor is not reported";
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(Mark(*floor, x, y), 4);
      // An open side inside the room is a null pointer, not an edge object, so the test looks at
      // the pointers themselves.
      const TRV_Block* c = floor->GetBlock(x, y);
      EXPECT_EQ(c->m_north != nullptr, y == 0) << "only the seam has north edges";
      EXPECT_EQ(c->m_west != nullptr, x == 0) << "only the seam has west edges";
    }
  }
}

TEST(DivRoomDigger, KeepCoinDecidesASmallRectangle) {
  // 4 x 3 with m_minSide 2, m_keepSide 4, m_keepArea 12: the first draw is the keep coin;
  // 1 keeps it whole, 0 divides its width at column 2 (the only offset).
  struct Row {
    int coin;
    size_t rooms;
  };
  for (const Row& r : {Row{1, 0}, Row{0, 2}}) {
    auto floor = Plain(4, 3);
    // The digger gets the address of this local object. Being declared first, it is destroyed
    // after the digger.
    ScriptedRandom random{r.coin};
    RecordingDivRoom digger;
    digger.m_random = &random;
    // The floor meets both limits exactly, width 4 and area 4 * 3 = 12, so the test also shows
    // that equality still brings in the keep coin.
    digger.m_keepSide = 4;
    digger.m_keepArea = 12;
    digger.Dig(floor.get());
    // Must stop the test on a mismatch, because the lines below index the vector. A kept floor
    // gives 0 rooms, not 1, as an undivided floor is not reported.
    ASSERT_EQ(digger.m_rooms.size(), r.rooms) << "coin " << r.coin;
    if (r.rooms == 2) {
      // The right bound is exclusive: the rooms cover columns 0 to 1 and 2 to 3, so both bounds
      // are 2. Their shared border is the west side of column 2.
      EXPECT_EQ(digger.m_rooms[0].right, 2);
      EXPECT_EQ(digger.m_rooms[1].left, 2);
      EXPECT_EQ(floor->GetThresholdKind(2, 0, HeadingWest), ThresholdDoor)
          << "opening at row 0 (draw 0), a door (chance 10000)";
      EXPECT_EQ(floor->GetThresholdKind(2, 1, HeadingWest), ThresholdWall);
      EXPECT_EQ(floor->GetThresholdKind(2, 2, HeadingWest), ThresholdWall);
    }
  }
}

TEST(DivRoomDigger, SecondPartIsFinishedBeforeTheFirstIsReported) {
  // 6 x 2, every draw 0: split at column 2, then the right part at column 4.
  auto floor = Plain(6, 2);
  ScriptedRandom random{};
  RecordingDivRoom digger;
  digger.m_random = &random;
  // A keep area of 0 is smaller than any rectangle, so the keep coin cannot end the division
  // early.
  digger.m_keepSide = 1, digger.m_minArea = 1, digger.m_keepArea = 0;
  digger.m_corridorChance = 0;
  digger.Dig(floor.get());
  ASSERT_EQ(digger.m_rooms.size(), 3u);
  // The rooms arrive as columns 2 to 3, 4 to 5 and then 0 to 1. The outer split's left part waits
  // until everything on its right is reported, so report order is not left to right.
  EXPECT_EQ(digger.m_rooms[0].left, 2);
  EXPECT_EQ(digger.m_rooms[1].left, 4);
  EXPECT_EQ(digger.m_rooms[2].left, 0) << "the first part comes last";
}

TEST(DivRoomDigger, HorizontalCorridorJoinsTheVerticalOneBeyondItsEnd) {
  // 7 x 5 with side 1: draws 1, 0, 2 make a vertical corridor down column 3; every later
  // draw 0 makes the left part's first division a corridor along row 1, whose east end
  // meets column 3.
  struct Row {
    int joinChance;
    const char* wantWest;
  };
  for (const Row& r : {Row{10000, "null"}, Row{0, "TRV_Wall"}}) {
    auto floor = Plain(7, 5);
    ScriptedRandom random{1, 0, 2};
    RecordingDivRoom digger;
    digger.m_random = &random;
    // With a keep area of 0 no draw goes to a keep coin, which would shift the meaning of the
    // scripted draws.
    digger.m_minSide = 1, digger.m_keepSide = 0, digger.m_minArea = 1, digger.m_keepArea = 0;
    digger.m_corridorChance = 10000;
    digger.m_joinChance = r.joinChance;
    digger.Dig(floor.get());
    // These two checks confirm that the script still produces the expected layout; otherwise the
    // edge examined below would not be the meeting point of the two corridors.
    ASSERT_EQ(Mark(*floor, 3, 4), 1) << "column 3 is the first corridor";
    ASSERT_EQ(Mark(*floor, 0, 1), 1) << "row 1 is the left part's corridor";
    // The row corridor ends at (2, 1), and the side it shares with column 3 is stored as the west
    // edge of (3, 1). Null there means the corridors run into each other.
    const TRV_Threshold* west = floor->GetBlock(3, 1)->m_west;
    EXPECT_STREQ(west ? west->GetRuntimeClass()->m_lpszClassName : "null", r.wantWest)
        << "join chance " << r.joinChance;
    // With join chance 0 the wall stays between the corridors, yet every cell must still be
    // reachable by some other way.
    const auto faults = CheckDivRooms(*floor, digger.m_rooms);
    EXPECT_TRUE(faults.empty()) << Join(faults);
  }
}

TEST(DivRoomDigger, CorridorsOpeningsAndRoomsOverSeeds) {
  struct Row {
    int corridorChance, openingDoorChance;
    bool corridors, doors, plainOpenings;
    const char* what;
  };
  const Row rows[] = {
      {0, 10000, false, true, false, "no corridor: no cell gets mark 1; openings are doors"},
      {10000, 0, true, false, true, "corridors where the room allows; openings plain"},
  };
  for (const Row& r : rows) {
    bool sawCorridor = false;
    for (int seed = 0; seed < 30; ++seed) {
      theRandom.SetSeed(seed);
      auto floor = Plain(12, 12);
      RecordingDivRoom digger;
      digger.m_corridorChance = r.corridorChance;
      digger.m_openingDoorChance = r.openingDoorChance;
      digger.Dig(floor.get());
      const auto faults = CheckDivRooms(*floor, digger.m_rooms);
      ASSERT_TRUE(faults.empty()) << r.what << ", seed " << seed << ": " << Join(faults);
      // The flag gathers over all 30 seeds and is judged after the loop, since a single floor need
      // not have a corridor. Doors and plain openings are judged on each floor.
      for (int i = 0; i < 144; ++i) sawCorridor |= floor->m_cells[i].m_lay->m_mark == 1;
      EXPECT_EQ(CountEdgesOfClass(*floor, RUNTIME_CLASS(TRV_Door)) > 0, r.doors) << r.what;
      EXPECT_EQ(CountEdgesOfClass(*floor, RUNTIME_CLASS(TRV_Threshold)) > 0, r.plainOpenings)
          << r.what;
    }
    EXPECT_EQ(sawCorridor, r.corridors) << r.what;
  }
}

TEST(DivRoomDigger, DegenerateParametersAreClamped) {
  struct Row {
    int minSide, keepSide, minArea, keepArea;
    const char* what;
  };
  const Row rows[] = {
      {0, 0, 0, 0, "zero minimum side and area"},
      {-5, -5, -100, -100, "negative parameters"},
      {1, 100, 1, 10000, "always kept on a coin toss"},
      {1000000, 3, 4, 9, "minimum side beyond any floor"},
      {0x40000000, 3, 0x40000000, 9, "sizes whose doubles overflow"},
  };
  // The value 0x40000000 is 2 to the power 30; doubled it is 2147483648, one more than a 32-bit
  // int can hold.
  for (const Row& r : rows) {
    for (int seed = 0; seed < 10; ++seed) {
      theRandom.SetSeed(seed);
      auto floor = Plain(9, 7);
      RecordingDivRoom digger;
      digger.m_minSide = r.minSide, digger.m_keepSide = r.keepSide;
      digger.m_minArea = r.minArea, digger.m_keepArea = r.keepArea;
      digger.Dig(floor.get());
      // Dig writes the clamped minimums back to the digger's own fields, so they are read after it
      // returns.
      EXPECT_GE(digger.m_minSide, 1) << r.what;
      EXPECT_GE(digger.m_minArea, 1) << r.what;
      // An empty room list is accepted when the floor stays undivided, as a huge minimum side
      // would leave it.
      const auto faults = CheckDivRooms(*floor, digger.m_rooms);
      ASSERT_TRUE(faults.empty()) << r.what << ", seed " << seed << ": " << Join(faults);
    }
  }
}

}  // namespace
