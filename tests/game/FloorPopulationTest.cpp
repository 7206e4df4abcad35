// Tests of ZQV_FloorCreator::PopulateFloor on hand-made floors and on small built floors.
#include <gtest/gtest.h>

#include <memory>

#include "FloorChecks.h"

namespace {

using game_test::CountCells;
using game_test::LayOf;

// A floor whose cells are all open and hold an empty TRV_DLay; cells listed as blocked
// get droppings, so only the others are plain.
class PopulationFloor : public ::testing::Test {
 protected:
  // Replaces the fixture's floor, so a loop gets a fresh one per seed. The first plainCells cells
  // in row-major order keep the kind of a new TRV_DLay and the rest become droppings: Make(6, 6,
  // 4) leaves cells 0 to 3 plain.
  void Make(int w, int h, int plainCells) {
    m_floor = std::make_unique<TRV_FieldFloor>();
    m_floor->SetSize(w, h, -1);
    for (int i = 0; i < w * h; ++i) {
      auto* lay = new TRV_DLay;
      if (i >= plainCells) lay->SetCellKind(CellDroppings);
      m_floor->m_cells[i].m_lay = lay;
    }
  }

  // Takes the request's size from the floor, so Make must come first. The draws come from
  // theRandom, so a test sets its seed before this call; results are read from the floor.
  void Populate(int classRate, int returnPoints) {
    ZQV_PopulationRequest r;
    r.width = m_floor->m_width;
    r.height = m_floor->m_height;
    r.classRate = classRate;
    r.returnPoints = returnPoints;
    ZQV_FloorCreator creator;
    creator.PopulateFloor(m_floor.get(), 2, r);
  }

  // Adds up items rather than occupied cells, so a cell with two finds counts twice.
  int Finds() const {
    int n = 0;
    for (int i = 0; i < m_floor->m_width * m_floor->m_height; ++i) n += static_cast<int>(LayOf(*m_floor, i)->m_items.GetSize());
    return n;
  }

  std::unique_ptr<TRV_FieldFloor> m_floor;
};

TEST_F(PopulationFloor, FindsBeyondThePlainCellsAreDropped) {
  for (int seed = 0; seed < 20; ++seed) {
    theRandom.SetSeed(seed);
    // The number of finds is a sixth of the cells, here 144 / 6 = 24, so 14 find no place.
    Make(12, 12, 10);  // 24 finds, 10 cells
    Populate(9000, 1);
    EXPECT_EQ(Finds(), 10) << "seed " << seed;
    for (int i = 10; i < 144; ++i) ASSERT_EQ(LayOf(*m_floor, i)->GetCellKind(), CellDroppings);
  }
}

TEST_F(PopulationFloor, HintsAndReturnPointOnlyOnPlainCells) {
  for (int seed = 0; seed < 20; ++seed) {
    theRandom.SetSeed(seed);
    Make(6, 6, 4);  // 6 finds for 4 cells: more hints than cells
    Populate(0, 1);
    EXPECT_EQ(Finds(), 4);
    int hints = 0, plain = 0;
    for (int i = 0; i < 4; ++i) {
      const TRV_DLay* lay = LayOf(*m_floor, i);
      if (lay->GetCellKind() == CellHint) {
        ++hints;
        EXPECT_NE(lay->m_hint, nullptr);
      }
      plain += lay->GetCellKind() == CellPlain;
    }
    // Boxes are counted over the whole floor and hints only over the four plain cells; a box
    // placed on droppings would push the sum past 4.
    EXPECT_EQ(hints + CountCells(*m_floor, CellTreasureBox), 4) << "every plain cell took a hint or a box";
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(CountCells(*m_floor, CellReturnPoint), 0) << "no plain cell left, so no return point";
  }
}

TEST_F(PopulationFloor, ReturnPointFollowsTheHints) {
  theRandom.SetSeed(4);
  Make(8, 8, 64);
  Populate(0, 1);
  EXPECT_EQ(CountCells(*m_floor, CellReturnPoint), 1);
  // Integer division: 64 cells give 10 finds.
  EXPECT_EQ(Finds(), 64 / 6);
}

TEST_F(PopulationFloor, OpenCellsGiveNoDoorsAndFullyOpenRoads) {
  theRandom.SetSeed(2);
  Make(10, 10, 100);
  Populate(3000, 0);
  int roadHints = 0;
  for (int i = 0; i < 100; ++i) {
    const ZQV_Hint* hint = LayOf(*m_floor, i)->m_hint;
    if (!hint) continue;
    if (hint->m_hintKind == ZQV_HintDoors) {
      // The floor has no edges at all, so a door hint must count 0 and a road hint all 4 sides,
      // wherever the find lies.
      EXPECT_EQ(hint->m_value, 0);
    }
    if (hint->m_hintKind == ZQV_HintRoads) {
      EXPECT_EQ(hint->m_value, 4);
      ++roadHints;
    }
  }
  // Guards against a seed that yields no road hint, which would leave the check above unused.
  EXPECT_GT(roadHints, 0);
}

TEST_F(PopulationFloor, SmallestFloorHasThreeJewelsOneExtraAndNoBox) {
  for (int seed = 0; seed < 30; ++seed) {
    theRandom.SetSeed(seed);
    Make(5, 5, 23);
    Populate(9000, 0);
    int jewels = 0, others = 0;
    for (int i = 0; i < 25; ++i) {
      const TRV_DLay* lay = LayOf(*m_floor, i);
      for (INT_PTR k = 0; k < lay->m_items.GetSize(); ++k) {
        (lay->m_items.GetItem(k)->m_kind == ZQV_ItemJewel ? jewels : others) += 1;
      }
    }
    // 25 / 6 gives 4 finds, and the split into three jewels and one other must hold for every
    // seed.
    EXPECT_EQ(jewels, 3) << "seed " << seed;
    EXPECT_EQ(others, 1) << "seed " << seed;
    EXPECT_EQ(CountCells(*m_floor, CellTreasureBox), 0) << "threshold 0 on 25 cells";
  }
}

TEST_F(PopulationFloor, LargestGameFloorSometimesHoldsFourAntiques) {
  int withAntiques = 0;
  for (int seed = 0; seed < 30; ++seed) {
    theRandom.SetSeed(seed);
    Make(12, 12, 144);
    Populate(9000, 0);
    int antiques = 0, all = 0;
    for (int i = 0; i < 144; ++i) {
      const TRV_DLay* lay = LayOf(*m_floor, i);
      all += static_cast<int>(lay->m_items.GetSize());
      for (INT_PTR k = 0; k < lay->m_items.GetSize(); ++k) antiques += lay->m_items.GetItem(k)->m_kind == ZQV_ItemAntique;
    }
    EXPECT_EQ(all, 24);
    // Antiques come as a group of four or not at all; one to three would mean the group was split.
    EXPECT_TRUE(antiques == 0 || antiques == 4) << "seed " << seed;
    withAntiques += antiques == 4;
  }
  // Between 6 and 24 of the 30 seeds must show antiques. The wide bounds prove that chance
  // decides, without fixing the exact odds.
  EXPECT_GT(withAntiques, 5);
  EXPECT_LT(withAntiques, 25);
}

}  // namespace
