// TRV_ComplexDigger: room openings, start and goal, the random sub-digger and pasting its maze in.
#include "TRVLib/diggers/TRV_ComplexDigger.h"

#include <memory>
#include <vector>

#include "platform/afx/CArchive.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

// Digs a floor by dividing it into rooms and filling them with smaller mazes. Dig runs the base
// division, which hands the parts it leaves uncut to OnRoom. OnRoom takes a start and a goal from
// the room's openings, lets MakeSubDigger choose one of three kinds of digger, digs on a separate
// floor and pastes the result back. The random draws form one sequence, so adding, dropping or
// moving a draw changes what follows.
IMPLEMENT_SERIAL(TRV_ComplexDigger, TRV_DivRoomDigger, 1)

namespace {

// A null edge counts as open; otherwise the edge itself decides for the outward heading.
bool Opens(const TRV_Threshold* edge, TRV_Heading outward) {
  return !edge || !edge->IsBlocked(outward);
}

struct SizePreset {
  int a;
  int b;
  int c;
  int d;
};

// (m_minSide, m_keepSide, m_minArea, m_keepArea) of a divided-room sub-digger.
constexpr SizePreset kDivRoomPresets[4] = {{1, 2, 1, 2}, {1, 2, 2, 4}, {2, 4, 4, 12}, {2, 6, 8, 25}};
// (m_minRoomSize, m_maxRoomSize) of a warehouse sub-digger.
constexpr SizePreset kWarehousePresets[4] = {{1, 2, 0, 0}, {1, 2, 0, 0}, {2, 4, 0, 0}, {2, 5, 0, 0}};

}  // namespace

void TRV_ComplexDigger::Dig(TRV_FieldFloor* floor) {
  // Reset before the division, because OnRoom runs inside the base Dig and a second dig would
  // otherwise continue the old numbering.
  m_roomCount = 0;
  TRV_DivRoomDigger::Dig(floor);
}

// The caller owns the digger returned. Start and goal are cells relative to the room, and the
// divided-room kind does not use them.
TRV_FieldDigger* TRV_ComplexDigger::MakeSubDigger(int w, int h, int startX, int startY, int goalX,
                                                  int goalY) {
  switch (Draw(3)) {
    case 0: {
      auto* d = new TRV_SingleRoadDigger;
      d->m_startX = startX, d->m_startY = startY, d->m_goalX = goalX, d->m_goalY = goalY;
      Draw(6);  // advances the generator only
      d->m_sideTurnChance = 1000 + Draw(5000);
      d->m_mainTurnChance = 1000 + Draw(5000);
      d->m_branchChance = 1000 + Draw(4000);
      d->m_branchLength = 2 + Draw(10);
      // Two draws of 0 to 9 on top of 2 give a length of 2 to 20, with middle values more likely
      // than the ends.
      d->m_branchLength += Draw(10);
      d->m_hugAvoidChance = 2000 + Draw(8000);
      d->m_awayChance = 1000 + Draw(7000);
      d->m_sideDoorChance = Draw(9000);
      d->m_mainDoorChance = Draw(9000);
      return d;
    }
    case 1: {
      auto* d = new TRV_DivRoomDigger;
      // Both sides must reach a limit to unlock the larger presets: a room of 10 by 9 gives n = 3,
      // so the row is one of the first three.
      const int n = w >= 12 && h >= 12 ? 4 : w >= 8 && h >= 8 ? 3 : 2;
      const SizePreset& row = kDivRoomPresets[Draw(n)];
      d->m_minSide = row.a, d->m_keepSide = row.b, d->m_minArea = row.c, d->m_keepArea = row.d;
      d->m_corridorChance = Draw(10001);
      d->m_joinChance = Draw(10001);
      d->m_openingDoorChance = 8000 + Draw(2000);
      d->m_joinDoorChance = Draw(10001);
      return d;
    }
    default: {
      auto* d = new TRV_WarehouseDigger;
      d->m_startX = startX, d->m_startY = startY, d->m_goalX = goalX, d->m_goalY = goalY;
      const int n = w >= 13 && h >= 13 ? 4 : w >= 9 && h >= 9 ? 3 : 2;
      const SizePreset& row = kWarehousePresets[Draw(n)];
      d->m_minRoomSize = row.a, d->m_maxRoomSize = row.b;
      d->m_crossCorridors = TRV_WarehouseDigger::DrawCrossCorridors(w, *GetRandom());
      d->m_doorChance = Draw(10001);
      return d;
    }
  }
}

void TRV_ComplexDigger::OnRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect) {
  const int w = rect.Width();
  const int h = rect.Height();
  if (w < 1 || h < 1) return;
  // Both sides are at least 1 here, so only a room of 1 by 1 passes this test.
  if (w * h < 2) {
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) LayAt(floor, rect.left + i, rect.top + j)->m_number = m_roomCount;
    }
    ++m_roomCount;
    return;
  }

  // Openings of the room's boundary, each as the room cell (i + w * j) inside it, in the
  // order north, west, south, east.
  std::vector<int> openings;
  for (int j = 0; j < w; ++j) {
    if (Opens(floor->GetBlock(rect.left + j, rect.top)->m_north, HeadingNorth)) openings.push_back(j);
  }
  for (int i = 0; i < h; ++i) {
    if (Opens(floor->GetBlock(rect.left, rect.top + i)->m_west, HeadingWest)) openings.push_back(w * i);
  }
  for (int j = 0; j < w; ++j) {
    // rect.bottom is one past the last row, so the room's south edge is the north edge of that
    // row. The cell recorded is the one inside: with w = 4, h = 3 and j = 1 it is 9, which later
    // decodes to column 1, row 2.
    if (Opens(floor->GetBlock(rect.left + j, rect.bottom)->m_north, HeadingSouth)) {
      openings.push_back(j + w * (h - 1));
    }
  }
  for (int i = 0; i < h; ++i) {
    if (Opens(floor->GetBlock(rect.right, rect.top + i)->m_west, HeadingEast)) {
      openings.push_back(w - 1 + w * i);
    }
  }
  ShuffleCells(openings);

  int start = -1;
  int goal = -1;
  // A corner cell open on two sides is listed twice, so the goal is the first cell that differs
  // from the start, not simply the second entry.
  for (int cell : openings) {
    if (start < 0) {
      start = cell;
    } else if (cell != start) {
      goal = cell;
      break;
    }
  }
  int sx, sy, gx, gy;
  if (start < 0) {
    sx = Draw(w);
    sy = Draw(h);
  } else {
    sx = start % w, sy = start / w;
  }
  if (goal < 0) {
    // Redraws until the goal differs from the start. A room of one cell could never leave this
    // loop, which is why it returned earlier.
    do {
      gx = Draw(w);
      gy = Draw(h);
    } while (gx == sx && gy == sy);
  } else {
    gx = goal % w, gy = goal / w;
  }

  auto sub = std::make_unique<TRV_FieldFloor>();
  sub->SetSize(w, h, floor->m_floorNumber);
  std::unique_ptr<TRV_FieldDigger> digger(MakeSubDigger(w, h, sx, sy, gx, gy));
  digger->DigInRect(sub.get(), nullptr);
  // The number is set on the small floor, so this has to happen before its contents are pasted.
  sub->SetRoomNumber(m_roomCount);
  ++m_roomCount;
  floor->PasteRect(rect.left, rect.top, *sub, TRV_CellRect{0, 0, w, h},
                   PasteMoveNorth | PasteMoveWest | PasteMoveLay | PasteMoveEventPoint |
                       PasteSkipFirstEdges);
}
