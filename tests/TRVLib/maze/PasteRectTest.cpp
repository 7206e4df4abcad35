// Pasting a rectangle of one floor into another: moves, copies, the skip and beyond flags.
#include <gtest/gtest.h>

#include <memory>

#include "TRVLib/diggers/TRV_FieldDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/script/TRV_EventPoint.h"

namespace {

// A 3 x 3 source whose north edges are doors and west edges walls, each lay numbered by its
// cell index, pasted into a 5 x 5 plain target.
class PasteRect : public ::testing::Test {
 protected:
  void SetUp() override {
    m_source.reset(TRV_FieldDigger::MakePlainField(3, 3));
    for (int i = 0; i < 9; ++i) {
      // The plain field's edge is owned by its cell, so it has to be deleted before the door takes
      // its slot, or it would leak.
      delete m_source->m_cells[i].m_north;
      m_source->m_cells[i].m_north = new TRV_Door;
      m_source->m_cells[i].m_lay->m_number = 100 + i;
    }
    m_target.reset(TRV_FieldDigger::MakePlainField(5, 5));
  }
  TRV_Block* Src(int x, int y) { return m_source->GetBlock(x, y); }
  TRV_Block* Dst(int x, int y) { return m_target->GetBlock(x, y); }

  std::unique_ptr<TRV_FieldFloor> m_source;
  std::unique_ptr<TRV_FieldFloor> m_target;
  TRV_EventPoint m_event;  // shared between cells; a paste must never delete it
};

TEST_F(PasteRect, NoFlagsDropsLaysAndEventPointsOnly) {
  TRV_Threshold* north = Dst(1, 1)->m_north;
  Dst(1, 1)->m_eventPoint = &m_event;
  Dst(2, 2)->m_eventPoint = &m_event;
  // The rectangle's right and bottom are exclusive: {0, 0, 2, 2} is four cells, landing on (1, 1)
  // to (2, 2). Without flags nothing is brought in, yet the target's old lays still go.
  m_target->PasteRect(1, 1, *m_source, TRV_CellRect{0, 0, 2, 2}, 0);
  for (int y = 1; y <= 2; ++y) {
    for (int x = 1; x <= 2; ++x) {
      EXPECT_EQ(Dst(x, y)->m_lay, nullptr) << x << ", " << y;
      EXPECT_EQ(Dst(x, y)->m_eventPoint, nullptr) << "reference cleared, object kept";
    }
  }
  EXPECT_NE(Dst(0, 0)->m_lay, nullptr) << "outside the rectangle";
  EXPECT_NE(Dst(3, 3)->m_lay, nullptr) << "outside the rectangle";
  EXPECT_EQ(Dst(1, 1)->m_north, north) << "no edge changes";
  EXPECT_NE(Src(0, 0)->m_lay, nullptr) << "the source keeps its lays";
}

TEST_F(PasteRect, MoveSkippingTheFirstRowAndColumnEdges) {
  TRV_Threshold* firstNorth = Dst(2, 1)->m_north;
  TRV_Threshold* firstWest = Dst(1, 2)->m_west;
  // The pointers have to be saved before the paste, because a move sets the source's references to
  // null. Comparing them afterwards shows that the same objects arrived and not copies.
  TRV_Threshold* movedNorth = Src(1, 1)->m_north;
  TRV_Lay* movedLay = Src(0, 0)->m_lay;
  Src(2, 2)->m_eventPoint = &m_event;
  // The whole source lands on (1, 1) to (3, 3), so source (1, 1) goes to target (2, 2), which is
  // beyond the first row and column.
  m_target->PasteRect(1, 1, *m_source, TRV_CellRect{0, 0, 3, 3}, 0x10F);
  EXPECT_EQ(Dst(2, 1)->m_north, firstNorth) << "first row's north edges stay";
  EXPECT_EQ(Dst(1, 2)->m_west, firstWest) << "first column's west edges stay";
  EXPECT_EQ(Src(1, 0)->m_north->GetKind(1), ThresholdDoor) << "a skipped edge stays in the source";
  EXPECT_EQ(Dst(2, 2)->m_north, movedNorth);
  EXPECT_EQ(Src(1, 1)->m_north, nullptr) << "moving leaves the source null";
  EXPECT_EQ(Dst(1, 1)->m_lay, movedLay);
  EXPECT_EQ(Src(0, 0)->m_lay, nullptr);
  EXPECT_EQ(Dst(3, 3)->m_eventPoint, &m_event);
  EXPECT_EQ(Src(2, 2)->m_eventPoint, nullptr);
  EXPECT_EQ(Dst(4, 4)->m_north->GetKind(1), ThresholdWall) << "the row below keeps its edges";
}

TEST_F(PasteRect, BeyondTakesTheSourceBoundaryThroughTheWrap) {
  // Copying, since a move would already have taken row 0's edges for the block's first row.
  m_target->PasteRect(1, 1, *m_source, TRV_CellRect{0, 0, 3, 4}, 0x80 | 0x10);
  // The rectangle is four rows high but the source has three, so row 3 wraps to row 0 and lands on
  // target row 1 + 3 = 4. Target (2, 4) gets the door of source (1, 0) in place of its own wall.
  ASSERT_NE(Dst(2, 4)->m_north, nullptr);
  EXPECT_EQ(Dst(2, 4)->m_north->GetKind(1), ThresholdDoor)
      << "row just below the block gets the source's row 0";
  EXPECT_EQ(Dst(4, 4)->m_north->GetKind(1), ThresholdWall) << "beside the block";
  // The source's lays are numbered from 100, so a 0 means the plain target's own lay is still
  // there.
  EXPECT_EQ(Dst(1, 4)->m_lay->m_number, 0) << "no lay is taken from beyond the source";
  TRV_FieldFloor plain;
  // A floor that is only sized has null edges, so an edge found at (1, 3) could only have come
  // from the paste.
  plain.SetSize(5, 5, 0);
  std::unique_ptr<TRV_FieldFloor> other(TRV_FieldDigger::MakePlainField(3, 3));
  plain.PasteRect(0, 0, *other, TRV_CellRect{0, 0, 3, 4}, 0x1);
  EXPECT_EQ(plain.GetBlock(1, 3)->m_north, nullptr) << "without 0x80 the extra row gives nothing";
}

TEST_F(PasteRect, CopiesAreNewObjectsOfTheSameClass) {
  // Source (2, 2) lands on target (1, 1). Its lay has number 100 + (2 + 3 * 2) = 108, which shows
  // that the copy carries the contents too.
  m_target->PasteRect(0, 0, *m_source, TRV_CellRect{1, 1, 3, 3}, 0x70);
  EXPECT_NE(Dst(0, 0)->m_north, Src(1, 1)->m_north);
  EXPECT_EQ(Dst(0, 0)->m_north->GetKind(1), ThresholdDoor);
  EXPECT_EQ(Dst(1, 1)->m_west->GetKind(8), ThresholdWall);
  ASSERT_NE(Dst(1, 1)->m_lay, nullptr);
  EXPECT_NE(Dst(1, 1)->m_lay, Src(2, 2)->m_lay);
  EXPECT_EQ(Dst(1, 1)->m_lay->m_number, 108);
  EXPECT_NE(Src(2, 2)->m_lay, nullptr) << "copying leaves the source";
}

TEST_F(PasteRect, NegativeSourceCellsAreSkipped) {
  TRV_Lay* untouched = Dst(0, 0)->m_lay;
  // Source cells before 0 are skipped and not wrapped, although GetBlock(-1, -1) would give (2,
  // 2). The offset still counts them: source (0, 0) lands on target (1, 1), bringing lay 100.
  m_target->PasteRect(0, 0, *m_source, TRV_CellRect{-1, -1, 1, 1}, 0x4);
  EXPECT_EQ(Dst(0, 0)->m_lay, untouched) << "source (-1, -1) maps here and is skipped";
  EXPECT_EQ(Dst(1, 1)->m_lay->m_number, 100);
}

}  // namespace
