// Headings, grid positions and the archive form of positions.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/maze/TRV_GridPos.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/maze/TRV_Position.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// Checks positions at two levels: the pure arithmetic of headings and steps, which knows nothing
// of a floor's size, and the 24-byte form in which a position is stored. Headings are the single
// bits 1, 2, 4 and 8 for north, east, south and west; other codes are tried throughout and must
// neither turn nor move anything. The archive tests depend on the global theSpace, because a place
// is stored as its index in that list, so storing and loading need the same list.
TEST(Heading, TurnsOfEveryCode) {
  struct Row {
    TRV_Heading from, right, left, back;
  };
  // A right turn doubles the bit and 8 goes back to 1; a left turn does the reverse. Codes that
  // are not a heading turn to 0 instead of staying as they are.
  const Row rows[] = {
      {0, 0, 0, 0}, {1, 2, 8, 4}, {2, 4, 1, 8}, {4, 8, 2, 1}, {8, 1, 4, 2},
      {3, 0, 0, 0}, {16, 0, 0, 0}, {-1, 0, 0, 0},
  };
  for (const Row& r : rows) {
    TRV_GridPos p;
    p.Set(0, 0, r.from);
    EXPECT_EQ(p.GetRightHeading(), r.right) << "right of " << r.from;
    EXPECT_EQ(p.GetLeftHeading(), r.left) << "left of " << r.from;
    EXPECT_EQ(p.GetBackHeading(), r.back) << "back of " << r.from;
    EXPECT_EQ(p.GetHeading(), r.from) << "the get variants leave the heading";
    TRV_GridPos q = p;
    q.TurnRight();
    EXPECT_EQ(q.GetHeading(), r.right) << "TurnRight of " << r.from;
    q = p;
    q.TurnLeft();
    EXPECT_EQ(q.GetHeading(), r.left) << "TurnLeft of " << r.from;
    q = p;
    q.TurnBack();
    EXPECT_EQ(q.GetHeading(), r.back) << "TurnBack of " << r.from;
  }
}

TEST(GridPos, AdvanceNeitherWrapsNorClamps) {
  struct Row {
    TRV_Heading heading;
    int x, y, n, wantX, wantY;
    const char* what;
  };
  // North lowers y and west lowers x, so five columns west of 3 is -2. The last row goes one past
  // INT_MAX and expects INT_MIN, which signed addition in C++ does not guarantee.
  const Row rows[] = {
      {8, 1, 5, 3, -2, 5, "west past column 0"},
      {1, 4, 4, 2, 4, 2, "north"},
      {2, 4, 4, -3, 1, 4, "east by a negative count"},
      {4, 4, 4, 0, 4, 4, "zero steps"},
      {0, 4, 4, 9, 4, 4, "no heading"},
      {5, 4, 4, 9, 4, 4, "invalid heading"},
      {2, INT_MAX, 0, 1, INT_MIN, 0, "wraps as 32-bit"},
  };
  for (const Row& r : rows) {
    TRV_GridPos p;
    p.Set(r.x, r.y, r.heading);
    p.Advance(r.n);
    EXPECT_EQ(p.GetX(), r.wantX) << r.what;
    EXPECT_EQ(p.GetY(), r.wantY) << r.what;
    EXPECT_EQ(p.GetHeading(), r.heading) << r.what;
  }
}

TEST(GridPos, IsAheadLooksAtTheHeadingAxisOnly) {
  struct Row {
    TRV_Heading heading;
    int x, y;
    bool ahead;
  };
  // From (4, 4), north asks only for y < 4 and east only for x > 4, so (3, 99) is ahead when
  // facing west. The position's own row or column is not ahead, and with heading 0 nothing is.
  const Row rows[] = {
      {1, 0, 3, true},  {1, 4, 4, false}, {1, 9, 5, false}, {2, 5, 0, true},
      {2, 4, 9, false}, {4, 0, 5, true},  {8, 3, 99, true}, {0, 0, 0, false},
  };
  for (const Row& r : rows) {
    TRV_GridPos p;
    p.Set(4, 4, r.heading);
    EXPECT_EQ(p.IsAhead(r.x, r.y), r.ahead) << "heading " << r.heading << " to (" << r.x << ", "
                                            << r.y << ")";
  }
}

TEST(GridPos, SameXYIgnoresHeadingAndClearZeroes) {
  TRV_GridPos a, b;
  a.Set(3, 7, 1);
  b.Set(3, 7, 4);
  EXPECT_TRUE(a.IsSameXY(b));
  b.Set(3, 8, 1);
  EXPECT_FALSE(a.IsSameXY(b));
  // Assign takes the heading along, although IsSameXY leaves it out of the comparison.
  b.Assign(a);
  EXPECT_EQ(b.GetHeading(), 1);
  a.Clear();
  EXPECT_EQ(a.GetX() | a.GetY() | a.GetHeading(), 0);
}

class PositionArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order of adding fixes the indices: m_first is 0 and m_second is 1, provided the list was
    // empty before.
    theSpace.m_places.Add(&m_first);
    theSpace.m_places.Add(&m_second);
  }
  // The list holds addresses of fixture members, which would dangle after the test and shift the
  // indices of the next one.
  void TearDown() override { theSpace.m_places.RemoveAll(); }

  static std::vector<BYTE> Store(TRV_Position& p) { return SerializedBytes(p); }
  static void Load(TRV_Position& p, const std::vector<BYTE>& bytes) { LoadSerialized(p, bytes); }

  TRV_PlaceObject m_first;
  TRV_PlaceObject m_second;
};

TEST_F(PositionArchive, SixIntsWithThePlaceIndex) {
  TRV_Position p;
  p.m_placeTag = 7;
  p.m_gridPos.Set(2, 3, 4);
  p.m_floor = -1;
  p.m_place = &m_second;
  // Six little-endian ints: place tag, x, y, heading, floor and place index. The 1 at the end is
  // m_second's index.
  const std::vector<BYTE> want = {7, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0,
                                  4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
  EXPECT_EQ(Store(p), want);
  TRV_Position back;
  Load(back, want);
  EXPECT_EQ(back.m_place, &m_second);
  EXPECT_EQ(back.m_placeTag, 7);
  EXPECT_EQ(back.m_floor, -1);
  EXPECT_EQ(back.m_gridPos.GetHeading(), 4);
  EXPECT_EQ(back.m_gridPos.GetX(), 2);
  EXPECT_EQ(back.m_gridPos.GetY(), 3);
}

TEST_F(PositionArchive, UnknownPlaceIndexLoadsAsNull) {
  TRV_PlaceObject stranger;
  struct Row {
    TRV_PlaceObject* stored;
    int index;
    const char* what;
  };
  const Row rows[] = {{nullptr, -1, "null place"},
                      {&stranger, -1, "place not in the list"},
                      {&m_first, 0, "first place"}};
  for (const Row& r : rows) {
    TRV_Position p;
    p.m_place = r.stored;
    const std::vector<BYTE> bytes = Store(p);
    ASSERT_EQ(bytes.size(), 24u);
    // The index is the last of the six ints, so it starts at byte 20. Four bytes of FF join to -1,
    // which stands for a null place as well as for one not in the list.
    EXPECT_EQ(static_cast<int>(bytes[20] | bytes[21] << 8 | bytes[22] << 16 | bytes[23] << 24),
              r.index)
        << r.what;
  }
  // With two places the valid indices are 0 and 1, so 2 is the first one past the end. INT_MIN
  // catches a check that tests only the upper bound.
  for (int index : {-1, 2, 1000, INT_MIN}) {
    std::vector<BYTE> bytes(24, 0);
    for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<BYTE>(static_cast<unsigned>(index) >> (8 * i));
    TRV_Position p;
    // Starts from a real place, so the null seen afterwards must have been written by the load.
    p.m_place = &m_first;
    Load(p, bytes);
    EXPECT_EQ(p.m_place, nullptr) << "index " << index;
  }
}

}  // namespace
