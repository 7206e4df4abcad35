// Every digger swept over floor sizes, seeds and the floor creator's parameter presets.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "DiggerPresets.h"
#include "MazeInvariants.h"
#include "TRVLib/diggers/TRV_FieldDigger.h"

namespace {

using namespace maze_test;

// Digs many floors per digger and hands each one to the checks in MazeInvariants.h, once for each
// value of the bool parameter. A case seeds theRandom, draws start and goal where the digger needs
// them, draws the preset, and then digs a fresh plain floor. That order is part of the case, since
// all these draws share one sequence. The recording subclasses catch the rooms reported through
// OnRoom during Dig, so the checks can compare them with the finished cells.
constexpr int kSeeds = 12;

// The raw pointer from MakePlainField is wrapped at once, so the floor is freed at the end of each
// case.
std::unique_ptr<TRV_FieldFloor> PlainField(int w, int h) {
  return std::unique_ptr<TRV_FieldFloor>(TRV_FieldDigger::MakePlainField(w, h));
}

// Distinct start and goal cell indices of a w x h floor (equal only on a one-cell floor).
std::pair<int, int> DrawStartGoal(int w, int h) {
  const int cells = w * h;
  const int start = Next(cells);
  // Starting equal to start forces at least one draw for the goal. On a one-cell floor the loop
  // must be skipped, because Next(1) gives 0 each time and it would never end.
  int goal = start;
  while (cells > 1 && goal == start) goal = Next(cells);
  return {start, goal};
}

// The override does not call the base class; it only copies the rectangles, in the order they are
// reported.
class RecordingDivRoom : public TRV_DivRoomDigger {
 public:
  void OnRoom(TRV_FieldFloor*, const TRV_CellRect& rect) override { m_rooms.push_back(rect); }
  std::vector<TRV_CellRect> m_rooms;
};

class RecordingComplex : public TRV_ComplexDigger {
 public:
  // The count is read before the base method runs, so a change made there cannot alter the number
  // recorded for this room. The base call keeps the complex digger's own handling of the room in
  // place.
  void OnRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect) override {
    m_numbers.push_back(m_roomCount);
    TRV_ComplexDigger::OnRoom(floor, rect);
    m_rooms.push_back(rect);
  }
  std::vector<TRV_CellRect> m_rooms;
  std::vector<int> m_numbers;
};

// Builds the expected number of each cell from the recorded rooms, then compares it with the
// number in the cell's lay. A cell in no recorded room is expected to hold 0, which also covers a
// floor that reports no rooms.
std::vector<std::string> CheckComplex(const TRV_FieldFloor& f, const RecordingComplex& d) {
  std::vector<std::string> faults = CheckCommon(f, 0, 0);
  std::vector<int> number(f.m_width * f.m_height, 0);
  for (size_t r = 0; r < d.m_rooms.size(); ++r) {
    // The third room reported must carry number 2: numbers start at 0 and follow the order of the
    // reports.
    if (d.m_numbers[r] != static_cast<int>(r)) faults.push_back("rooms numbered out of order");
    const TRV_CellRect& rect = d.m_rooms[r];
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) number[x + f.m_width * y] = d.m_numbers[r];
    }
  }
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const TRV_Lay* lay = f.m_cells[i].m_lay;
    if (lay->m_number != number[i]) {
      faults.push_back("cell " + std::to_string(i) + " numbered " + std::to_string(lay->m_number) +
                       ", its room is " + std::to_string(number[i]));
      // One wrongly numbered room would repeat the fault for each of its cells, so the first
      // mismatch ends the loop.
      break;
    }
    if (lay->m_mark != 1 && lay->m_mark != 3 && lay->m_mark != 4) {
      faults.push_back("mark " + std::to_string(lay->m_mark) + " from no digger");
    }
  }
  return faults;
}

// The parameter means variety in three tests; the complex one reads it as a choice between
// defaults and preset.
class DiggerSweep : public ::testing::TestWithParam<bool> {};

TEST_P(DiggerSweep, SingleRoadIsATreeWithOneMainRoad) {
  const bool variety = GetParam();
  for (int w = 1; w <= 12; ++w) {
    for (int h = 1; h <= 12; ++h) {
      for (int seed = 1; seed <= kSeeds; ++seed) {
        // Different cases get different seeds: w * 131 + h is at most 1584 here, less than one
        // step of 7919, and h stays below 131. Seed 1 on 3 x 5 gives 7919 + 393 + 5 = 8317.
        theRandom.SetSeed(seed * 7919 + w * 131 + h);
        auto [start, goal] = DrawStartGoal(w, h);
        auto digger = SingleRoadPreset(w, h, variety);
        // Cell indices run row by row, so index 7 on a floor 3 wide is column 1, row 2.
        digger->m_startX = start % w, digger->m_startY = start / w;
        digger->m_goalX = goal % w, digger->m_goalY = goal / w;
        auto floor = PlainField(w, h);
        digger->Dig(floor.get());
        SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
        const auto faults = CheckSingleRoad(*floor, start % w, start / w, goal % w, goal / w);
        // The assertion ends the whole test at the first bad floor, and the trace above names its
        // size and seed.
        ASSERT_TRUE(faults.empty()) << Join(faults);
        if (!variety) {
          EXPECT_EQ(CountDoors(*floor), 0) << "door chances 0 give no door";
        }
      }
    }
  }
}

TEST_P(DiggerSweep, DividedRoomsTileTheFloor) {
  const bool variety = GetParam();
  for (int w = 1; w <= 12; ++w) {
    for (int h = 1; h <= 12; ++h) {
      for (int seed = 1; seed <= kSeeds; ++seed) {
        theRandom.SetSeed(seed * 104729 + w * 131 + h);
        auto digger = DivRoomPreset<RecordingDivRoom>(w, variety);
        auto floor = PlainField(w, h);
        digger->Dig(floor.get());
        SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
        // The rooms recorded during Dig are needed here, since the finished floor holds marks and
        // edges but no list of rectangles.
        const auto faults = CheckDivRooms(*floor, digger->m_rooms);
        ASSERT_TRUE(faults.empty()) << Join(faults);
      }
    }
  }
}

TEST_P(DiggerSweep, WarehouseCorridorsReachEveryRoom) {
  const bool variety = GetParam();
  for (int w = 1; w <= 12; ++w) {
    for (int h = 1; h <= 12; ++h) {
      for (int seed = 1; seed <= kSeeds; ++seed) {
        theRandom.SetSeed(seed * 15485863 + w * 131 + h);
        auto [start, goal] = DrawStartGoal(w, h);
        auto digger = WarehousePreset(w, variety);
        // Start and goal must be set before Dig; CheckWarehouse is later given the same two cells
        // and looks for corridors through them.
        digger->m_startX = start % w, digger->m_startY = start / w;
        digger->m_goalX = goal % w, digger->m_goalY = goal / w;
        auto floor = PlainField(w, h);
        digger->Dig(floor.get());
        SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
        const auto faults = CheckWarehouse(*floor, start % w, start / w, goal % w, goal / w);
        ASSERT_TRUE(faults.empty()) << Join(faults);
      }
    }
  }
}

TEST_P(DiggerSweep, ComplexRoomsAreNumberedMazes) {
  // Variety off: the floor creator's preset; on: the digger's own defaults.
  const bool defaults = GetParam();
  for (int w = 16; w <= 24; ++w) {
    // Heights 1 and 2 are below the preset's minimum side of 5, so very flat floors are covered as
    // well as square ones.
    for (int h : {1, 2, 5, 9, 12, 16, 20, 24}) {
      for (int seed = 1; seed <= kSeeds / 2; ++seed) {
        theRandom.SetSeed(seed * 7727 + w * 131 + h);
        auto digger = defaults ? std::make_unique<RecordingComplex>()
                               : ComplexPreset<RecordingComplex>();
        auto floor = PlainField(w, h);
        digger->Dig(floor.get());
        SCOPED_TRACE(testing::Message() << w << " x " << h << " seed " << seed);
        const auto faults = CheckComplex(*floor, *digger);
        ASSERT_TRUE(faults.empty()) << Join(faults);
      }
    }
  }
}

// The name function must give each parameter its own suffix; here false becomes Off and true
// becomes On.
INSTANTIATE_TEST_SUITE_P(Variety, DiggerSweep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

}  // namespace
