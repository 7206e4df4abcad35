// The candidate rules of the maze choice: count, derivation, danger, price, labels and list line.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "frontend/dialogs/MazeCandidate.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Item.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// The C run-time generator written out: state * 214013 + 2531011, draws (state >> 16) & 0x7FFF.
struct Lcg {
  // Unsigned, so the multiplication and addition wrap modulo 2 to the 32nd; a signed state would
  // overflow, which is undefined.
  unsigned state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// The rows add up from a base of 4. Depth 70 with fame 30000 gives 4 + 3 (first ten floors) + 5
// (tens past 10) + 3 (thousands) + 5 (five-thousands) = 20. A total below 4 is raised to 4: depth
// 0 with fame -1000 would come to 3.
TEST(MazeCandidateCountTest, GrowsWithDepthAndFameUpToTwenty) {
  struct Row {
    int deepest, fame, count;
    const char* what;
  } rows[] = {
      {0, 0, 4, "the first refiner"},
      {9, 0, 7, "a third of the depth below 10"},
      {10, 0, 7, "seven from depth 10"},
      {19, 0, 7, "nothing more below 20"},
      {20, 0, 8, "a tenth of the depth past 10 from 20"},
      {60, 0, 12, "the last step of the depth"},
      {61, 0, 12, "five past 60"},
      {30, 3500, 12, "fame above 3000 gives 3"},
      {3, 2999, 7, "fame in thousands up to 3000"},
      {0, 5000, 8, "fame from 5000 adds its five-thousands"},
      {0, 25000, 12, "up to 25000"},
      {70, 30000, 20, "every term at its largest"},
      {500, 1000000, 20, "cut to 20"},
      {-1, 0, 4, "no floor yet"},
      {9, -1000, 6, "a negative fame takes candidates away"},
      {0, -1000, 4, "but never the free beginner floor"},
      {0, INT_MIN, 4, "however low the fame"},
  };
  for (const Row& row : rows) EXPECT_EQ(MazeCandidateCount(row.deepest, row.fame), row.count) << row.what;
}

// A previous maze whose digger, start, goal and m_extra hold recognisable values, so a test can
// tell a candidate that copied them from one that started afresh. The default floor number 6 is
// why candidates are expected on floor 7.
struct LastMaze : ZQV_FloorCreator {
  LastMaze(int side, int density, int enemyClass, int floorNumber = 6) {
    m_width = m_height = side;
    m_enemyDensity = density;
    m_enemyClass = enemyClass;
    m_floorNumber = floorNumber;
    m_digger = ZQV_DiggerWarehouse;
    m_startX = m_startY = 1;
    m_goalX = m_goalY = 2;
    m_extra = 7;
  }
};

TEST(DeriveMazeCandidateTest, TheFirstIsANotchHarder) {
  // The table shows one step of difficulty. A density below 2 rises by one; from 2 on the class
  // rises instead and the density falls back to 1, so 3/3 becomes 1/4. Once the class is 4 only
  // the density can rise, and 4/4 stays as it is.
  struct Row {
    int density, enemyClass, density2, class2;
  } rows[] = {{0, 0, 1, 0}, {1, 2, 2, 2}, {2, 0, 1, 1}, {3, 3, 1, 4}, {2, 4, 3, 4}, {4, 4, 4, 4}};
  for (const Row& row : rows) {
    for (int side : {5, 12, 16}) {
      // Seeding makes the width draw repeatable. For side 5 the test still accepts both 7 and 8,
      // so it does not depend on which one this seed yields.
      theRandom.SetSeed(side);
      ZQV_FloorCreator c;
      DeriveMazeCandidate(0, LastMaze(side, row.density, row.enemyClass), 0, c);
      EXPECT_EQ(c.m_enemyDensity, row.density2) << row.density << "/" << row.enemyClass;
      EXPECT_EQ(c.m_enemyClass, row.class2) << row.density << "/" << row.enemyClass;
      EXPECT_EQ(c.m_variety, 1);
      if (side == 5) {
        EXPECT_TRUE(c.m_width == 7 || c.m_width == 8) << c.m_width;
      } else {
        EXPECT_EQ(c.m_width, 12) << "14 or more, cut to 12";
      }
      EXPECT_EQ(c.m_height, c.m_width);
      EXPECT_EQ(c.m_digger, ZQV_DiggerWarehouse) << "copied from the last maze";
      EXPECT_EQ(c.m_extra, 7);
    }
  }
}

// Properties every seed must keep, candidate by candidate, as the dialog derives them.
TEST(DeriveMazeCandidateTest, EveryKindKeepsItsBoundsOverManySeeds) {
  // The width ranges are written before the cut to MaxCandidateSide, so a row may hold values no
  // candidate can have; the checks cut both ends themselves.
  struct Row {
    int side, density, enemyClass, fame;
    int sameLow, sameHigh;      // candidate 1's width before the cut
    int easierLow, easierHigh;  // candidate 2's width
    int randomHigh;             // candidate 4 and later, before the cut
  } rows[] = {
      {5, 0, 0, 0, 5, 6, 5, 5, 7},           // limit 8
      {6, 2, 3, 0, 5, 7, 6, 6, 8},           // candidate 2 keeps a width below 7
      {10, 3, 0, 0, 9, 11, 7, 8, 12},        // limit 13
      {12, 4, 4, 30000, 11, 13, 9, 10, 15},  // limit 15
      {16, 1, 2, 50000, 15, 16, 13, 14, 15},
  };
  for (const Row& row : rows) {
    const LastMaze last(row.side, row.density, row.enemyClass);
    for (int seed = 1; seed <= 60; ++seed) {
      // The generator is seeded once per seed, not once per candidate, so candidate i starts from
      // the state its predecessors left. To reproduce a failure, derive the candidates from 0 up
      // to i in order.
      theRandom.SetSeed(seed);
      for (int i = 0; i < MaxMazeCandidates; ++i) {
        ZQV_FloorCreator c;
        DeriveMazeCandidate(i, last, row.fame, c);
        SCOPED_TRACE(testing::Message() << "side " << row.side << " seed " << seed << " candidate " << i);
        EXPECT_EQ(c.m_floorNumber, 7);
        EXPECT_LE(c.m_width, MaxCandidateSide);
        EXPECT_EQ(c.m_height, c.m_width);
        EXPECT_TRUE(c.m_enemyDensity >= 0 && c.m_enemyDensity <= 4);
        EXPECT_TRUE(c.m_enemyClass >= 0 && c.m_enemyClass <= 4);
        // Without monsters the return point depends on the candidate: the beginner floor has 1 and
        // the random ones 0, which the branches below check.
        if (c.m_enemyDensity > 0) {
          EXPECT_TRUE(c.m_returnPoint == 0 || c.m_returnPoint == 1);
        }
        if (i == 1) {
          // Cutting both bounds keeps the range valid for large sides. When low and high both lie
          // above the maximum, the two checks together demand exactly MaxCandidateSide.
          EXPECT_GE(c.m_width, std::min(row.sameLow, MaxCandidateSide));
          EXPECT_LE(c.m_width, std::min(row.sameHigh, MaxCandidateSide));
        } else if (i == 2) {
          EXPECT_GE(c.m_width, std::min(row.easierLow, MaxCandidateSide));
          EXPECT_LE(c.m_width, std::min(row.easierHigh, MaxCandidateSide));
          EXPECT_TRUE(c.m_enemyDensity == 1 || c.m_enemyDensity == 2);
          // One class easier than the last maze but never negative: 4 becomes 3, and 0 stays 0.
          EXPECT_EQ(c.m_enemyClass, std::max(row.enemyClass - 1, 0));
        } else if (i == BeginnerCandidate) {
          // The beginner floor is fixed whatever the seed or the last maze: 5 cells wide, running
          // from corner (0, 0) to corner (4, 4) without monsters.
          EXPECT_EQ(c.m_width, 5);
          EXPECT_EQ(c.m_startX, 0);
          EXPECT_EQ(c.m_startY, 0);
          EXPECT_EQ(c.m_goalX, 4);
          EXPECT_EQ(c.m_goalY, 4);
          EXPECT_EQ(c.m_returnPoint, 1);
          EXPECT_EQ(c.m_variety, 0);
          EXPECT_EQ(c.m_enemyDensity, 0);
          EXPECT_EQ(c.m_extra, 0) << "nothing of the last maze";
        } else if (i >= 4) {
          EXPECT_GE(c.m_width, 5);
          EXPECT_LE(c.m_width, std::min(row.randomHigh, MaxCandidateSide));
          EXPECT_EQ(c.m_variety, 1);
          EXPECT_EQ(c.m_startX, -1) << "start and goal are left to the floor creator";
          EXPECT_EQ(c.m_digger, 0);
          if (c.m_enemyDensity == 0) {
            EXPECT_EQ(c.m_returnPoint, 0);
          }
        }
      }
    }
  }
}

// The draws of a random candidate, taken in the order width, density, class, return point.
TEST(DeriveMazeCandidateTest, ARandomCandidateDrawsInItsFixedOrder) {
  // Seed 3 draws 48, 7196, 9294 and 9091. That gives width 5 + 48 % 7 = 11, density 1, class 4,
  // and return point 0 because the last draw is odd.
  for (int seed : {3, 77, 4096}) {
    Lcg reference{static_cast<unsigned>(seed)};
    std::vector<int> draws;
    for (int k = 0; k < 4; ++k) draws.push_back(reference.Next());
    theRandom.SetSeed(seed);
    ZQV_FloorCreator c;
    // The limit 12 leaves 12 - 5 = 7 possible widths, 5 to 11, so the cut to 12 does not come into
    // play here.
    DeriveMazeCandidate(4, LastMaze(9, 0, 0), 6000, c);  // limit max(12, 7, 8) = 12
    EXPECT_EQ(c.m_width, std::min(5 + draws[0] % 7, 12)) << seed;
    EXPECT_EQ(c.m_enemyDensity, draws[1] % 5) << seed;
    EXPECT_EQ(c.m_enemyClass, draws[2] % 5) << seed;
    EXPECT_EQ(c.m_returnPoint, c.m_enemyDensity > 0 ? (draws[3] % 2 == 0 ? 1 : 0) : 0) << seed;
    // A candidate without monsters has no return point and must not draw for one; an extra draw
    // would shift the candidates derived after it.
    const int used = c.m_enemyDensity > 0 ? 4 : 3;
    // The reference starts over and skips just the draws that should have been used. The next
    // numbers then agree only if the derivation left the generator at that position.
    reference = Lcg{static_cast<unsigned>(seed)};
    for (int k = 0; k < used; ++k) reference.Next();
    EXPECT_EQ(theRandom.Next(), reference.Next()) << "no further draw, seed " << seed;
  }
}

// Side and floor number are both the largest int, so adding even 1 passes the range. The floor
// number must wrap to the smallest int, while the width must still end within its bounds.
TEST(DeriveMazeCandidateTest, ALastMazeOfTheLargestSidesDoesNotOverflow) {
  const LastMaze last(0x7FFFFFFF, 1, 1, 0x7FFFFFFF);
  for (int i : {1, 4}) {
    theRandom.SetSeed(5);
    ZQV_FloorCreator c;
    DeriveMazeCandidate(i, last, 0, c);
    EXPECT_EQ(c.m_floorNumber, static_cast<int>(0x80000000u)) << "wraps";
    EXPECT_TRUE(c.m_width >= 5 && c.m_width <= MaxCandidateSide) << i;
  }
}

// Sets the fields the rating rows vary and keeps the others constant. The values are passed by
// position, so a change in the field order of ZQV_MonsterKind must be followed here.
ZQV_MonsterKind Kind(int hp, int period, int actions, int melee, int evasion, int defence, int ranged, int reach,
                     int move, int passage) {
  return ZQV_MonsterKind{"試験", 0, 0, hp, period, actions, melee, evasion, defence, ranged, 0, reach, 50, nullptr,
                         3, 0, 0, move, passage};
}

// Neighbouring rows differ in little, to show what tips the rating. The same mild monster rates 20
// lying in wait but 15 wandering, and a hunter with 3 hit points goes from 10 to 30 when it acts
// three times instead of once.
TEST(MonsterDangerRatingTest, RatesBySeverityAndLurking) {
  struct Row {
    ZQV_MonsterKind kind;
    int rating;
    const char* what;
  } rows[] = {
      {Kind(8, 3, 1, 5, 0, 0, 0, 1, 0, 0), 40, "strong: many hit points and a hard blow"},
      {Kind(3, 2, 3, 1, 0, 0, 0, 1, ZQV_MoveHunt, 0), 30, "quick and hunting"},
      {Kind(3, 2, 1, 1, 0, 1, 0, 1, ZQV_MoveAmbush, 0), 30, "tough and lying in wait"},
      {Kind(3, 2, 1, 5, 0, 0, 0, 2, ZQV_MoveWander, 0), 25, "hard-hitting, only wandering"},
      {Kind(1, 2, 1, 1, 0, 0, 0, 1, ZQV_MoveAmbush, 0), 20, "mild and lying in wait"},
      {Kind(1, 2, 1, 1, 0, 0, 0, 1, ZQV_MoveWander | ZQV_MoveHuntWhenProvoked, 0), 15, "mild, wandering"},
      {Kind(3, 2, 1, 4, 0, 0, 0, 1, ZQV_MoveHunt, 0), 10, "none of the above"},
  };
  for (const Row& row : rows) EXPECT_EQ(MonsterDangerRating(row.kind), row.rating) << row.what;
}

// A floor built by hand: every cell holds an empty TRV_DLay.
class HandFloor {
 public:
  HandFloor(int w, int h) {
    m_floor.SetSize(w, h, -3);
    for (int i = 0; i < w * h; ++i) m_floor.m_cells[i].m_lay = new TRV_DLay;
  }
  // The cast holds because the constructor gave each cell a TRV_DLay. The index is the flat one of
  // m_cells and is not checked.
  TRV_DLay& Cell(int i) { return *static_cast<TRV_DLay*>(m_floor.m_cells[i].m_lay); }
  // Hands back the same pointer, so a test can work out the expected price or name from the item
  // itself instead of repeating table values.
  ZQV_Item* Bury(int cell, ZQV_Item* item) {
    Cell(cell).m_items.Add(item);
    return item;
  }
  // The kind is an index into MonsterKindTable, which the price test relies on when it checks the
  // ratings of kinds 0 and 4.
  void Stand(int cell, int kind) {
    auto* enemy = new ZQV_Enemy;
    enemy->m_monsterKind = kind;
    Cell(cell).SetEnemy(enemy);
  }
  const TRV_FieldFloor& Floor() const { return m_floor; }

 private:
  TRV_FieldFloor m_floor;
};

struct Params : ZQV_FloorCreator {
  Params(int variety, int density, int enemyClass, int returnPoint = 0) {
    m_variety = variety;
    m_enemyDensity = density;
    m_enemyClass = enemyClass;
    m_returnPoint = returnPoint;
  }
};

TEST(MazeCandidatePriceTest, TreasureAtFullValueOtherFindsAtHalfLessDangerPlusReturnPoints) {
  HandFloor f(3, 3);
  const ZQV_Item* jewel = f.Bury(0, new ZQV_Item(ZQV_ItemJewel, 8));
  f.Bury(0, new ZQV_Item(ZQV_ItemJewel, 8))->m_count = 5;  // a count does not multiply the value
  const ZQV_Item* antique = f.Bury(4, new ZQV_Item(ZQV_ItemAntique, 2));
  const ZQV_Item* weapon = f.Bury(5, new ZQV_Item(ZQV_ItemWeapon, 2));
  const ZQV_Item* bow = f.Bury(5, new ZQV_Item(ZQV_ItemBow, 1));
  f.Cell(8).SetCellKind(CellReturnPoint);
  f.Cell(2).SetCellKind(CellReturnPoint);
  ASSERT_GT(weapon->GetValue(), 0);
  ASSERT_GT(bow->GetValue(), 0);
  // Each find is halved on its own, and the division drops the remainder: values 5 and 3 give 2 +
  // 1 = 3, not 4.
  const LONGLONG value = 2LL * jewel->GetValue() + antique->GetValue() + weapon->GetValue() / 2 + bow->GetValue() / 2;

  // The finds count at 60 percent. The two return points add 1000 together, after the percentage,
  // so neither it nor the danger reduces them.
  const LONGLONG peaceful = value * 60 / 100 + 1000;
  EXPECT_EQ(MazeCandidatePrice(4, Params(1, 0, 0), f.Floor()), peaceful);
  // The tenth is rounded down before it is taken off, which is not the same as multiplying by 9 /
  // 10: 1005 gives 1005 - 100 = 905, not 904. It is taken from the whole price, return points
  // included.
  EXPECT_EQ(MazeCandidatePrice(1, Params(1, 0, 0), f.Floor()), peaceful - peaceful / 10) << "0 to 2 are cheaper";
  EXPECT_EQ(MazeCandidatePrice(BeginnerCandidate, Params(0, 0, 0), f.Floor()), 0) << "variety 0 is free";

  f.Stand(1, 0);  // むひょ太郎: mild, wandering: 15
  f.Stand(3, 4);  // ゴースト: strong: 40
  // These checks pin the table entries, so a changed monster fails here and not as a puzzling
  // difference in the price.
  ASSERT_EQ(MonsterDangerRating(MonsterKindTable[0]), 15);
  ASSERT_EQ(MonsterDangerRating(MonsterKindTable[4]), 40);
  const LONGLONG base = value * 60 / 100;
  // With a base of 1000 the danger takes off 270; an unrounded mean of 27.5 would take off 275.
  const LONGLONG dangerous = base - base * 27 / 100 + 1000;  // the mean 55 / 2 taken as 27 first
  EXPECT_EQ(MazeCandidatePrice(5, Params(1, 1, 1), f.Floor()), dangerous);
  EXPECT_EQ(MazeCandidatePrice(0, Params(1, 1, 1), f.Floor()), dangerous - dangerous / 10);
}

// The parameters promise monsters but none stands on the floor, so the mean danger has nothing to
// divide by and the price must still come out as 0.
TEST(MazeCandidatePriceTest, AnEmptyFloorCostsNothing) {
  HandFloor f(2, 2);
  EXPECT_EQ(MazeCandidatePrice(6, Params(1, 2, 2), f.Floor()), 0);
  TRV_FieldFloor none;
  EXPECT_EQ(MazeCandidatePrice(6, Params(1, 2, 2), none), 0) << "a floor without cells";
}

// The rows sit on both sides of the limits 64/65 and 225/226. No monsters means the lowest
// difficulty even with class 4, yet above 225 cells the size alone gives the highest. The two
// blanks after the last size label are part of the expected text.
TEST(MazeLabelsTest, SizeByCellsAndDifficultyByMonsters) {
  struct Row {
    int cells, density, enemyClass;
    const char *size, *difficulty;
  } rows[] = {
      {25, 0, 4, "小規模", "入門"}, {64, 1, 1, "小規模", "初級"}, {65, 3, 0, "中規模", "初級"},
      {121, 2, 2, "中規模", "中級"}, {144, 4, 3, "大規模", "中級"}, {225, 1, 4, "大規模", "上級"},
      {226, 0, 0, "巨大  ", "上級"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(MazeSizeLabel(row.cells), row.size) << row.cells;
    EXPECT_EQ(MazeDifficultyLabel(Params(1, row.density, row.enemyClass), row.cells), row.difficulty) << row.cells;
  }
}

TEST(MazeCandidateLineTest, NamesTheSecondJewelTheMarksAndACommonMonster) {
  HandFloor f(4, 4);
  // Plain jewels in cell order シルバー, ルビー, ゴールド: the second after sorting is ゴールド.
  f.Bury(0, new ZQV_Item(ZQV_ItemJewel, 0));
  f.Bury(3, new ZQV_Item(ZQV_ItemJewel, 14));
  const ZQV_Item* gold = f.Bury(7, new ZQV_Item(ZQV_ItemJewel, 8));
  // The ring and the necklace are jewels too but get marks of their own and do not count as plain
  // ones. The necklace mark comes first in the line although the ring is buried first, so the
  // marks have a fixed order.
  f.Bury(8, new ZQV_Item(ZQV_ItemJewel, 17, MakeGrade(ZQV_FormRing, 0)));
  f.Bury(9, new ZQV_Item(ZQV_ItemJewel, 17, MakeGrade(ZQV_FormNecklace, 0)));
  f.Bury(10, new ZQV_Item(ZQV_ItemAntique, 1));
  for (int cell : {1, 2, 4, 5, 6}) f.Stand(cell, 3);
  for (int cell : {11, 12, 13, 14, 15}) f.Stand(cell, 1);
  // Variety 0 makes the price $0, which keeps the expected text free of item values. The return
  // mark comes from the parameters, since no cell here is a return point.
  EXPECT_EQ(MazeCandidateLine(BeginnerCandidate, Params(0, 2, 2, 1), f.Floor()),
            CString(" 4. 小規模 中級           $0 帰還 ") + gold->GetName() + " 骨董品 首飾り 指輪 アゴーン")
      << "equal counts name the lower kind";
}

TEST(MazeCandidateLineTest, FewJewelsOrMonstersAreNotNamed) {
  HandFloor f(4, 4);
  f.Bury(0, new ZQV_Item(ZQV_ItemJewel, 0));
  f.Bury(3, new ZQV_Item(ZQV_ItemJewel, 14));
  // The third jewel is a ring, so only two plain ones remain and none is named. Likewise four
  // monsters of one kind are too few, where five were enough in the test above.
  f.Bury(5, new ZQV_Item(ZQV_ItemJewel, 9, MakeGrade(ZQV_FormRing, 1)));
  for (int cell : {1, 2, 4, 6}) f.Stand(cell, 3);
  EXPECT_EQ(MazeCandidateLine(10, Params(0, 1, 0), f.Floor()), "11. 小規模 初級           $0 指輪");
}

}  // namespace
