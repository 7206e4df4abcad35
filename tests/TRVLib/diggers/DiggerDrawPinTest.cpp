// Golden floors of each digger from a fixed seed: how many draws it takes and what it carves.
//
// Every draw of a digger is fixed by its rules (which draw, with which bound, in which order),
// so from a fixed seed the floor and the number of draws are fixed too. One draw more or
// less, a bound off by one, or two draws in swapped order moves every later draw and changes
// both. The diggers draw from a RecordingRandom of their own; what they take from theRandom
// (the warehouse's cross-corridor doors, the complex digger's sub-diggers) starts from a
// seed set here as well.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FloorText.h"
#include "RecordingRandom.h"
#include "TRVLib/diggers/TRV_ComplexDigger.h"
#include "TRVLib/diggers/TRV_DivRoomDigger.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"

namespace {

using namespace maze_test;

struct Pin {
  std::string floor;
  std::size_t draws;
  std::string rooms;  // divided rooms only: the reported rooms in order
};

template <class Digger>
Pin DigPinned(Digger& digger, int w, int h, unsigned seed) {
  RecordingRandom random(seed);
  theRandom.SetSeed(static_cast<int>(seed) + 1);
  digger.m_random = &random;
  std::unique_ptr<TRV_FieldFloor> floor(TRV_FieldDigger::MakePlainField(w, h));
  digger.Dig(floor.get());
  return {FloorText(*floor), random.m_values.size(), ""};
}

// Reports every final room as "left,top,right,bottom;".
template <class Base>
class RoomLog : public Base {
 public:
  void OnRoom(TRV_FieldFloor* floor, const TRV_CellRect& r) override {
    m_rooms += std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ";";
    Base::OnRoom(floor, r);
  }
  std::string m_rooms;
};

void ExpectPin(const char* name, const Pin& got, const Pin& want) {
  EXPECT_EQ(got.draws, want.draws) << name;
  EXPECT_EQ(got.floor, want.floor) << name;
  EXPECT_EQ(got.rooms, want.rooms) << name;
}

struct SingleRoadRow {
  const char* name;
  int w, h, sx, sy, gx, gy;
  int sideTurn, mainTurn, away, sideDoor, mainDoor, branch, branchLength, hugAvoid;
  unsigned seed;
  Pin want;
};

const SingleRoadRow kSingleRoadRows[] = {
#include "DiggerPinsSingleRoad.inc"
};

TEST(DiggerDrawPin, SingleRoadFloors) {
  for (const SingleRoadRow& r : kSingleRoadRows) {
    TRV_SingleRoadDigger d;
    d.m_startX = r.sx, d.m_startY = r.sy, d.m_goalX = r.gx, d.m_goalY = r.gy;
    d.m_sideTurnChance = r.sideTurn, d.m_mainTurnChance = r.mainTurn, d.m_awayChance = r.away;
    d.m_sideDoorChance = r.sideDoor, d.m_mainDoorChance = r.mainDoor;
    d.m_branchChance = r.branch, d.m_branchLength = r.branchLength, d.m_hugAvoidChance = r.hugAvoid;
    ExpectPin(r.name, DigPinned(d, r.w, r.h, r.seed), r.want);
  }
}

struct DivRoomRow {
  const char* name;
  int w, h;
  int minSide, keepSide, minArea, keepArea, corridor, join, openingDoor, joinDoor;
  unsigned seed;
  Pin want;
};

const DivRoomRow kDivRoomRows[] = {
#include "DiggerPinsDivRoom.inc"
};

// Divided rooms and complex floors: the same parameters, and the rooms reported in order.
template <class Digger>
void ExpectRoomPins(const DivRoomRow* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const DivRoomRow& r = rows[i];
    RoomLog<Digger> d;
    d.m_minSide = r.minSide, d.m_keepSide = r.keepSide, d.m_minArea = r.minArea, d.m_keepArea = r.keepArea;
    d.m_corridorChance = r.corridor, d.m_joinChance = r.join;
    d.m_openingDoorChance = r.openingDoor, d.m_joinDoorChance = r.joinDoor;
    Pin got = DigPinned(d, r.w, r.h, r.seed);
    got.rooms = d.m_rooms;
    ExpectPin(r.name, got, r.want);
  }
}

TEST(DiggerDrawPin, DividedRoomFloors) { ExpectRoomPins<TRV_DivRoomDigger>(kDivRoomRows, std::size(kDivRoomRows)); }

struct WarehouseRow {
  const char* name;
  int w, h, sx, sy, gx, gy;
  int minRoom, maxRoom, doorChance, crossCorridors;
  unsigned seed;
  Pin want;
};

const WarehouseRow kWarehouseRows[] = {
#include "DiggerPinsWarehouse.inc"
};

TEST(DiggerDrawPin, WarehouseFloors) {
  for (const WarehouseRow& r : kWarehouseRows) {
    TRV_WarehouseDigger d;
    d.m_startX = r.sx, d.m_startY = r.sy, d.m_goalX = r.gx, d.m_goalY = r.gy;
    d.m_minRoomSize = r.minRoom, d.m_maxRoomSize = r.maxRoom;
    d.m_doorChance = r.doorChance, d.m_crossCorridors = r.crossCorridors;
    ExpectPin(r.name, DigPinned(d, r.w, r.h, r.seed), r.want);
  }
}

// Rooms dug by every kind of sub-digger; the numbers in the text are the room numbers.
const DivRoomRow kComplexRows[] = {
#include "DiggerPinsComplex.inc"
};

TEST(DiggerDrawPin, ComplexFloors) { ExpectRoomPins<TRV_ComplexDigger>(kComplexRows, std::size(kComplexRows)); }

}  // namespace
