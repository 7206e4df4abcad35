// Tests of ZQV_Enemy's movement on small hand-built floors, and swept over created floors.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "FloorChecks.h"
#include "TRVLib/object/TRV_Random.h"

namespace {

using game_test::LayOf;

// Rows of MonsterKindTable used below.
constexpr int kWanderer = 2;      // wanders, passes nothing, territory 3
constexpr int kDoorWanderer = 0;  // wanders, passes doors, territory 3
constexpr int kHunter = 1;        // hunts, passes nothing, territory 3
constexpr int kGhost = 4;         // hunts, passes walls, territory 3
constexpr int kFarHunter = 19;    // hunts, passes nothing, territory 4
constexpr int kProvokable = 7;    // wanders, hunts once provoked, territory 2
constexpr int kAmbusher = 26;     // ambushes, passes doors, territory 2, fights with blows

TRV_GridPos Pos(int x, int y, TRV_Heading heading = HeadingNone) {
  TRV_GridPos pos;
  pos.Set(x, y, heading);
  return pos;
}

// The first draws of theRandom after that seed.
std::vector<int> DrawsOf(int seed, int n) {
  // Reseeds the shared generator and leaves it n draws on, so a caller that needs the start of the
  // sequence must seed again.
  theRandom.SetSeed(seed);
  std::vector<int> draws;
  for (int i = 0; i < n; ++i) draws.push_back(theRandom.Next());
  return draws;
}

// Seeds theRandom so that its next draws have these parities; returns the seed.
int SeedForParities(const std::vector<int>& parities) {
  // Tries seeds upward from 1 until one fits, with no upper limit, so the lists are kept short. An
  // empty list accepts seed 1 at once.
  for (int seed = 1;; ++seed) {
    const std::vector<int> draws = DrawsOf(seed, static_cast<int>(parities.size()));
    bool fits = true;
    for (std::size_t i = 0; i < parities.size(); ++i) fits = fits && draws[i] % 2 == parities[i];
    if (fits) {
      // DrawsOf has used up the draws that were just checked; seeding again puts them back in
      // front of the code under test.
      theRandom.SetSeed(seed);
      return seed;
    }
  }
}

// How many values were drawn since theRandom was seeded with seed (at most 8).
int DrawsSince(int seed) {
  // Takes one more value and finds its place in the seed's sequence. After two draws, next equals
  // draws[2], so the answer is 2; after more than eight it is -1. An equal value earlier in the
  // sequence would give too low a count. The generator ends up reseeded, so call it once per seed.
  const int next = theRandom.Next();
  const std::vector<int> draws = DrawsOf(seed, 9);
  for (int i = 0; i < 9; ++i) {
    if (draws[i] == next) return i;
  }
  return -1;
}

bool MarksClearOn(const TRV_FieldFloor& floor) {
  for (int i = 0; i < floor.m_width * floor.m_height; ++i) {
    // The path search marks the cells of the path it is trying with the sign bit, so a negative
    // mark means that one was left behind.
    if (LayOf(floor, i)->m_mark < 0) return false;
  }
  return true;
}

// A floor of open cells, each with an empty TRV_DLay, no seam walls.
class MoveFloor : public ::testing::Test {
 public:  // the case tables' set-up lambdas build on the floor
  void Make(int w, int h) {
    // Replaces the whole floor together with its contents, so monster pointers from before this
    // call must not be used any more.
    m_floor = std::make_unique<TRV_FieldFloor>();
    m_floor->SetSize(w, h, -1);
    for (int i = 0; i < w * h; ++i) m_floor->m_cells[i].m_lay = new TRV_DLay;
  }
  TRV_FieldFloor& Floor() { return *m_floor; }
  // Wraps the coordinates first, so a cell off the floor names the one on its opposite side.
  TRV_DLay* Lay(int x, int y) const { return LayOf(*m_floor, m_floor->WrapX(x) + m_floor->m_width * m_floor->WrapY(y)); }
  void Edge(int x, int y, TRV_Heading side, TRV_Threshold* edge) {
    TRV_Threshold** slot = m_floor->GetThresholdSlot(x, y, side);
    // Neighbouring cells share an edge, so the newest call decides for both of them. The old
    // object is deleted before the slot is overwritten, and a null edge opens the side.
    delete *slot;
    *slot = edge;
  }
  void Wall(int x, int y, TRV_Heading side) { Edge(x, y, side, new TRV_Wall); }
  void Door(int x, int y, TRV_Heading side) { Edge(x, y, side, new TRV_Door); }
  // Walls on every side of the cell but one.
  void Pocket(int x, int y, TRV_Heading open) {
    // HeadingNone equals none of the four sides, so passing it closes the cell completely. Doors
    // must be set after the pocket, as its walls replace whatever stood there.
    for (TRV_Heading side : game_test::kSides) {
      if (side != open) Wall(x, y, side);
    }
  }
  ZQV_Enemy* Put(int kind, int x, int y, TRV_Heading heading = HeadingNorth) {
    auto* enemy = new ZQV_Enemy;
    enemy->m_monsterKind = kind;
    enemy->m_position.Set(x, y, heading);
    // The cell and the monster's m_position must name the same place, because the step rules
    // measure the territory from m_position. The returned pointer lasts until the next Make.
    Lay(x, y)->SetEnemy(enemy);
    return enemy;
  }
  bool MarksClear() const { return MarksClearOn(*m_floor); }

  std::unique_ptr<TRV_FieldFloor> m_floor;
};

TEST_F(MoveFloor, StepRulesFollowEdgeKindAndPassage) {
  struct Case {
    // A function instead of a ready object, so the edge is built when its case runs and goes
    // straight to the floor that will delete it.
    std::function<TRV_Threshold*()> edge;  // on the side of (2, 2) stepped through
    TRV_Heading side;
    int kind;
    bool expected;
    const char* why;
  } cases[] = {
      {[] { return nullptr; }, HeadingNorth, kWanderer, true, "an open side lets anyone through"},
      {[] { return new TRV_Threshold; }, HeadingEast, kWanderer, true, "an open edge object too"},
      {[] { return new TRV_Wall; }, HeadingNorth, kWanderer, false, "a wall stops a plain walker"},
      {[] { return new TRV_Wall; }, HeadingNorth, kDoorWanderer, false, "a wall stops a door-passer"},
      {[] { return new TRV_Wall; }, HeadingWest, kGhost, true, "a wall-passer crosses walls"},
      {[] { return new TRV_Door; }, HeadingSouth, kWanderer, false, "a door stops a plain walker"},
      {[] { return new TRV_Door; }, HeadingSouth, kDoorWanderer, true, "a door-passer opens doors"},
      {[] { return new TRV_Door; }, HeadingNorth, kGhost, true, "a wall-passer passes doors too"},
      {[] { return new TRV_WallDoor; }, HeadingNorth, kDoorWanderer, false, "what shows a wall is a wall"},
      {[] { return new TRV_WallDoor; }, HeadingNorth, kGhost, true, "and a wall-passer crosses it"},
      {[] { return new TRV_OneAwayDoor; }, HeadingNorth, kDoorWanderer, true, "a one-way door its own way"},
      {[] { return new TRV_OneAwayDoor; }, HeadingSouth, kDoorWanderer, false, "a one-way door against its way"},
      {[] { return new TRV_OneAwayDoor; }, HeadingSouth, kGhost, true, "a wall-passer passes it either way"},
  };
  for (const auto& c : cases) {
    Make(5, 5);
    ZQV_Enemy* enemy = Put(c.kind, 2, 2);
    // A south side is the north edge of (2, 3). The one-way door keeps the same way in both cases,
    // so going south through it means going against it.
    Edge(2, 2, c.side, c.edge());
    EXPECT_EQ(enemy->CanStep(Floor(), Pos(2, 2, c.side)), c.expected) << c.why;
  }
}

TEST_F(MoveFloor, StepsStayInTheTerritoryAndOnTheFloor) {
  struct Case {
    int kind, mx, my;  // the monster
    TRV_GridPos from;
    std::function<void(MoveFloor&)> setup;
    bool expected;
    const char* why;
  } cases[] = {
      {kProvokable, 3, 3, Pos(3, 3, HeadingNorth), [](MoveFloor&) {}, true, "into an empty cell"},
      {kProvokable, 3, 3, Pos(3, 3, HeadingNorth), [](MoveFloor& f) { f.Put(kWanderer, 3, 2); }, false,
       "never into another monster's cell"},
      {kProvokable, 3, 3, Pos(3, 3, HeadingEast), [](MoveFloor& f) { f.Lay(4, 3)->m_mark = INT_MIN; }, false,
       "never into a cell on the path being tried"},
      {kProvokable, 3, 3, Pos(3, 3, HeadingEast),
       [](MoveFloor& f) { f.Lay(4, 3)->m_mark = LayMarkDug | LayMarkMainRoad | LayMarkVisited; }, true,
       "the diggers' marks are no obstacle"},
      {kProvokable, 3, 3, Pos(4, 3, HeadingEast), [](MoveFloor&) {}, true, "to the territory's edge"},
      {kProvokable, 3, 3, Pos(5, 3, HeadingEast), [](MoveFloor&) {}, false, "the territory is around the monster"},
      {kProvokable, 3, 3, Pos(3, 1, HeadingNorth), [](MoveFloor&) {}, false, "north out of the territory"},
      {kGhost, 0, 3, Pos(0, 3, HeadingWest), [](MoveFloor&) {}, false, "never off the west edge, which wraps"},
      {kGhost, 6, 0, Pos(6, 0, HeadingNorth), [](MoveFloor&) {}, false, "never off the north edge"},
      {kGhost, 6, 0, Pos(6, 0, HeadingEast), [](MoveFloor&) {}, false, "never off the east edge"},
      {kGhost, 3, 6, Pos(3, 6, HeadingSouth), [](MoveFloor&) {}, false, "never off the south edge"},
      {kGhost, 3, 3, Pos(3, 3, HeadingNone), [](MoveFloor&) {}, false, "no heading, no step"},
  };
  for (const auto& c : cases) {
    Make(7, 7);
    // The monster and the cell asked about are set separately, since the territory is counted from
    // the monster. With territory 2 around (3, 3), stepping from (4, 3) to (5, 3) is allowed, but
    // from (5, 3) to (6, 3) is not, although both are single steps.
    ZQV_Enemy* enemy = Put(c.kind, c.mx, c.my);
    c.setup(*this);
    EXPECT_EQ(enemy->CanStep(Floor(), c.from), c.expected) << c.why;
  }
}

TEST_F(MoveFloor, OpenDirectionsAreRelativeToTheHeading) {
  Make(5, 5);
  ZQV_Enemy* enemy = Put(kWanderer, 2, 2, HeadingEast);
  Wall(2, 2, HeadingWest);
  Wall(2, 2, HeadingNorth);
  // None of the results starts as HeadingNone, so the checks prove that closed directions are
  // written too and not just left alone.
  TRV_Heading ahead = -1, back = -1, left = -1, right = -1;
  // Facing east, back is west, left is north and right is south, which is why the walls to the
  // west and north close back and left.
  EXPECT_TRUE(enemy->GetOpenDirections(Floor(), enemy->m_position, ahead, back, left, right));
  EXPECT_EQ(ahead, HeadingEast);
  EXPECT_EQ(back, HeadingNone) << "west is walled";
  EXPECT_EQ(left, HeadingNone) << "north is walled";
  EXPECT_EQ(right, HeadingSouth);

  Wall(2, 2, HeadingEast);
  Wall(2, 2, HeadingSouth);
  EXPECT_FALSE(enemy->GetOpenDirections(Floor(), enemy->m_position, ahead, back, left, right));
  // HeadingNone is 0, so the four values or-ed together are 0 only if every direction came back
  // closed.
  EXPECT_EQ(ahead | back | left | right, 0);
}

// The monster faces north at (2, 2). A pocket open toward it can be entered but leads nowhere, so
// that direction is really tried and fails before the next one has its turn.
TEST_F(MoveFloor, PathSearchTriesDirectionsInItsOrder) {
  struct Pocketed {
    int x, y;
    TRV_Heading open;
  };
  struct Case {
    int tx, ty;
    std::vector<Pocketed> pockets;
    TRV_Heading expected;
    const char* why;
  } cases[] = {
      {2, 0, {}, HeadingNorth, "straight ahead"},
      {1, 0, {{2, 1, HeadingSouth}}, HeadingWest, "ahead fails; left is also toward, so left next"},
      {2, 0, {{2, 1, HeadingSouth}}, HeadingEast, "ahead fails; left is not toward, so right before left"},
      {2, 0, {{2, 1, HeadingSouth}, {3, 2, HeadingWest}}, HeadingWest, "ahead and right fail: left"},
      {0, 2, {{1, 2, HeadingEast}}, HeadingSouth, "left toward fails: back before right"},
      {4, 2, {{3, 2, HeadingWest}}, HeadingSouth, "right toward fails: back before left"},
      {2, 4, {{2, 3, HeadingNorth}}, HeadingEast, "back toward fails: right before left"},
      {4, 0, {}, HeadingNorth, "ahead and right both toward: ahead"},
      {3, 3, {}, HeadingEast, "right and back both toward: right"},
  };
  for (const auto& c : cases) {
    Make(5, 5);
    ZQV_Enemy* enemy = Put(kHunter, 2, 2, HeadingNorth);
    for (const Pocketed& p : c.pockets) Pocket(p.x, p.y, p.open);
    // FindPath answers with the heading of the first step only, so the order of its tries can be
    // read from that one value.
    EXPECT_EQ(enemy->FindPath(Floor(), Pos(c.tx, c.ty), enemy->m_position), c.expected) << c.why;
    // The marks must be gone after a failed search as well as a successful one, because CanStep
    // refuses marked cells and a leftover would block later moves.
    EXPECT_TRUE(MarksClear()) << c.why;
  }
}

// In the ordering test a pocket in the north still led to a try eastward. Here the wall keeps the
// one step toward the target from being taken at all, and then the sideways steps are not offered
// either.
TEST_F(MoveFloor, PathSearchOffersNoStepAwayFromThePlayer) {
  // The way round exists, but from (2, 2) only the walled north points toward (2, 0).
  Make(5, 5);
  ZQV_Enemy* enemy = Put(kHunter, 2, 2, HeadingNorth);
  Wall(2, 2, HeadingNorth);
  // A mark from another use, present before the search, so that clearing the whole field instead
  // of only the path bit would be noticed.
  Lay(2, 2)->m_mark = LayMarkDug;
  EXPECT_EQ(enemy->FindPath(Floor(), Pos(2, 0), enemy->m_position), HeadingNone);
  EXPECT_EQ(Lay(2, 2)->m_mark, LayMarkDug) << "the other mark bits are left alone";
  EXPECT_TRUE(MarksClear());
}

TEST_F(MoveFloor, PathSearchWrapsItsEndsButNeverItsSteps) {
  struct Case {
    TRV_GridPos target, current;
    TRV_Heading expected;
    const char* why;
  } cases[] = {
      {Pos(4, 2), Pos(0, 2, HeadingNorth), HeadingEast, "the long way, not across the seam"},
      {Pos(-1, 7), Pos(0, 2, HeadingNorth), HeadingEast, "a target off the floor is wrapped first"},
      {Pos(4, 2), Pos(5, -3, HeadingNorth), HeadingEast, "so is the starting cell"},
      {Pos(0, 2), Pos(0, 2, HeadingNorth), HeadingNone, "already there is no step"},
      {Pos(5, 7), Pos(0, 2, HeadingNorth), HeadingNone, "nor is a target that wraps onto the start"},
  };
  for (const auto& c : cases) {
    Make(5, 5);
    // Column 4 is four cells from column 0, so it takes territory 4 to reach it without crossing
    // the seam. In the table, (-1, 7) wraps to (4, 2), while (5, -3) and (5, 7) wrap to (0, 2).
    ZQV_Enemy* enemy = Put(kFarHunter, 0, 2);
    EXPECT_EQ(enemy->FindPath(Floor(), c.target, c.current), c.expected) << c.why;
    EXPECT_TRUE(MarksClear()) << c.why;
  }
}

TEST_F(MoveFloor, TheTerritoryBoundsThePathSearch) {
  // A wall between columns 2 and 3 with its only gap in the bottom row.
  struct Case {
    int my;
    TRV_Heading expected;
    const char* why;
  } cases[] = {
      {1, HeadingNone, "the gap lies three rows off: outside the territory"},
      {2, HeadingWest, "two rows off: around through it (east is tried first and fails)"},
  };
  for (const auto& c : cases) {
    Make(7, 5);
    // Rows 0 to 3 are walled, so the gap is in row 4. With territory 2, a monster in row 1 reaches
    // down to row 3 only, and one in row 2 reaches row 4.
    for (int y = 0; y < 4; ++y) Wall(3, y, HeadingWest);
    ZQV_Enemy* enemy = Put(kProvokable, 1, c.my);
    EXPECT_EQ(enemy->FindPath(Floor(), Pos(3, 1), enemy->m_position), c.expected) << c.why;
    EXPECT_TRUE(MarksClear()) << c.why;
  }
}

TEST_F(MoveFloor, PathSearchEndsWhereEveryPathFails) {
  // An open 12 x 12 floor with the player walled in: the search tries paths through the whole
  // territory of 9 x 9 cells before it can answer 0.
  Make(12, 12);
  for (TRV_Heading side : game_test::kSides) Wall(6, 6, side);
  // Territory 4 around (5, 5) spans columns and rows 1 to 9, so no side is cut short by the
  // floor's edge and the search has its full area to go through.
  ZQV_Enemy* enemy = Put(kFarHunter, 5, 5);
  EXPECT_EQ(enemy->FindPath(Floor(), Pos(6, 6), enemy->m_position), HeadingNone);
  EXPECT_TRUE(MarksClear());

  // The player reachable only through (1, 3), which is entered from its one toward side.
  Make(12, 12);
  for (int x = 0; x < 12; ++x) {
    if (x != 2) Wall(x, 4, HeadingNorth);
  }
  Wall(2, 3, HeadingNorth);
  Wall(3, 3, HeadingNorth);
  Wall(3, 3, HeadingEast);
  Wall(1, 3, HeadingWest);
  Wall(5, 3, HeadingWest);
  Wall(5, 3, HeadingEast);
  // The first monster went with the old floor, so the pointer is set anew. From row 6 the
  // territory reaches up to row 2, which keeps the way round within bounds.
  enemy = Put(kFarHunter, 5, 6);
  // A way does exist: (2, 4), (2, 3), (1, 3), (1, 2), along row 2 to (5, 2) and down to (5, 3). At
  // (1, 3), though, the only side toward the target is east, where the path came from, so the step
  // north is never offered and the answer is none.
  EXPECT_EQ(enemy->FindPath(Floor(), Pos(5, 3), enemy->m_position), HeadingNone);
  EXPECT_TRUE(MarksClear());
}

// The ambusher at (3, 3) of a 7 x 7 floor, territory 1 to 5 on both axes.
class AmbushFloor : public MoveFloor {
 protected:
  void SetUp() override {
    Make(7, 7);
    m_enemy = Put(kAmbusher, 3, 3);
    Pocket(3, 1, HeadingNone);  // closed on four sides
    // Replaces the south wall that Pocket has just set, so this has to come second. The cell stays
    // closed on all sides but can be entered by a monster that passes doors.
    Door(3, 1, HeadingSouth);
    Pocket(1, 3, HeadingEast);  // a dead end whose far edge is the door west of (3, 3)
    Door(3, 3, HeadingWest);
    Pocket(5, 3, HeadingWest);  // a dead end open beyond
  }
  ZQV_Enemy* m_enemy = nullptr;
};

TEST_F(AmbushFloor, GoalListsOfAFighterOfBlows) {
  struct Case {
    std::function<void(AmbushFloor&)> setup;
    int gx, gy;
    TRV_Heading step;
    const char* why;
  } cases[] = {
      {[](AmbushFloor&) {}, 3, 1, HeadingNorth, "a closed cell comes first"},
      {[](AmbushFloor& f) { f.Wall(3, 1, HeadingSouth); }, 1, 3, HeadingWest,
       "a closed cell with no way in is left out: the dead end"},
      {[](AmbushFloor& f) { f.Put(kWanderer, 3, 1); }, 1, 3, HeadingWest, "a cell held by a monster is left out"},
      {[](AmbushFloor& f) { f.Lay(3, 1)->SetCellKind(CellHint); }, 1, 3, HeadingWest, "so is a cell that is not plain"},
      {[](AmbushFloor& f) {
         f.Wall(3, 1, HeadingSouth);
         // With the closed cell sealed and this door gone, the dead end at (1, 3) is open beyond
         // as well, so no cell is left for the goal list.
         f.Edge(3, 3, HeadingWest, nullptr);
       },
       -1, -1, HeadingNone, "a dead end open beyond suits no fighter: no goal"},
  };
  for (const auto& c : cases) {
    // Every case needs a fresh floor and a monster without a goal. Calling SetUp again gives both,
    // as Make drops the old floor and m_enemy is set to the new monster.
    SetUp();
    c.setup(*this);
    TRV_GridPos result;
    // The return value says whether a step was found. The player at (0, 0) is outside the
    // territory of 1 to 5, so he plays no part in the choice.
    EXPECT_EQ(m_enemy->StepToward(result, Floor(), Pos(0, 0)), c.step != HeadingNone) << c.why;
    EXPECT_EQ(m_enemy->m_ambushGoal.m_x, c.gx) << c.why;
    EXPECT_EQ(m_enemy->m_ambushGoal.m_y, c.gy) << c.why;
    EXPECT_EQ(m_enemy->m_ambushGoal.m_heading, HeadingNone) << c.why;
    EXPECT_EQ(result.m_heading, c.step) << c.why;
    // Without a step only the heading of result is checked, not its cell.
    if (c.step != HeadingNone) {
      EXPECT_EQ(result.m_x, 3 + HeadingDX(c.step)) << c.why;
      EXPECT_EQ(result.m_y, 3 + HeadingDY(c.step)) << c.why;
    }
    EXPECT_TRUE(MarksClear()) << c.why;
  }
}

TEST_F(AmbushFloor, GoalIsDrawnFromItsList) {
  // A second closed cell at (3, 5), after (3, 1) in row order.
  for (int parity : {0, 1}) {
    SetUp();
    Pocket(3, 5, HeadingNone);
    Door(3, 5, HeadingNorth);
    // With two goals in the list the draw picks by its parity: even takes the first, (3, 1), and
    // odd the second, (3, 5).
    const int seed = SeedForParities({parity});
    TRV_GridPos result;
    EXPECT_TRUE(m_enemy->StepToward(result, Floor(), Pos(0, 0)));
    EXPECT_EQ(m_enemy->m_ambushGoal.m_y, parity ? 5 : 1) << "draw " << parity;
    EXPECT_EQ(result.m_heading, parity ? HeadingSouth : HeadingNorth) << "draw " << parity;
    // Only the goal is drawn; finding the way to it must use no random values, or later draws
    // would shift.
    EXPECT_EQ(DrawsSince(seed), 1);
  }
}

TEST_F(AmbushFloor, OnItsGoalItWaitsUnlessThePlayerIsBehindADoor) {
  struct Case {
    TRV_GridPos player;
    TRV_Heading expected;
    const char* why;
  } cases[] = {
      {Pos(2, 3), HeadingWest, "the player behind the door west: it steps into him"},
      {Pos(4, 3), HeadingNone, "the player beyond an open side: it waits"},
      {Pos(3, 2), HeadingNone, "the player beyond another open side: it waits"},
      {Pos(1, 1), HeadingNone, "the player far off: it waits"},
  };
  for (const auto& c : cases) {
    SetUp();
    // Putting the goal on the monster's own cell makes it count as arrived, so the turn is about
    // waiting and not walking.
    m_enemy->m_ambushGoal.Set(3, 3, HeadingNone);
    const TRV_GridPos next = m_enemy->TakeTurn(Floor(), c.player);
    EXPECT_EQ(next.m_heading, c.expected) << c.why;
    EXPECT_EQ(next.m_x, 3 + HeadingDX(c.expected)) << c.why;
    EXPECT_EQ(next.m_y, 3) << c.why;
    // Neither waiting nor stepping at the player may drop the goal.
    EXPECT_EQ(m_enemy->m_ambushGoal.m_x, 3) << c.why;
  }
}

TEST_F(MoveFloor, DoorStepIntoThePlayerNeverWraps) {
  Make(7, 7);
  ZQV_Enemy* enemy = Put(kAmbusher, 0, 3, HeadingWest);
  Door(0, 3, HeadingWest);
  // The player at (6, 3) is next to the monster only across the seam, behind the door on the west
  // edge. Column -1 wraps to 6, so a check that wrapped would let the monster strike through the
  // edge of the floor.
  enemy->m_ambushGoal.Set(0, 3, HeadingNone);
  const TRV_GridPos next = enemy->TakeTurn(Floor(), Pos(6, 3));
  EXPECT_EQ(next.m_heading, HeadingNone);
  EXPECT_EQ(next.m_x, 0);
}

TEST_F(MoveFloor, AmbusherWithItsPathCutDropsTheGoalAndWanders) {
  // A corridor along row 1 of a 7 x 3 floor; a door west of the ambusher at (2, 1).
  Make(7, 3);
  for (int x = 0; x < 7; ++x) Wall(x, 1, HeadingNorth), Wall(x, 1, HeadingSouth);
  Wall(0, 1, HeadingWest);
  Door(2, 1, HeadingWest);
  ZQV_Enemy* enemy = Put(kAmbusher, 2, 1);
  enemy->m_ambushGoal.Set(0, 1, HeadingNone);
  // The blocker stands on the only way to the goal at (0, 1), because a step never enters a cell
  // with another monster.
  Put(kWanderer, 1, 1);

  TRV_GridPos next = enemy->TakeTurn(Floor(), Pos(6, 1));
  EXPECT_EQ(next.m_heading, HeadingEast) << "wanders to the one open side";
  // The unreachable goal is given up in the same turn, which lets the next turn choose a new one.
  EXPECT_EQ(enemy->m_ambushGoal.m_x, -1);
  EXPECT_EQ(enemy->m_ambushGoal.m_y, -1);

  Lay(1, 1)->SetEnemy(nullptr);
  // TakeTurn returns the next position but does not move the monster, so it still stands at (2, 1)
  // although the last turn answered east.
  next = enemy->TakeTurn(Floor(), Pos(6, 1));
  EXPECT_EQ(next.m_heading, HeadingWest) << "a new goal in the dead end";
  EXPECT_EQ(enemy->m_ambushGoal.m_y, 1);
  // The dead end consists of (0, 1) and (1, 1), and the goal is drawn without a fixed seed, so
  // either one is right.
  EXPECT_TRUE(enemy->m_ambushGoal.m_x == 0 || enemy->m_ambushGoal.m_x == 1) << enemy->m_ambushGoal.m_x;
}

TEST_F(MoveFloor, HuntOnlyInsideTheTerritoryElseWander) {
  // A corridor down column 2; the monster at (2, 2) faces north.
  struct Case {
    int kind;
    bool provoked;
    int px, py;
    bool blocker;  // another monster at (2, 1)
    TRV_Heading expected;
    const char* why;
  } cases[] = {
      {kHunter, false, 2, 5, false, HeadingSouth, "the player three rows off: hunted"},
      {kHunter, false, 2, 6, false, HeadingNorth, "four rows off: outside, so straight on"},
      {kHunter, false, 2, 3, false, HeadingSouth, "adjacent: a step onto his cell"},
      {kProvokable, false, 2, 4, false, HeadingNorth, "not provoked: wanders"},
      {kProvokable, true, 2, 4, false, HeadingSouth, "provoked: hunts"},
      {kHunter, false, 2, 8, true, HeadingSouth, "a monster ahead: back, never into its cell"},
      {kHunter, false, 2, 0, true, HeadingSouth, "the monster blocks the hunt: back"},
  };
  for (const auto& c : cases) {
    Make(5, 12);
    // With both sides walled only ahead and back remain, and a corridor is walked without a draw,
    // so the result does not depend on the generator.
    for (int y = 0; y < 12; ++y) Wall(2, y, HeadingWest), Wall(2, y, HeadingEast);
    ZQV_Enemy* enemy = Put(c.kind, 2, 2);
    if (c.provoked) enemy->m_flags |= ZQV_EnemyProvoked;
    if (c.blocker) Put(kWanderer, 2, 1);
    // For kHunter the territory of 3 reaches from row 2 to row 5, which is why a player in row 6
    // is ignored. If he is adjacent, the returned cell is his own.
    const TRV_GridPos next = enemy->TakeTurn(Floor(), Pos(c.px, c.py, HeadingNorth));
    EXPECT_EQ(next.m_heading, c.expected) << c.why;
    EXPECT_EQ(next.m_x, 2) << c.why;
    EXPECT_EQ(next.m_y, 2 + HeadingDY(c.expected)) << c.why;
  }
}

TEST_F(MoveFloor, WandererKeepsStraightOrTurnsByItsDraws) {
  enum { kA = 1, kL = 2, kR = 4, kB = 8 };  // open sides of (2, 2), facing north
  struct Case {
    int open;
    // Parities of the draws in the order they are used. With ahead and both sides open, the first
    // decides between straight on and turning, the second between left and right: {1, 0} turns,
    // and turns left.
    std::vector<int> parities;
    TRV_Heading expected;
    int draws;
    const char* why;
  } cases[] = {
      {kA | kB, {}, HeadingNorth, 0, "a corridor: straight on without a draw"},
      {kA | kL | kB, {0}, HeadingNorth, 1, "a side open, even: straight on"},
      {kA | kL | kB, {1}, HeadingWest, 1, "a side open, odd: that side"},
      {kA | kL | kR, {1, 0}, HeadingWest, 2, "both sides, odd then even: left"},
      {kA | kL | kR, {1, 1}, HeadingEast, 2, "both sides, odd then odd: right"},
      {kL | kR | kB, {0}, HeadingWest, 1, "ahead closed, both sides, even: left"},
      {kL | kR | kB, {1}, HeadingEast, 1, "ahead closed, both sides, odd: right"},
      {kR | kB, {}, HeadingEast, 0, "ahead closed, one side: that side"},
      {kB, {}, HeadingSouth, 0, "a dead end: back"},
      {0, {}, HeadingNone, 0, "closed in, the player in its cell's row and column: no step"},
  };
  for (const auto& c : cases) {
    Make(5, 5);
    ZQV_Enemy* enemy = Put(kWanderer, 2, 2);
    if (!(c.open & kA)) Wall(2, 2, HeadingNorth);
    if (!(c.open & kL)) Wall(2, 2, HeadingWest);
    if (!(c.open & kR)) Wall(2, 2, HeadingEast);
    if (!(c.open & kB)) Wall(2, 2, HeadingSouth);
    const int seed = SeedForParities(c.parities);
    // The player is on the monster's own cell, so no direction leads nearer to him and a closed-in
    // monster gets no step from its fallback of approaching him.
    const TRV_GridPos next = enemy->TakeTurn(Floor(), Pos(2, 2));
    EXPECT_EQ(next.m_heading, c.expected) << c.why;
    EXPECT_EQ(next.m_x, 2 + HeadingDX(c.expected)) << c.why;
    EXPECT_EQ(next.m_y, 2 + HeadingDY(c.expected)) << c.why;
    // The number of draws is checked with the result, because one draw more or less would change
    // every later random choice from the same seed.
    EXPECT_EQ(DrawsSince(seed), c.draws) << c.why;
  }
}

TEST_F(MoveFloor, WithoutAHeadingItStepsTowardThePlayer) {
  // No heading leaves nothing open to wander to; the player is then approached along an axis.
  struct Case {
    int px, py;
    bool wallNorth;
    int parity;
    TRV_Heading expected;
    int draws;
    const char* why;
  } cases[] = {
      {4, 0, false, 0, HeadingNorth, 2, "north and east in random order: even picks north first"},
      {4, 0, false, 1, HeadingEast, 2, "odd picks east first"},
      {4, 0, true, 0, HeadingEast, 1, "north walled: east"},
      {0, 2, false, 1, HeadingWest, 1, "same row: only west"},
      {2, 4, false, 1, HeadingSouth, 1, "same column: only south"},
      {2, 0, true, 0, HeadingNone, 0, "the one way nearer is walled: no step"},
  };
  for (const auto& c : cases) {
    Make(5, 5);
    // Left and right are taken from the heading, so HeadingNone leaves wandering without a
    // direction and brings out the approach to the player.
    ZQV_Enemy* enemy = Put(kWanderer, 2, 2, HeadingNone);
    if (c.wallNorth) Wall(2, 2, HeadingNorth);
    // Only the first draw is chosen, since it decides which axis is tried first. The cases that
    // expect two draws take the second as the seed gives it.
    const int seed = SeedForParities({c.parity});
    const TRV_GridPos next = enemy->TakeTurn(Floor(), Pos(c.px, c.py));
    EXPECT_EQ(next.m_heading, c.expected) << c.why;
    EXPECT_EQ(next.m_x, 2 + HeadingDX(c.expected)) << c.why;
    EXPECT_EQ(next.m_y, 2 + HeadingDY(c.expected)) << c.why;
    EXPECT_EQ(DrawsSince(seed), c.draws) << c.why;
  }
}

// Every monster kind on created floors of every size the game builds: each step is one the
// step rules allow, every search ends and leaves no mark, a goal is on the floor or none.
TEST(EnemyMovementSweep, EveryKindOnCreatedFloors) {
  int steps = 0;
  for (int w = 5; w <= 12; ++w) {
    for (int h = 5; h <= 12; ++h) {
      // h stays below 97, so every size has a seed of its own and a failing floor can be built
      // again from its width and height.
      theRandom.SetSeed(w * 97 + h);
      ZQV_FloorCreator creator;
      creator.m_width = w;
      creator.m_height = h;
      creator.m_variety = (w + h) % 2;
      creator.m_enemyClass = (w * h) % 5;
      creator.m_enemyDensity = 1 + (w + 2 * h) % 4;
      TRV_RecordField* map = nullptr;
      std::unique_ptr<TRV_FieldFloor> floor(creator.CreateFloor(nullptr, &map));
      // The map memory is not used here. Deleting it before the floor is checked frees it on the
      // failing path too.
      delete map;
      ASSERT_TRUE(floor) << w << "x" << h;
      for (int kind = 0; kind < MonsterKindCount; ++kind) {
        // Spreads the kinds over the floor: on 5 x 5, kind 3 gives (21 + 5) % 25 = 1, the cell (1,
        // 0).
        const int cell = (kind * 7 + w) % (w * h);
        TRV_DLay* lay = LayOf(*floor, cell);
        // A cell where the creator put a monster is passed over, so a kind may be missing on one
        // size and still run on the others.
        if (lay->m_enemy) continue;
        auto* enemy = new ZQV_Enemy;
        enemy->m_monsterKind = kind;
        // Odd kinds start provoked, kProvokable among them, so both wandering and hunting are
        // covered.
        enemy->m_flags = kind % 2 ? ZQV_EnemyProvoked : 0;
        enemy->m_position.Set(cell % w, cell / w, HeadingNorth);
        lay->SetEnemy(enemy);
        const TRV_GridPos player = Pos(theRandom.Next() % w, theRandom.Next() % h, HeadingNorth);
        // Every cell serves as the target, the monster's own included, where no step is the right
        // answer.
        for (int target = 0; target < w * h; ++target) {
          const TRV_Heading first = enemy->FindPath(*floor, Pos(target % w, target / w), enemy->m_position);
          TRV_GridPos from = enemy->m_position;
          from.m_heading = first;
          ASSERT_TRUE(first == HeadingNone || enemy->CanStep(*floor, from)) << w << "x" << h << " kind " << kind;
          ASSERT_TRUE(MarksClearOn(*floor)) << w << "x" << h << " kind " << kind << ": a path mark was left";
        }
        for (int turn = 0; turn < 12; ++turn) {
          const TRV_GridPos at = enemy->m_position;
          const TRV_GridPos next = enemy->TakeTurn(*floor, player);
          const std::string where = std::to_string(w) + "x" + std::to_string(h) + " kind " + std::to_string(kind) +
                                    " turn " + std::to_string(turn);
          ASSERT_TRUE(MarksClearOn(*floor)) << where << ": a path mark was left";
          const TRV_GridPos& goal = enemy->m_ambushGoal;
          // A goal is either unset on both axes or a real cell; a half-set one fails.
          ASSERT_TRUE((goal.m_x == -1 && goal.m_y == -1) || floor->IsInsideOf(goal)) << where;
          if (next.m_heading == HeadingNone) {
            ASSERT_TRUE(next.IsSameXY(at)) << where;
            continue;
          }
          TRV_GridPos from = at;
          from.m_heading = next.m_heading;
          // Asked before the monster is moved, since CanStep measures the territory from its
          // current m_position and looks at who stands in the next cell.
          ASSERT_TRUE(enemy->CanStep(*floor, from)) << where << ": a step the rules refuse";
          ASSERT_EQ(next.m_x, at.m_x + HeadingDX(next.m_heading)) << where;
          ASSERT_EQ(next.m_y, at.m_y + HeadingDY(next.m_heading)) << where;
          // The player's cell is a valid answer but not a place to move to, so the monster stays
          // put and the step is not counted.
          if (next.IsSameXY(player)) continue;  // a charge: it stays
          ++steps;
          TRV_DLay* to = LayOf(*floor, next.m_x + w * next.m_y);
          // CanStep has just shown that the cell holds no other monster, so nothing is
          // overwritten. The pointer, lay and m_position must change together, or the next turn
          // would start from the wrong cell.
          to->m_enemy = lay->m_enemy;
          lay->m_enemy = nullptr;
          lay = to;
          enemy->m_position = next;
        }
        // lay has followed the monster, so this empties the cell it ended in, and the next kind
        // meets only the creator's monsters.
        lay->SetEnemy(nullptr);
      }
    }
  }
  // Monsters that never moved would pass every check above, so a minimum number of real steps is
  // required.
  EXPECT_GT(steps, 1000) << "the monsters moved";
}

}  // namespace
