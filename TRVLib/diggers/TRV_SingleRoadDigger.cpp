// TRV_SingleRoadDigger: road steps, the recursive road extension, sealing, branches and fill-in roads.
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"

#include <vector>

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

// Carves a tree of roads in three stages: the main road, then branches off it, then roads from the
// cells still undug until they meet the maze. RoadFrom runs one road and clears its visited marks,
// ExtendRoad carves one straight segment and recurses at each turn, and ChooseStep names the next
// heading. The marks in the lays are the state they share. Seal has to run between the first two
// stages, because it walls up the cells the main road backed out of and makes them available
// again.
IMPLEMENT_SERIAL(TRV_SingleRoadDigger, TRV_FieldDigger, 1)

namespace {

constexpr int kMainMark = LayMarkDug | LayMarkMainRoad | LayMarkVisited;  // 11
constexpr int kSideMark = LayMarkDug | LayMarkVisited;                    // 9

// A wall already there stays: edges hold no data, so a new one would be the same.
void ReplaceWithWall(TRV_Threshold** slot) {
  // Only the exact class counts, so a door is deleted and replaced.
  if (*slot && (*slot)->GetRuntimeClass() == RUNTIME_CLASS(TRV_Wall)) return;
  delete *slot;
  *slot = new TRV_Wall;
}

// The cell's lay as a new TRV_Lay would be; a plain lay is reset where it is.
void ResetLay(TRV_Lay*& lay) {
  if (lay && lay->GetRuntimeClass() == RUNTIME_CLASS(TRV_Lay)) {
    lay->m_mark = 0;
    lay->m_number = 0;
    return;
  }
  delete lay;
  lay = new TRV_Lay;
}

}  // namespace

TRV_Heading TRV_SingleRoadDigger::ChooseStep(TRV_FieldFloor* floor, const TRV_GridPos& pos,
                                             TRV_Heading avoid, int mode) {
  const TRV_Heading h = pos.m_heading;
  const int x = pos.m_x;
  const int y = pos.m_y;
  TRV_Heading straight = HeadingNone, back = HeadingNone, right = HeadingNone, left = HeadingNone;
  if (IsHeading(h)) {
    straight = h, back = HeadingBack(h), right = HeadingRight(h), left = HeadingLeft(h);
  } else if (h == HeadingNone) {
    // ShuffleCells of the four headings, without its heap copies: the same draws.
    int pool[4] = {HeadingNorth, HeadingWest, HeadingSouth, HeadingEast};
    int roles[4];
    for (int i = 0, left4 = 4; i < 4; ++i, --left4) {
      const int k = Draw(left4);
      roles[i] = pool[k];
      for (int j = k; j + 1 < left4; ++j) pool[j] = pool[j + 1];
    }
    straight = roles[0], back = roles[1], right = roles[2], left = roles[3];
  }
  auto close = [&](TRV_Heading& d) {
    if (!d) return;
    if (!floor->IsInsideAhead(x, y, d, 1)) {
      d = HeadingNone;
      return;
    }
    const int mark = MarkAt(floor, x + HeadingDX(d), y + HeadingDY(d));
    // A fill-in road may enter cells dug by other roads, since meeting them is how it ends; the
    // visited bit keeps it off its own cells. The other modes refuse any marked cell.
    if ((mark & LayMarkVisited) || (mode != RoadFillIn && mark != 0)) d = HeadingNone;
  };
  close(straight), close(back), close(right), close(left);

  TRV_Heading choice;
  // Straight is taken only when both sides are closed or the one open side is to be avoided. An
  // avoided side is still taken when straight is closed too.
  if (!right && !left) {
    choice = straight;
  } else if (!right) {
    choice = left == avoid && straight ? straight : left;
  } else if (!left) {
    choice = right == avoid && straight ? straight : right;
  } else if (right == avoid) {
    choice = left;
  } else if (left == avoid) {
    choice = right;
  } else if (mode != RoadMain) {
    choice = Coin() ? right : left;
  } else {
    // At x 4 heading north with the goal at x 7, right is east and leads toward the goal: with
    // m_awayChance 3000 a draw of 2999 goes left and 3000 goes right. With the goal in the same
    // column neither side gains, and left is treated as the toward side.
    const int r = Draw(10000);
    bool towardGoal = false;
    switch (right) {
      case HeadingNorth: towardGoal = m_goalY < y; break;
      case HeadingEast: towardGoal = m_goalX > x; break;
      case HeadingSouth: towardGoal = m_goalY > y; break;
      case HeadingWest: towardGoal = m_goalX < x; break;
    }
    if (r < m_awayChance) {
      choice = towardGoal ? left : right;
    } else {
      choice = towardGoal ? right : left;
    }
  }
  // Back is offered only to an origin without a heading; a road under way gets 0, and ExtendRoad
  // does the backing up.
  if (h == HeadingNone && !choice) return back;
  return choice;
}

int TRV_SingleRoadDigger::ExtendRoad(TRV_FieldFloor* floor, const TRV_GridPos& pos,
                                     TRV_Heading previous, int stepBase, int mode) {
  const int mark = mode == RoadMain ? kMainMark : kSideMark;
  const int doorChance = mode == RoadMain ? m_mainDoorChance : m_sideDoorChance;
  const TRV_Heading h = pos.m_heading;
  int x = pos.m_x;
  int y = pos.m_y;
  int count = 0;
  int step = stepBase;
  for (;;) {
    TRV_Threshold** crossed = floor->GetThresholdSlot(x, y, h);
    // The edge is opened before the cell beyond is examined, so a fill-in road that meets the maze
    // is already joined to it when it returns.
    if (*crossed) {
      delete *crossed;
      *crossed = Chance(doorChance) ? new TRV_Door : nullptr;
    }
    x += HeadingDX(h), y += HeadingDY(h);
    ++count, ++step;
    TRV_Lay* lay = LayAt(floor, x, y);
    if (lay->m_mark != 0) return 1;
    lay->m_mark = mark;
    lay->m_number = step;
    m_visited.push_back(lay);
    if (mode == RoadMain && x == m_goalX && y == m_goalY) return 1;
    if (mode == RoadBranch && step >= m_branchLength) return 1;

    bool turn = true;
    if (floor->IsInsideAhead(x, y, h, 1)) {
      const int next = MarkAt(floor, x + HeadingDX(h), y + HeadingDY(h));
      if (mode == RoadMain) {
        if (Chance(m_mainTurnChance) || next != 0) {
          turn = true;
        } else if (floor->IsInsideAhead(x, y, h, 2) &&
                   (MarkAt(floor, x + 2 * HeadingDX(h), y + 2 * HeadingDY(h)) & LayMarkMainRoad)) {
          // Going on would put the road directly beside an earlier stretch of the main road;
          // turning here leaves one cell between them.
          turn = Chance(m_hugAvoidChance);
        } else {
          turn = false;
        }
      } else if (mode == RoadBranch) {
        turn = Chance(m_sideTurnChance) || next != 0;
      } else {
        turn = Chance(m_sideTurnChance) || (next & LayMarkVisited);
      }
    }
    if (!turn) continue;

    // Turning: try every way out of the working cell, backing up along this segment.
    for (;;) {
      TRV_Heading avoid = HeadingNone;
      // One cell after a turn, the reverse of the previous heading would run back alongside the
      // segment just left: north, one step east, then south.
      if (count == 1 && Chance(m_hugAvoidChance)) avoid = HeadingBack(previous);
      TRV_GridPos here;
      here.Set(x, y, h);
      const TRV_Heading d = ChooseStep(floor, here, avoid, mode);
      if (d) {
        here.m_heading = d;
        // Step numbers count from the origin: a turn after 3 cells passes on 3, so the next cell
        // gets 4. When the call fails, the first cell of that way stays visited, so ChooseStep
        // cannot return it again and the loop ends.
        if (ExtendRoad(floor, here, h, stepBase + count, mode)) return 1;
        continue;
      }
      // The dug and visited bits stay, so this road does not enter the cell again; without the
      // main-road bit, Seal resets it.
      if (mode == RoadMain) LayAt(floor, x, y)->m_mark &= ~LayMarkMainRoad;
      x -= HeadingDX(h), y -= HeadingDY(h);
      // At count 0 the position is back on the cell the caller turned from, and the caller tries
      // that cell's other ways.
      if (--count < 1) return 0;
    }
  }
}

void TRV_SingleRoadDigger::RoadFrom(TRV_FieldFloor* floor, int x, int y, TRV_Heading first,
                                    int mode, bool retry) {
  TRV_GridPos origin;
  origin.Set(x, y, first);
  m_visited.clear();
  TRV_Lay* start = LayAt(floor, x, y);
  start->m_mark = mode == RoadFillIn ? kSideMark : kMainMark;
  m_visited.push_back(start);
  while (!ExtendRoad(floor, origin, HeadingNone, 0, mode) && retry) {
    origin.m_heading = HeadingNone;  // the origin's ways out, in a fresh random order
    origin.m_heading = ChooseStep(floor, origin, HeadingNone, mode);
    if (!origin.m_heading) break;
  }
  LayAt(floor, x, y)->m_mark = mode == RoadFillIn ? LayMarkDug : LayMarkDug | LayMarkMainRoad;
  if (m_visitedOnlyListed) {
    for (TRV_Lay* lay : m_visited) lay->m_mark &= ~LayMarkVisited;
  } else {
    ClearMarkBits(floor, LayMarkVisited);
    m_visitedOnlyListed = true;
  }
  m_visited.clear();
}

void TRV_SingleRoadDigger::Seal(TRV_FieldFloor* floor) {
  for (int y = 0; y < floor->m_height; ++y) {
    for (int x = 0; x < floor->m_width; ++x) {
      TRV_Block* cell = floor->GetBlock(x, y);
      if (cell->m_lay && (cell->m_lay->m_mark & LayMarkMainRoad)) continue;
      // All four sides are walled, which also closes edges opened between the main road and an
      // abandoned cell. Edges between two main-road cells are not touched.
      ReplaceWithWall(&cell->m_north);
      ReplaceWithWall(&cell->m_west);
      ResetLay(cell->m_lay);
      ReplaceWithWall(floor->GetThresholdSlot(x, y, HeadingEast));
      ReplaceWithWall(floor->GetThresholdSlot(x, y, HeadingSouth));
    }
  }
}

void TRV_SingleRoadDigger::Dig(TRV_FieldFloor* floor) {
  if (!floor->HasCells()) return;
  const int width = floor->m_width;
  const int cells = width * floor->m_height;

  // The main road; with no way out of the start cell nothing else is done.
  TRV_GridPos origin;
  origin.Set(m_startX, m_startY, HeadingNone);
  const TRV_Heading first = ChooseStep(floor, origin, HeadingNone, RoadMain);
  m_visitedOnlyListed = false;
  LayAt(floor, m_startX, m_startY)->m_mark = kMainMark;
  if (!first) return;
  RoadFrom(floor, m_startX, m_startY, first, RoadMain, true);
  Seal(floor);

  std::vector<int> list;
  for (int i = 0; i < cells; ++i) {
    if (floor->m_cells[i].m_lay->m_mark & LayMarkMainRoad) list.push_back(i);
  }
  ShuffleCells(list);
  for (int index : list) {
    if (!Chance(m_branchChance)) continue;
    origin.Set(index % width, index / width, HeadingNone);
    const TRV_Heading d = ChooseStep(floor, origin, HeadingNone, RoadBranch);
    if (d) RoadFrom(floor, origin.m_x, origin.m_y, d, RoadBranch, false);
  }

  list.clear();
  for (int i = 0; i < cells; ++i) {
    if (floor->m_cells[i].m_lay->m_mark == 0) list.push_back(i);
  }
  ShuffleCells(list);
  for (int index : list) {
    // An earlier road from this list may have dug the cell since it was collected; a second road
    // from it could close a loop.
    if (floor->m_cells[index].m_lay->m_mark != 0) continue;
    origin.Set(index % width, index / width, HeadingNone);
    const TRV_Heading d = ChooseStep(floor, origin, HeadingNone, RoadFillIn);
    if (d) RoadFrom(floor, origin.m_x, origin.m_y, d, RoadFillIn, true);
  }
}
