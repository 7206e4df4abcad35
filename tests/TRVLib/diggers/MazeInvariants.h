// Invariants every carved floor must satisfy, shared by the digger tests and sweeps.
#pragma once

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "TRVLib/maze/TRV_CellRect.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

namespace maze_test {

// Checks finished floors and returns each broken rule as a line of text, so an empty list means
// the floor passed. The check for each digger starts with CheckCommon, which covers lays, border
// walls and reachability, and then adds its own rules on marks, rooms or roads. Reachable does the
// flood fill behind these connection tests, either over the whole floor or over cells with a given
// mark. Nothing here changes the floor, and cells are indexed as x + width * y throughout.
constexpr TRV_Heading kSides[4] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};

// The cell must have a lay, as the pointer is followed without a test.
inline int Mark(const TRV_FieldFloor& f, int x, int y) { return f.GetBlock(x, y)->m_lay->m_mark; }

// Cells reachable from (sx, sy) through sides that do not block, without wrapping.
inline std::vector<bool> Reachable(const TRV_FieldFloor& f, int sx, int sy,
                                   int requiredMark = 0) {
  // Breadth-first search over cell indices. A requiredMark of 0 lets every cell through; otherwise
  // a cell is entered if it shares a bit with it. The starting cell is not tested, so a caller
  // that needs its mark must check it separately.
  std::vector<bool> seen(f.m_width * f.m_height, false);
  std::deque<int> queue{sx + f.m_width * sy};
  seen[queue.front()] = true;
  while (!queue.empty()) {
    const int c = queue.front();
    queue.pop_front();
    const int x = c % f.m_width;
    const int y = c / f.m_width;
    for (TRV_Heading d : kSides) {
      // The bounds test comes first: it keeps the search from crossing the wrapped border and
      // keeps the index n inside the vector.
      if (!f.IsInsideAhead(x, y, d, 1) || f.IsBlocked(x, y, d)) continue;
      const int n = x + HeadingDX(d) + f.m_width * (y + HeadingDY(d));
      if (seen[n]) continue;
      if (requiredMark && !(f.m_cells[n].m_lay->m_mark & requiredMark)) continue;
      // Marking a cell when it is queued, not when it is taken out, means each cell enters the
      // queue once.
      seen[n] = true;
      queue.push_back(n);
    }
  }
  return seen;
}

// Lays everywhere, seams of row 0 and column 0 walled, every cell reachable from (sx, sy).
inline std::vector<std::string> CheckCommon(const TRV_FieldFloor& f, int sx, int sy) {
  std::vector<std::string> faults;
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    if (!f.m_cells[i].m_lay) {
      faults.push_back("cell " + std::to_string(i) + " has no lay");
      return faults;
    }
  }
  for (int x = 0; x < f.m_width; ++x) {
    // The floor wraps, so the north side of row 0 and the south side of the last row are one
    // border. It is tested from both sides, because being blocked one way does not prove it is
    // blocked the other way.
    if (f.GetThresholdKind(x, 0, HeadingNorth) != ThresholdWall || !f.IsBlocked(x, 0, HeadingNorth) ||
        !f.IsBlocked(x, f.m_height - 1, HeadingSouth)) {
      faults.push_back("row seam open at column " + std::to_string(x));
    }
  }
  for (int y = 0; y < f.m_height; ++y) {
    if (f.GetThresholdKind(0, y, HeadingWest) != ThresholdWall || !f.IsBlocked(0, y, HeadingWest) ||
        !f.IsBlocked(f.m_width - 1, y, HeadingEast)) {
      faults.push_back("column seam open at row " + std::to_string(y));
    }
  }
  const std::vector<bool> seen = Reachable(f, sx, sy);
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    if (!seen[i]) {
      faults.push_back("cell (" + std::to_string(i % f.m_width) + ", " +
                       std::to_string(i / f.m_width) + ") unreachable");
      // One closed-off area would give a fault for each of its cells, so only the first is named.
      break;
    }
  }
  return faults;
}

// Sides between two cells of the floor (not the seams) that do not block.
inline int OpenInteriorEdges(const TRV_FieldFloor& f) {
  int open = 0;
  for (int y = 0; y < f.m_height; ++y) {
    for (int x = 0; x < f.m_width; ++x) {
      // Each inner side is counted once, by the cell south or east of it. Row 0 and column 0 are
      // left out because their north and west sides are the seams.
      if (y > 0 && !f.IsBlocked(x, y, HeadingNorth)) ++open;
      if (x > 0 && !f.IsBlocked(x, y, HeadingWest)) ++open;
    }
  }
  return open;
}

inline int CountDoors(const TRV_FieldFloor& f) {
  int doors = 0;
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const TRV_Block& c = f.m_cells[i];
    // The null test comes first, and the comparison adds 0 or 1. Seam edges are included in this
    // count.
    doors += c.m_north && c.m_north->GetKind(HeadingNorth) == ThresholdDoor;
    doors += c.m_west && c.m_west->GetKind(HeadingWest) == ThresholdDoor;
  }
  return doors;
}

// Single road: a tree, marks 1 or 3, and the mark-3 cells a simple path from start to goal.
inline std::vector<std::string> CheckSingleRoad(const TRV_FieldFloor& f, int sx, int sy, int gx,
                                                int gy) {
  std::vector<std::string> faults = CheckCommon(f, sx, sy);
  const int cells = f.m_width * f.m_height;
  // On a single cell start and goal coincide and the road has no neighbour, so the degree rule
  // below would wrongly fail it.
  if (cells < 2) return faults;
  // CheckCommon has tested that all cells are connected; a connected floor with exactly cells - 1
  // open sides has no loops. A 3 x 2 floor has 7 inner sides, of which 5 must be open and 2
  // blocked.
  if (OpenInteriorEdges(f) != cells - 1) {
    faults.push_back("open interior edges " + std::to_string(OpenInteriorEdges(f)) +
                     " for " + std::to_string(cells) + " cells: not a tree");
  }
  int roadCells = 0;
  for (int y = 0; y < f.m_height; ++y) {
    for (int x = 0; x < f.m_width; ++x) {
      const int m = Mark(f, x, y);
      if (m != 1 && m != 3) faults.push_back("mark " + std::to_string(m) + " off the road kinds");
      if (!(m & LayMarkMainRoad)) continue;
      ++roadCells;
      int degree = 0;
      for (TRV_Heading d : kSides) {
        // The && turns the masked mark into 0 or 1, so each side adds at most one. The bounds test
        // must come before Mark, which reads the neighbour cell.
        degree += f.IsInsideAhead(x, y, d, 1) && !f.IsBlocked(x, y, d) &&
                  (Mark(f, x + HeadingDX(d), y + HeadingDY(d)) & LayMarkMainRoad);
      }
      const bool end = (x == sx && y == sy) || (x == gx && y == gy);
      // The two ends of the road have one road neighbour and every cell between them has two; a
      // side branch would show as 3.
      if (degree != (end ? 1 : 2)) {
        faults.push_back("main road cell (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") has " + std::to_string(degree) + " road neighbours");
      }
    }
  }
  if (!(Mark(f, sx, sy) & LayMarkMainRoad) || !(Mark(f, gx, gy) & LayMarkMainRoad)) {
    faults.push_back("start or goal off the main road");
  }
  // Degrees alone would also accept a separate ring of road cells, each with two neighbours.
  // Comparing the cells reached from the start with all road cells rules that out.
  const std::vector<bool> road = Reachable(f, sx, sy, LayMarkMainRoad);
  int joined = 0;
  for (bool b : road) joined += b;
  if (joined != roadCells) faults.push_back("main road is not one path");
  return faults;
}

inline bool RoomOrCorridorMarks(const TRV_FieldFloor& f) {
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const int m = f.m_cells[i].m_lay->m_mark;
    // Compared by equality, not by bits, so a mark combining several bits fails.
    if (m != LayMarkDug && m != LayMarkRoom) return false;
  }
  return true;
}

// Divided rooms: the reported rooms and the corridor cells (mark 1) tile the floor, rooms
// hold only mark 4 and no edge objects inside. An undivided floor reports no room.
inline std::vector<std::string> CheckDivRooms(const TRV_FieldFloor& f,
                                              const std::vector<TRV_CellRect>& rooms) {
  std::vector<std::string> faults = CheckCommon(f, 0, 0);
  if (!RoomOrCorridorMarks(f)) faults.push_back("mark other than 1 or 4");
  std::vector<int> cover(f.m_width * f.m_height, 0);
  for (const TRV_CellRect& r : rooms) {
    if (r.left < 0 || r.top < 0 || r.right > f.m_width || r.bottom > f.m_height ||
        r.Width() < 1 || r.Height() < 1) {
      faults.push_back("room outside the floor");
      // A rectangle outside the floor is skipped after being reported, since its cells would index
      // past the end of cover.
      continue;
    }
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        ++cover[x + f.m_width * y];
        if (Mark(f, x, y) != LayMarkRoom) faults.push_back("room cell without mark 4");
        const TRV_Block* c = f.GetBlock(x, y);
        // The top row and left column of a room may have edges on their outer sides, so only edges
        // further in count as faults. The right and bottom borders belong to the neighbouring
        // cells.
        if ((y > r.top && c->m_north) || (x > r.left && c->m_west)) {
          faults.push_back("edge object inside a room");
        }
      }
    }
  }
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const int m = f.m_cells[i].m_lay->m_mark;
    // With rooms reported, a room cell must be covered once and a corridor cell not at all; 2
    // means overlapping rooms and 0 on a room cell means a gap. With no rooms reported, 0 is right
    // for every cell.
    const int want = rooms.empty() ? 0 : (m == LayMarkRoom ? 1 : 0);
    if (cover[i] != want) {
      faults.push_back("cell " + std::to_string(i) + " covered by " + std::to_string(cover[i]) +
                       " rooms");
      break;
    }
  }
  return faults;
}

// Warehouse: marks 1 or 4, the start's and goal's line (column or row, as the corner chose)
// all corridor, and the corridor cells joined among themselves.
inline std::vector<std::string> CheckWarehouse(const TRV_FieldFloor& f, int sx, int sy, int gx,
                                               int gy) {
  std::vector<std::string> faults = CheckCommon(f, sx, sy);
  if (!RoomOrCorridorMarks(f)) faults.push_back("mark other than 1 or 4");
  auto columnIsCorridor = [&](int x) {
    for (int y = 0; y < f.m_height; ++y) {
      if (Mark(f, x, y) != LayMarkDug) return false;
    }
    return true;
  };
  auto rowIsCorridor = [&](int y) {
    for (int x = 0; x < f.m_width; ++x) {
      if (Mark(f, x, y) != LayMarkDug) return false;
    }
    return true;
  };
  // Both lines must run the same way. For start (1, 0) and goal (4, 2), either columns 1 and 4 or
  // rows 0 and 2 must be all corridor; column 1 with row 2 is not enough.
  if (!(columnIsCorridor(sx) && columnIsCorridor(gx)) && !(rowIsCorridor(sy) && rowIsCorridor(gy))) {
    faults.push_back("no cross corridor through both start and goal");
  }
  int corridor = 0;
  for (int i = 0; i < f.m_width * f.m_height; ++i) corridor += f.m_cells[i].m_lay->m_mark == LayMarkDug;
  const std::vector<bool> joined = Reachable(f, sx, sy, LayMarkDug);
  int reached = 0;
  for (bool b : joined) reached += b;
  // Reachable counts its starting cell whatever its mark, so the totals are compared only if the
  // start is corridor. If it is not, neither its column nor its row can be all corridor, and the
  // check above has already reported that.
  if (Mark(f, sx, sy) == LayMarkDug && reached != corridor) {
    faults.push_back("corridors not joined: " + std::to_string(reached) + " of " +
                     std::to_string(corridor));
  }
  return faults;
}

// An empty list gives an empty string; otherwise each fault is followed by a separator, including
// the last.
inline std::string Join(const std::vector<std::string>& faults) {
  std::ostringstream out;
  for (const std::string& s : faults) out << s << "; ";
  return out.str();
}

}  // namespace maze_test
