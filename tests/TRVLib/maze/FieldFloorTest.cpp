// Floor grid: wrapped addressing, edge location, the edge family's answers and the floor utilities.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>

#include "TRVLib/diggers/TRV_FieldDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

namespace {

// Checks the floor as a torus: coordinates beyond a side come back in at the opposite one, and
// each edge is stored once, as the north or west edge of a single cell, though two cells see it.
// Most expectations are index arithmetic on a 5 x 4 grid without edges or lays, small enough to
// trace by hand. Edge classes are tested alone first and then through the floor, where the
// direction of the query tells from which side the shared edge is met. The remaining tests cover
// naming, sizing, freeing and sharing of cells, where ownership of the pointers matters.
class FiveByFour : public ::testing::Test {
 protected:
  void SetUp() override { m_floor.SetSize(5, 4, 0); }
  // Cells lie row by row, so the index is x + 5 * y. The pointer must come from m_cells; a null
  // one would make the subtraction meaningless.
  int IndexOf(const TRV_Block* b) const { return static_cast<int>(b - m_floor.m_cells); }
  TRV_FieldFloor m_floor;
};

TEST_F(FiveByFour, WrapTable) {
  struct Row {
    int x, y, wantX, wantY;
    const char* what;
  };
  // The remainder in C++ keeps the sign of the dividend, so negatives need a correction: -6 % 5 is
  // -1, which becomes 4. INT_MIN % 5 is -3 and becomes 2, while INT_MIN % 4 is 0 and must stay 0
  // rather than become 4.
  const Row rows[] = {
      {-1, 0, 4, 0, "one west of column 0 is the last column"},
      {5, 4, 0, 0, "width and height wrap to 0"},
      {-5, -4, 0, 0, "minus the size is 0"},
      {-6, -9, 4, 3, "more than one lap negative"},
      {12, 11, 2, 3, "more than one lap positive"},
      {INT_MIN, INT_MIN, 2, 0, "the most negative int"},
      {INT_MAX, INT_MAX, 2, 3, "the largest int"},
  };
  for (const Row& r : rows) {
    // Wrap changes its arguments in place, so copies are passed. GetBlock further down gets the
    // raw values and has to wrap them itself.
    int x = r.x, y = r.y;
    m_floor.Wrap(x, y);
    EXPECT_EQ(x, r.wantX) << r.what;
    EXPECT_EQ(y, r.wantY) << r.what;
    EXPECT_EQ(IndexOf(m_floor.GetBlock(r.x, r.y)), r.wantX + 5 * r.wantY) << r.what;
  }
  TRV_GridPos p;
  p.Set(-1, 4, 8);
  m_floor.WrapPos(p);
  EXPECT_EQ(p.GetX(), 4);
  EXPECT_EQ(p.GetY(), 0);
  EXPECT_EQ(p.GetHeading(), 8) << "WrapPos keeps the heading";
}

TEST_F(FiveByFour, EdgeLocationTable) {
  struct Row {
    int x, y;
    TRV_Heading side;
    int cellX, cellY;
    bool north;
    const char* what;
  };
  // The cell is wrapped before its neighbour is taken: (-1, -1) is (4, 3), whose east neighbour is
  // (0, 3). INT_MIN wraps to column 2, so its east edge belongs to column 3.
  const Row rows[] = {
      {2, 1, 1, 2, 1, true, "north is the cell's own north edge"},
      {2, 1, 8, 2, 1, false, "west is the cell's own west edge"},
      {2, 1, 2, 3, 1, false, "east is the east neighbour's west edge"},
      {2, 1, 4, 2, 2, true, "south is the south neighbour's north edge"},
      {4, 2, 2, 0, 2, false, "east of the last column wraps to column 0"},
      {1, 3, 4, 1, 0, true, "south of the bottom row wraps to row 0"},
      {-1, -1, 2, 0, 3, false, "east of a wrapped cell"},
      {INT_MIN, 0, 2, 3, 0, false, "east of the most negative column"},
  };
  for (const Row& r : rows) {
    TRV_Block* cell = m_floor.GetBlock(r.cellX, r.cellY);
    // Compares the addresses of the slots, not the edges in them, since this floor's edges are all
    // null.
    EXPECT_EQ(m_floor.GetThresholdSlot(r.x, r.y, r.side), r.north ? &cell->m_north : &cell->m_west)
        << r.what;
  }
  // Only the single bits 1, 2, 4 and 8 name a side. No side, two bits together, a higher bit and a
  // negative value must give a null slot, and the queries built on it must answer 0.
  for (TRV_Heading bad : {0, 3, 16, -1}) {
    EXPECT_EQ(m_floor.GetThresholdSlot(1, 1, bad), nullptr) << "side " << bad;
    EXPECT_EQ(m_floor.GetThresholdKind(1, 1, bad), 0) << "side " << bad;
    EXPECT_EQ(m_floor.IsBlocked(1, 1, bad), 0) << "side " << bad;
  }
}

TEST_F(FiveByFour, BlockAtAndAhead) {
  // With 25 cells, 27 wraps to 27 - 25 = 2. Negative indices are not wrapped: -1 gives null and
  // not cell 24.
  m_floor.SetSize(5, 5, 0);
  EXPECT_EQ(m_floor.GetBlockAt(-1), nullptr);
  EXPECT_EQ(IndexOf(m_floor.GetBlockAt(27)), 2);
  EXPECT_EQ(IndexOf(m_floor.GetBlockAt(-25)), 0) << "a zero remainder of a negative index";
  // One step west of column 0 is -1, which is outside, yet GetBlockAhead wraps it to column 4. The
  // two answer different questions, so a block being returned does not mean the step stays inside.
  EXPECT_FALSE(m_floor.IsInsideAhead(0, 3, 8, 1));
  EXPECT_EQ(IndexOf(m_floor.GetBlockAhead(0, 3, 8, 1)), 4 + 5 * 3);
  EXPECT_EQ(IndexOf(m_floor.GetBlockAhead(2, 2, 4, 3)), 2 + 5 * 0);
  EXPECT_EQ(m_floor.GetBlockAhead(2, 2, 0, 1), nullptr);
  EXPECT_TRUE(m_floor.IsInsideAhead(2, 2, 1, 2));
  EXPECT_FALSE(m_floor.IsInsideAhead(2, 2, 1, 3));
  EXPECT_FALSE(m_floor.IsInsideAhead(2, 2, 6, 0)) << "invalid heading";
  EXPECT_FALSE(m_floor.IsInsideAhead(INT_MAX, 0, 2, 1)) << "no overflow back inside";
}

TEST(Threshold, KindAndBlockedPerClassAndDirection) {
  struct Row {
    const char* name;
    int kind[4];     // directions 1, 2, 4, 8
    int blocked[4];
    int otherKind;   // direction 0
    int otherBlocked;
  };
  // The OneAway classes block directions 2 and 4, the Rev ones 1 and 8. Kind and blocking are
  // separate: a TRV_WallDoor shows as a wall but lets everyone through, and a TRV_OneAwayBothWall
  // shows as a wall on both sides but stops one.
  const Row rows[] = {
      {"TRV_Threshold", {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
      {"TRV_Wall", {1, 1, 1, 1}, {1, 1, 1, 1}, 1, 1},
      {"TRV_Door", {2, 2, 2, 2}, {0, 0, 0, 0}, 2, 0},
      {"TRV_WallDoor", {1, 1, 1, 1}, {0, 0, 0, 0}, 1, 0},
      {"TRV_OneAwayWall", {0, 1, 1, 0}, {0, 1, 1, 0}, 1, 1},
      {"TRV_OneAwayBothWall", {1, 1, 1, 1}, {0, 1, 1, 0}, 1, 1},
      {"TRV_OneAwayDoor", {2, 2, 2, 2}, {0, 1, 1, 0}, 2, 1},
      {"TRV_OneAwayRevWall", {1, 0, 0, 1}, {1, 0, 0, 1}, 1, 1},
      {"TRV_OneAwayRevBothWall", {1, 1, 1, 1}, {1, 0, 0, 1}, 1, 1},
      {"TRV_OneAwayRevDoor", {2, 2, 2, 2}, {1, 0, 0, 1}, 2, 1},
  };
  const TRV_Heading dirs[4] = {1, 2, 4, 8};
  for (const Row& r : rows) {
    // Looking up by name also proves that the class is registered, which loading from an archive
    // depends on. The derivation is asserted before the cast, as static_cast checks nothing.
    const CRuntimeClass* cls = CRuntimeClass::FromName(r.name);
    ASSERT_NE(cls, nullptr) << r.name << " is registered";
    ASSERT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(TRV_Threshold))) << r.name;
    std::unique_ptr<TRV_Threshold> edge(static_cast<TRV_Threshold*>(cls->CreateObject()));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(edge->GetKind(dirs[i]), r.kind[i]) << r.name << " kind toward " << dirs[i];
      EXPECT_EQ(edge->IsBlocked(dirs[i]), r.blocked[i]) << r.name << " blocks toward " << dirs[i];
    }
    EXPECT_EQ(edge->GetKind(0), r.otherKind) << r.name << " kind toward none";
    EXPECT_EQ(edge->IsBlocked(0), r.otherBlocked) << r.name << " blocks toward none";
  }
}

TEST_F(FiveByFour, OneWayWallBetweenNeighbours) {
  // One object serves both cells: (2, 2) asks it in direction 1 and (2, 1) in direction 4. The
  // floor frees it with its cells.
  m_floor.GetBlock(2, 2)->m_north = new TRV_OneAwayWall;
  EXPECT_EQ(m_floor.IsBlocked(2, 2, 1), 0) << "moving north from the south cell passes";
  EXPECT_EQ(m_floor.IsBlocked(2, 1, 4), 1) << "moving south from the north cell is stopped";
  EXPECT_EQ(m_floor.GetThresholdKind(2, 1, 4), ThresholdWall);
  EXPECT_EQ(m_floor.GetThresholdKind(2, 2, 1), ThresholdNothing);
  TRV_GridPos p;
  p.Set(2, 1, 4);
  EXPECT_EQ(m_floor.GetFrontKind(p), ThresholdWall);
  EXPECT_EQ(m_floor.GetFrontSlot(p), &m_floor.GetBlock(2, 2)->m_north);
}

TEST(FieldFloor, FloorNumberNames) {
  struct Row {
    int n;
    const char* name;
  };
  // INT_MIN is the hard row, because its magnitude does not fit in an int and a plain negation
  // would overflow. Zero counts as a floor above ground.
  const Row rows[] = {{0, "0F"}, {12, "12F"}, {-1, "1B"}, {-3, "3B"}, {INT_MIN, "2147483648B"}};
  for (const Row& r : rows) {
    TRV_FieldFloor f;
    f.SetFloorNumber(r.n);
    EXPECT_EQ(f.m_floorNumber, r.n);
    EXPECT_STREQ(f.GetName().GetString(), r.name) << r.n;
  }
}

TEST(FieldFloor, SetSizeAndFreeCells) {
  TRV_FieldFloor f;
  // Freeing a floor that was never sized must be harmless.
  f.FreeCells();
  EXPECT_FALSE(f.HasCells());
  f.SetSize(3, 2, -4);
  ASSERT_TRUE(f.HasCells());
  EXPECT_EQ(f.GetWidth(), 3);
  EXPECT_EQ(f.GetHeight(), 2);
  EXPECT_EQ(f.GetSize(), std::make_pair(3, 2));
  for (int i = 0; i < 6; ++i) {
    const TRV_Block& c = f.m_cells[i];
    EXPECT_TRUE(!c.m_north && !c.m_west && !c.m_lay && !c.m_eventPoint);
  }
  f.GetBlock(1, 1)->m_lay = new TRV_Lay;  // freed with the cells
  f.FreeCells();
  EXPECT_FALSE(f.HasCells());
  // The OR is 0 only when all three values are, so this also shows that the floor number -4 was
  // reset.
  EXPECT_EQ(f.GetWidth() | f.GetHeight() | f.m_floorNumber, 0);
}

TEST(FieldFloor, SetRoomNumberSkipsCellsWithoutLay) {
  std::unique_ptr<TRV_FieldFloor> f(TRV_FieldDigger::MakePlainField(3, 3));
  delete f->GetBlock(1, 1)->m_lay;
  // The pointer must be nulled after the delete, or the floor would free the lay again. The cell
  // has index 1 + 3 * 1 = 4, the one the loop singles out.
  f->GetBlock(1, 1)->m_lay = nullptr;
  f->SetRoomNumber(6);
  for (int i = 0; i < 9; ++i) {
    if (i == 4) {
      EXPECT_EQ(f->m_cells[i].m_lay, nullptr);
    } else {
      EXPECT_EQ(f->m_cells[i].m_lay->m_number, 6) << "cell " << i;
    }
  }
}

TEST(FieldFloor, BlitWrappedSharesReferencesAcrossTheSeam) {
  std::unique_ptr<TRV_FieldFloor> source(TRV_FieldDigger::MakePlainField(2, 2));
  TRV_FieldFloor target;
  target.SetSize(3, 3, 0);
  // The blit starts in the last column and row, so source (1, 0) lands on (3, 2), which wraps to
  // (0, 2), and source (1, 1) on (0, 0).
  target.BlitWrapped(2, 2, *source);
  EXPECT_EQ(target.GetBlock(2, 2)->m_lay, source->GetBlock(0, 0)->m_lay);
  EXPECT_EQ(target.GetBlock(0, 2)->m_north, source->GetBlock(1, 0)->m_north);
  EXPECT_EQ(target.GetBlock(0, 0)->m_west, source->GetBlock(1, 1)->m_west);
  EXPECT_EQ(target.GetBlock(1, 1)->m_lay, nullptr) << "cells outside the blit stay empty";
  // Both floors now hold the same pointers. The source has to let go of them before the two are
  // destroyed, or each edge and lay would be deleted twice.
  for (int i = 0; i < 4; ++i) source->m_cells[i].Detach();
}

}  // namespace
