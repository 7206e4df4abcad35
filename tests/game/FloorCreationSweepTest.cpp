// Floor creation swept over seeds, sizes, digger kinds, varieties, enemy classes and densities.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "FloorChecks.h"

namespace {

using game_test::CheckCreatedFloor;
using game_test::LayOf;

// Owns the two results of one floor creation, so both are deleted even when a failing ASSERT
// leaves the test early.
struct Built {
  std::unique_ptr<TRV_FieldFloor> floor;
  std::unique_ptr<TRV_RecordField> map;
};

// CreateFloor returns the floor and hands the record map back through a pointer argument; both raw
// pointers get their owners here. The previous floor is only lent and stays with the caller.
Built Build(ZQV_FloorCreator& creator, TRV_FieldFloor* previous = nullptr) {
  TRV_RecordField* map = nullptr;
  TRV_FieldFloor* floor = creator.CreateFloor(previous, &map);
  return {std::unique_ptr<TRV_FieldFloor>(floor), std::unique_ptr<TRV_RecordField>(map)};
}

// Spreads one seed over the settings by different remainders, so a short run of seeds mixes them.
// Seed 8 gives variety -1, enemy class 3, density 4, floor number 1, no return point, start 0,0
// and goal w-1,h-1.
void FillCreator(ZQV_FloorCreator& c, int w, int h, int seed) {
  c.m_width = w;
  c.m_height = h;
  c.m_variety = seed % 3 == 0 ? 0 : seed % 3 == 1 ? 1 : -1;
  c.m_enemyClass = seed % 5;
  c.m_enemyDensity = (seed / 2) % 5;
  c.m_floorNumber = seed % 7;
  c.m_returnPoint = seed % 2;
  // A seed divisible by 4 pins the start and goal to opposite corners. Otherwise they go in as -1
  // and the creator writes its own choice back, which later tests read from the creator.
  c.m_startX = seed % 4 == 0 ? 0 : -1;
  c.m_startY = seed % 4 == 0 ? 0 : -1;
  c.m_goalX = seed % 4 == 0 ? w - 1 : -1;
  c.m_goalY = seed % 4 == 0 ? h - 1 : -1;
}

TEST(FloorCreationSweepTest, EveryFloorKeepsTheInvariants) {
  std::set<std::pair<int, bool>> kindsSeen;
  for (int w = 5; w <= 12; ++w) {
    for (int h = 5; h <= 12; ++h) {
      for (int seed = 0; seed < 12; ++seed) {
        // The 768 combinations get 768 different generator seeds: w * 31 + h spans only 224, far
        // less than one step of 7919. Width 5, height 6 and seed 1 give 8080.
        theRandom.SetSeed(static_cast<int>(seed * 7919 + w * 31 + h));
        ZQV_FloorCreator c;
    FillCreator(c, w, h, seed);
        Built b = Build(c);
        ASSERT_TRUE(b.floor && b.map) << w << "x" << h << " seed " << seed;
        const auto faults = CheckCreatedFloor(c, *b.floor, *b.map);
        // The message is evaluated only on failure, so front() is not called on an empty list.
        ASSERT_TRUE(faults.empty()) << w << "x" << h << " seed " << seed << " digger " << c.m_digger << ": "
                                    << faults.front();
        kindsSeen.insert({c.m_digger, c.m_variety > 0});
      }
    }
  }
  // Six is three digger kinds times two. Losing a kind from the sweep would otherwise go
  // unnoticed, since the checks above pass on whatever was dug.
  EXPECT_EQ(kindsSeen.size(), 6u) << "every digger kind with and without variety";
}

TEST(FloorCreationSweepTest, ComplexFloorsOfSixteenColumns) {
  for (int seed = 0; seed < 6; ++seed) {
    theRandom.SetSeed(seed + 400);
    ZQV_FloorCreator c;
    // Heights run 12, 13, 14, 15, 16 and then 12 again. The digger kind is not set here; the
    // creator picks it and leaves it in m_digger.
    FillCreator(c, 16, 12 + seed % 5, seed);
    Built b = Build(c);
    ASSERT_TRUE(b.floor);
    EXPECT_EQ(c.m_digger, ZQV_DiggerComplex);
    const auto faults = CheckCreatedFloor(c, *b.floor, *b.map);
    ASSERT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front();
    for (int i = 0; i < c.m_width * c.m_height; ++i) {
      const int tint = LayOf(*b.floor, i)->GetTint();
      ASSERT_TRUE(tint >= 1 && tint <= 7) << "cell " << i;
      // Tints 2 to 7 follow from the cell's number: number 13 gives 13 % 6 + 2 = 3. Tint 1 is
      // accepted without looking at the number.
      if (tint > 1) {
        ASSERT_EQ(tint, LayOf(*b.floor, i)->m_number % 6 + 2);
      }
    }
  }
}

TEST(FloorCreationSweepTest, GroundHintsOfComplexFloorsCarryTintsOnly) {
  theRandom.SetSeed(77);
  ZQV_FloorCreator c;
    FillCreator(c, 16, 16, 1);
  Built b = Build(c);
  ASSERT_TRUE(b.floor);
  int groundHints = 0;
  for (int i = 0; i < 256; ++i) {
    const ZQV_Hint* hint = LayOf(*b.floor, i)->m_hint;
    if (!hint || hint->m_hintKind != ZQV_HintGround) continue;
    ++groundHints;
    const TRV_FieldFloor& map = *hint->m_smallMap;
    for (int j = 0; j < 5; ++j) {
      for (int k = 0; k < 5; ++k) {
        // The small map is a 5 x 5 window with the find at its middle, column 2 and row 2. For a
        // find at x = 1 the first column falls on X = -1, outside the floor, and must be empty.
        const int X = hint->m_x - 2 + k, Y = hint->m_y - 2 + j;
        const auto* lay = dynamic_cast<const TRV_DLay*>(map.GetBlock(k, j)->m_lay);
        if (!b.floor->IsInside(X, Y)) {
          EXPECT_EQ(map.GetBlock(k, j)->m_lay, nullptr);
          continue;
        }
        ASSERT_NE(lay, nullptr);
        // The tint sits in the top byte, so tint 3 reads 0x03000000. Comparing the whole word also
        // proves that the cell kind was not copied into the map.
        EXPECT_EQ(lay->m_kindWord, static_cast<DWORD>(LayOf(*b.floor, X + 16 * Y)->GetTint()) << 24);
        EXPECT_EQ(lay->m_items.GetSize(), 0);
        EXPECT_EQ(lay->m_hint, nullptr);
        EXPECT_EQ(lay->m_enemy, nullptr);
      }
    }
  }
  // Without this the test would pass on a floor that has no ground hint.
  EXPECT_GT(groundHints, 0);
}

TEST(FloorCreationSweepTest, PlaceMapsCopyTheEdgesAroundTheFind) {
  for (int seed = 0; seed < 20; ++seed) {
    theRandom.SetSeed(seed + 900);
    ZQV_FloorCreator c;
    FillCreator(c, 5 + seed % 8, 5 + seed % 6, seed);
    Built b = Build(c);
    const TRV_FieldFloor& f = *b.floor;
    for (int i = 0; i < f.m_width * f.m_height; ++i) {
      const ZQV_Hint* hint = LayOf(f, i)->m_hint;
      if (!hint || hint->m_hintKind != ZQV_HintPlace) continue;
      const TRV_FieldFloor& map = *hint->m_smallMap;
      for (int j = 0; j < map.m_height; ++j) {
        for (int k = 0; k < map.m_width; ++k) {
          const int X = hint->m_x - map.m_width / 2 + k, Y = hint->m_y - map.m_height / 2 + j;
          const TRV_Block* cell = map.GetBlock(k, j);
          EXPECT_EQ(cell->m_lay, nullptr);
          const TRV_Block* source = X >= 0 && Y >= 0 ? f.GetBlock(X, Y) : nullptr;
          // A cell holds only its north and west edges, so the floor's southern border is kept as
          // north edges one row past the last. Y may therefore equal the height here, and X the
          // width for west edges below.
          const bool north = source && X < f.m_width && Y <= f.m_height && source->m_north;
          const bool west = source && Y < f.m_height && X <= f.m_width && source->m_west;
          // Presence is asserted before the edges are compared, because the lines below
          // dereference both.
          ASSERT_EQ(cell->m_north != nullptr, north) << "seed " << seed << " window " << k << "," << j;
          ASSERT_EQ(cell->m_west != nullptr, west) << "seed " << seed << " window " << k << "," << j;
          if (north) {
            EXPECT_NE(cell->m_north, source->m_north) << "a copy, not the floor's own edge";
            EXPECT_EQ(cell->m_north->GetRuntimeClass(), source->m_north->GetRuntimeClass());
          }
          if (west) {
            EXPECT_EQ(cell->m_west->GetRuntimeClass(), source->m_west->GetRuntimeClass());
          }
        }
      }
    }
  }
}

TEST(FloorCreationSweepTest, PreviousRefinerBecomesTheWayDown) {
  for (int seed = 0; seed < 40; ++seed) {
    theRandom.SetSeed(seed + 3000);
    ZQV_FloorCreator first;
    FillCreator(first, 5 + seed % 8, 5 + (seed / 8) % 8, seed);
    Built a = Build(first);
    ASSERT_TRUE(a.floor);
    ZQV_FloorCreator next;
    FillCreator(next, 5 + (seed * 3) % 8, 5 + (seed * 5) % 8, seed + 1);
    next.m_floorNumber = first.m_floorNumber + 1;
    // When seed + 1 is divisible by 4, FillCreator has pinned the start to a corner. It must be
    // unset again for the previous goal to become the new start.
    next.m_startX = next.m_startY = -1;
    Built b = Build(next, a.floor.get());
    ASSERT_TRUE(b.floor);
    const auto faults = CheckCreatedFloor(next, *b.floor, *b.map);
    ASSERT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front();
    // Creating the second floor changes the first one, so the old floor is inspected only now, at
    // the goal its own creator recorded.
    const TRV_DLay* old = LayOf(*a.floor, first.m_goalX + a.floor->m_width * first.m_goalY);
    EXPECT_EQ(old->GetCellKind(), CellDownStairs) << "seed " << seed;
    EXPECT_EQ(game_test::CountCells(*a.floor, CellRefiner), 0);
    // The two floors differ in size: seed 3 makes 8 x 5 and then 6 x 12. A goal at x = 7 would lie
    // outside the second, so no start is expected of it.
    if (b.floor->IsInside(first.m_goalX, first.m_goalY)) {
      EXPECT_EQ(next.m_startX, first.m_goalX) << "seed " << seed;
      EXPECT_EQ(next.m_startY, first.m_goalY) << "seed " << seed;
    }
  }
}

TEST(FloorCreationSweepTest, FloorsBelowTheGameSizesStillHoldTogether) {
  for (int w = 1; w <= 4; ++w) {
    for (int h = 1; h <= 4; ++h) {
      if (w * h < 2) continue;
      for (int seed = 0; seed < 10; ++seed) {
        theRandom.SetSeed(seed + 100 * w + h);
        ZQV_FloorCreator c;
        FillCreator(c, w, h, seed);
        c.m_returnPoint = 0;  // the smallest have no plain cell to spare
        Built b = Build(c);
        ASSERT_TRUE(b.floor && b.map) << w << "x" << h;
        const auto faults = CheckCreatedFloor(c, *b.floor, *b.map);
        ASSERT_TRUE(faults.empty()) << w << "x" << h << " seed " << seed << " digger " << c.m_digger << ": "
                                    << faults.front();
      }
    }
  }
}

}  // namespace
