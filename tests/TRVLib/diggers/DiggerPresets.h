// Digger parameters drawn as the floor creator draws them, for sweeping the diggers in tests.
#pragma once

#include <memory>

#include "TRVLib/diggers/TRV_ComplexDigger.h"
#include "TRVLib/diggers/TRV_DivRoomDigger.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"
#include "TRVLib/object/TRV_Random.h"

namespace maze_test {

// Builds diggers whose parameters come from the shared generator theRandom, so one seed fixes the
// whole set for a floor size. Each preset function takes its draws in a fixed order, and a draw
// added, dropped or moved changes every value after it for the same seed. Width picks the row of
// room sizes, and with variety off the optional chances get constants and use no draws.
enum PresetKind { PresetSingleRoad = 0, PresetDivRoom = 1, PresetWarehouse = 2 };

// The range must not be zero. A draw of 7 with range 6 gives 1, so results run from 0 to range -
// 1.
inline int Next(int range) { return theRandom.Next() % range; }
inline bool CoinZero() { return Next(2) == 0; }

inline std::unique_ptr<TRV_SingleRoadDigger> SingleRoadPreset(int w, int h, bool variety) {
  auto d = std::make_unique<TRV_SingleRoadDigger>();
  // The result is dropped, but the draw still moves the sequence on by one; without it every
  // parameter below would change for a given seed.
  Next(6);
  d->m_branchChance = 1000 + Next(4000);
  // Even a 1 x 1 floor passes a range of 2, giving a length of 2 or 3.
  d->m_branchLength = 2 + Next(w + h);
  d->m_hugAvoidChance = Next(10000);
  d->m_sideTurnChance = 1000 + Next(8000);
  d->m_mainTurnChance = 1000 + Next(8000);
  // The coin is drawn whether or not it halves: 1000 to 8999 becomes 500 to 4499 on an even draw.
  if (CoinZero()) d->m_sideTurnChance /= 2;
  if (CoinZero()) d->m_mainTurnChance /= 2;
  if (variety) {
    d->m_awayChance = 1000 + Next(7000);
    d->m_sideDoorChance = Next(9000);
    d->m_mainDoorChance = Next(9000);
    if (CoinZero()) d->m_sideDoorChance /= 2;
    if (CoinZero()) d->m_mainDoorChance /= 2;
  } else {
    d->m_awayChance = d->m_sideDoorChance = d->m_mainDoorChance = 0;
  }
  return d;
}

// The template argument lets a test build a subclass that records its rooms with the same draws.
template <class Digger = TRV_DivRoomDigger>
std::unique_ptr<Digger> DivRoomPreset(int w, bool variety) {
  static constexpr int rows[4][4] = {{1, 2, 1, 2}, {1, 2, 2, 4}, {2, 4, 4, 12}, {2, 6, 8, 25}};
  auto d = std::make_unique<Digger>();
  // Widths below 8 choose from the first two rows, 8 to 11 from the first three, 12 and up from
  // all four.
  const int* row = rows[Next(w < 8 ? 2 : w < 12 ? 3 : 4)];
  d->m_minSide = row[0], d->m_keepSide = row[1], d->m_minArea = row[2], d->m_keepArea = row[3];
  if (variety) {
    d->m_corridorChance = Next(10001);
    d->m_joinChance = Next(10001);
    d->m_openingDoorChance = Next(10001);
    d->m_joinDoorChance = Next(10001);
    // Doubling 6000 would give 12000, so the result is capped at 10000.
    if (CoinZero()) d->m_openingDoorChance = std::min(10000, d->m_openingDoorChance * 2);
    if (CoinZero()) d->m_joinDoorChance = std::min(10000, d->m_joinDoorChance * 2);
  } else {
    d->m_openingDoorChance = 0;
    d->m_corridorChance = d->m_joinChance = d->m_joinDoorChance = 10000;
  }
  return d;
}

inline std::unique_ptr<TRV_WarehouseDigger> WarehousePreset(int w, bool variety) {
  static constexpr int rows[4][2] = {{1, 2}, {1, 2}, {2, 4}, {2, 5}};
  auto d = std::make_unique<TRV_WarehouseDigger>();
  // The first two rows are equal, so a width of 9 to 12 gets sizes 1 and 2 in two draws out of
  // three.
  const int* row = rows[Next(w < 9 ? 2 : w <= 12 ? 3 : 4)];
  d->m_minRoomSize = row[0], d->m_maxRoomSize = row[1];
  if (w <= 6) {
    d->m_crossCorridors = 0;
  } else if (w <= 8) {
    d->m_crossCorridors = CoinZero() ? 1 : 0;
  } else if (w <= 12) {
    d->m_crossCorridors = 1 + (CoinZero() ? 1 : 0);
  } else if (w <= 15) {
    d->m_crossCorridors = 2 + (CoinZero() ? 1 : 0);
  } else {
    d->m_crossCorridors = 2 + Next(3);
  }
  if (variety) {
    // The sum of two draws runs from 0 to 10000 and falls near 5000 more often than at either end.
    d->m_doorChance = Next(5001);
    d->m_doorChance += Next(5001);
  } else {
    d->m_doorChance = 0;
  }
  return d;
}

// The preset of floors 16 or more cells wide.
template <class Digger = TRV_ComplexDigger>
std::unique_ptr<Digger> ComplexPreset() {
  auto d = std::make_unique<Digger>();
  // These are constants, so this preset leaves theRandom where the caller's seed put it.
  d->m_minSide = 5, d->m_keepSide = 15, d->m_minArea = 50, d->m_keepArea = 150;
  d->m_corridorChance = 0, d->m_joinChance = 0, d->m_openingDoorChance = 10000;
  d->m_joinDoorChance = 0;
  return d;
}

}  // namespace maze_test
