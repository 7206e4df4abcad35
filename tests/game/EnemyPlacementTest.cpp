// Tests of ZQV_FloorCreator::PlaceEnemies on hand-made floors.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "FloorChecks.h"

namespace {

using game_test::LayOf;

// A floor of w x h cells, each with an empty TRV_DLay, the up stairs at (sx, sy).
class PlacementFloor : public ::testing::Test {
 protected:
  // Builds a fresh floor, so monsters from an earlier Make do not stay. Cells are indexed x + w *
  // y. A negative sx leaves out the stairs.
  void Make(int w, int h, int sx, int sy) {
    m_floor = std::make_unique<TRV_FieldFloor>();
    m_floor->SetSize(w, h, -1);
    for (int i = 0; i < w * h; ++i) m_floor->m_cells[i].m_lay = new TRV_DLay;
    if (sx >= 0) LayOf(*m_floor, sx + w * sy)->SetCellKind(CellUpStairs);
    m_sx = sx, m_sy = sy;
  }

  // The creator keeps its defaults, so the floor, the request and the state of theRandom decide
  // the result; seed before calling.
  void Place(int classCode, int count, int mask) {
    ZQV_EnemyRequest request;
    request.classCode = classCode;
    request.count = count;
    request.moveMask = mask;
    ZQV_FloorCreator creator;
    creator.PlaceEnemies(m_floor.get(), request);
  }

  std::multiset<int> Kinds() const {
    std::multiset<int> kinds;
    for (int i = 0; i < m_floor->m_width * m_floor->m_height; ++i) {
      if (const ZQV_Enemy* e = LayOf(*m_floor, i)->m_enemy) kinds.insert(e->m_monsterKind);
    }
    return kinds;
  }

  // Up to three cells away on both axes, without wrapping: away from the edges that is a 7 x 7
  // square, 48 cells besides the stairs.
  bool IsNear(int i) const {
    const int x = i % m_floor->m_width, y = i / m_floor->m_width;
    return std::abs(x - m_sx) <= 3 && std::abs(y - m_sy) <= 3;
  }

  std::unique_ptr<TRV_FieldFloor> m_floor;
  int m_sx = 0, m_sy = 0;
};

TEST_F(PlacementFloor, ClassesDrawFromTheirKinds) {
  struct Case {
    int classCode, mask;
    std::set<int> allowed;
    const char* why;
  } cases[] = {
      {0, 0, {0, 9, 26}, "weak kinds, never 27"},
      {1, 0, {0, 1, 8, 9, 10, 13, 16, 22, 23, 26}, "mild kinds, never 27"},
      {6, 0, {4, 11, 17, 18, 19, 21, 24, 25}, "strong kinds"},
      {7, 4, {1, 4, 5, 6, 9, 11, 12, 13, 16, 17, 19, 21, 22, 23, 24, 25}, "any hunter"},
      {6, 2, {0}, "no ambusher is strong: row 0 stands in"},
      {4, 2, {0, 26}, "no ambusher hits hard: row 0, then the mild ambusher for the last quarter"},
      {12, 0, {0}, "an unknown class code has no members"},
      {3, 0x40, {0}, "no kind has the bit: both lists fall back to row 0"},
  };
  for (const auto& c : cases) {
    // Gives the cases repeatable draws of their own: class 6 with mask 2 is seeded with 602.
    theRandom.SetSeed(c.classCode * 100 + c.mask);
    Make(12, 12, 5, 5);
    Place(c.classCode, 60, c.mask);
    const std::multiset<int> kinds = Kinds();
    // 143 cells are free for 60 monsters, so a fallback list must still fill the full count.
    EXPECT_EQ(kinds.size(), 60u) << c.why;
    for (int kind : kinds) EXPECT_TRUE(c.allowed.count(kind)) << c.why << ": kind " << kind;
  }
}

TEST_F(PlacementFloor, MixedClassesFillTheLastQuarterWithMildHunters) {
  theRandom.SetSeed(3);
  Make(12, 12, 0, 0);
  Place(3, 100, 4);
  int mild = 0, quick = 0;
  for (int kind : Kinds()) {
    const ZQV_MonsterKind& k = MonsterKindTable[kind];
    ASSERT_NE(k.moveFlags & ZQV_MoveHunt, 0) << kind;
    if (k.IsQuick()) ++quick;
    // Quick kinds are left out because the class list could have given them; what remains must
    // come from the mild list.
    if (k.IsMild() && !k.IsQuick()) ++mild;
  }
  // Three quarters of 100 is 75; more is allowed, as a mild hunter may be quick too.
  EXPECT_GE(quick, 75) << "the first three quarters come from the class list";
  EXPECT_GT(mild, 0);
}

TEST_F(PlacementFloor, FarCellsFirstAndNeverTheStairs) {
  for (int seed = 0; seed < 20; ++seed) {
    theRandom.SetSeed(seed);
    // Moves the stairs over x 3 to 8 and y 2 to 6, so the near square is sometimes cut by the
    // floor's edge.
    Make(12, 10, 3 + seed % 6, 2 + seed % 5);
    const int cells = 120, count = seed * 6;
    int nearCells = -1;  // the stairs lie in the square too
    for (int i = 0; i < cells; ++i) nearCells += IsNear(i);
    Place(7, count, 0);
    int placed = 0, nearPlaced = 0;
    for (int i = 0; i < cells; ++i) {
      const ZQV_Enemy* e = LayOf(*m_floor, i)->m_enemy;
      if (!e) continue;
      ++placed;
      ASSERT_NE(i, m_sx + 12 * m_sy) << "seed " << seed;
      EXPECT_EQ(e->m_position.m_x + 12 * e->m_position.m_y, i);
      EXPECT_EQ(e->m_position.m_heading, HeadingNorth);
      if (IsNear(i)) ++nearPlaced;
    }
    EXPECT_EQ(placed, std::min(count, cells - 1)) << "seed " << seed << ": the surplus is not placed";
    // Near cells take what the far ones cannot. Seed 19 puts the stairs at (4, 6): 48 near and 71
    // far cells, so of 114 monsters 43 are near.
    EXPECT_EQ(nearPlaced, std::max(0, placed - (cells - 1 - nearCells))) << "seed " << seed;
  }
}

TEST_F(PlacementFloor, SmallFloorAroundTheStairsIsStillFilled) {
  theRandom.SetSeed(8);
  // Every other cell is within two of the stairs, so there are no far cells at all.
  Make(5, 5, 2, 2);
  Place(7, 10, 0);
  EXPECT_EQ(Kinds().size(), 10u);
  EXPECT_EQ(LayOf(*m_floor, 12)->m_enemy, nullptr);
}

TEST_F(PlacementFloor, NothingForACountOfZeroOrLess) {
  for (int count : {0, -3}) {
    Make(6, 6, 1, 1);
    // Seeded after Make, so that Place alone stands between the seed and the check; 41 is the
    // first number after seed 1.
    theRandom.SetSeed(1);
    Place(7, count, 0);
    EXPECT_TRUE(Kinds().empty());
    EXPECT_EQ(theRandom.Next(), 41) << "no draw taken";
  }
}

}  // namespace
