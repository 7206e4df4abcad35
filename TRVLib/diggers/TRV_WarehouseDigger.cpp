// TRV_WarehouseDigger: rooms, bands and corridors from a random corner, then the cross corridors.
#include "TRVLib/diggers/TRV_WarehouseDigger.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/TRV_Random.h"

// Fills the floor with parallel strips: bands of rooms that open onto corridors, laid from a
// random corner until every line is used. Dig first clears the floor to one walled area, LayBand
// then repeats BuildRoom along each band, and corridor lines are only marked. BuildCrossCorridor
// runs last and at right angles, because it reads the marks and edges left by the bands to decide
// what to open and what to wall.
IMPLEMENT_SERIAL(TRV_WarehouseDigger, TRV_FieldDigger, 1)

namespace {

void Replace(TRV_Threshold** slot, TRV_Threshold* edge) {
  delete *slot;
  *slot = edge;
}

TRV_Threshold* Entrance(bool door) {
  // An opening without a door is still an edge object, unlike the null slots inside a room.
  return door ? static_cast<TRV_Threshold*>(new TRV_Door) : new TRV_Threshold;
}

}  // namespace

void TRV_WarehouseDigger::BuildRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect,
                                    TRV_Heading side, int position, bool door) {
  // On a rectangle as tall as the floor the bottom wraps to the top row: with height 10, row 10 is
  // row 0. Both sides are then the same edge, which is built once.
  const bool sameRow = floor->WrapY(rect.bottom) == floor->WrapY(rect.top);
  const bool sameColumn = floor->WrapX(rect.right) == floor->WrapX(rect.left);
  for (int x = rect.left; x < rect.right; ++x) {
    Replace(&floor->GetBlock(x, rect.top)->m_north, new TRV_Wall);
    if (!sameRow) Replace(&floor->GetBlock(x, rect.bottom)->m_north, new TRV_Wall);
  }
  for (int y = rect.top; y < rect.bottom; ++y) {
    Replace(&floor->GetBlock(rect.left, y)->m_west, new TRV_Wall);
    if (!sameColumn) Replace(&floor->GetBlock(rect.right, y)->m_west, new TRV_Wall);
  }
  // A position past the end moves to the last cell: 3 on a side of 2 cells becomes 1.
  const int alongX = position < rect.Width() ? position : rect.Width() - 1;
  const int alongY = position < rect.Height() ? position : rect.Height() - 1;
  // The entrance replaces a wall built just above, so this has to follow the loops. HeadingNone
  // matches no case and leaves the room closed.
  switch (side) {
    case HeadingNorth:
      Replace(&floor->GetBlock(rect.left + alongX, rect.top)->m_north, Entrance(door));
      break;
    case HeadingSouth:
      Replace(&floor->GetBlock(rect.left + alongX, rect.bottom)->m_north, Entrance(door));
      break;
    case HeadingWest:
      Replace(&floor->GetBlock(rect.left, rect.top + alongY)->m_west, Entrance(door));
      break;
    case HeadingEast:
      Replace(&floor->GetBlock(rect.right, rect.top + alongY)->m_west, Entrance(door));
      break;
  }
}

void TRV_WarehouseDigger::LayBand(TRV_FieldFloor* floor, const TRV_GridPos& from, int along,
                                  int across, TRV_Heading entrance, int offset, bool door) {
  // Room corners in 64 bits: the sizes are parameters and may be large.
  const int64_t a = along;
  const int64_t b = across;
  int64_t x = from.m_x;
  int64_t y = from.m_y;
  const TRV_Heading h = from.m_heading;
  for (;;) {
    int64_t l, t, r, bottom;
    // The start cell is a corner of the first room, which extends along the heading and to its
    // right. From (0, 9) heading north with along 2 and across 3, the room covers columns 0 to 2
    // and rows 8 to 9.
    switch (h) {
      case HeadingNorth: l = x, t = y - a + 1, r = x + b, bottom = y + 1; break;
      case HeadingEast: l = x, t = y, r = x + a, bottom = y + b; break;
      case HeadingSouth: l = x - b + 1, t = y, r = x + 1, bottom = y + a; break;
      default: l = x - a + 1, t = y - b + 1, r = x + 1, bottom = y + 1; break;
    }
    auto inside = [&](int64_t cx, int64_t cy) {
      return cx >= 0 && cx < floor->m_width && cy >= 0 && cy < floor->m_height;
    };
    // A room partly outside is clipped, not dropped. With width 5 and along 2, an eastward band
    // from column 0 gets rooms at 0, 2 and 4, the last one column wide, and stops at 6.
    if (!inside(l, t) && !inside(r - 1, bottom - 1)) return;
    const TRV_CellRect room{static_cast<int>(std::max<int64_t>(l, 0)),
                            static_cast<int>(std::max<int64_t>(t, 0)),
                            static_cast<int>(std::min<int64_t>(r, floor->m_width)),
                            static_cast<int>(std::min<int64_t>(bottom, floor->m_height))};
    BuildRoom(floor, room, entrance, offset, door);
    x += HeadingDX(h) * a;
    y += HeadingDY(h) * a;
  }
}

void TRV_WarehouseDigger::Dig(TRV_FieldFloor* floor) {
  if (!floor->HasCells()) return;
  m_minRoomSize = std::max(m_minRoomSize, 1);
  m_maxRoomSize = std::max(m_maxRoomSize, m_minRoomSize);
  const int width = floor->m_width;
  const int height = floor->m_height;
  for (int i = 0; i < width * height; ++i) {
    TRV_Block& cell = floor->m_cells[i];
    Replace(&cell.m_north, nullptr);
    Replace(&cell.m_west, nullptr);
    TRV_Lay* lay = LayAt(floor, i % width, i / width);
    lay->m_mark = LayMarkRoom;
    lay->m_number = 0;
  }
  BuildRoom(floor, TRV_CellRect{0, 0, width, height}, HeadingNone, -1, false);

  TRV_GridPos p;
  int lines;
  bool columns;
  // In each case the heading's right side points into the floor, so moving across always leads
  // away from the starting edge. The variable lines counts the rows or columns to be filled that
  // way.
  switch (Draw(4)) {
    case 0: p.Set(0, 0, HeadingEast), lines = height, columns = true; break;
    case 1: p.Set(0, height - 1, HeadingNorth), lines = width, columns = false; break;
    case 2: p.Set(width - 1, height - 1, HeadingWest), lines = height, columns = true; break;
    default: p.Set(width - 1, 0, HeadingSouth), lines = width, columns = false; break;
  }
  const TRV_Heading across = HeadingRight(p.m_heading);
  const int64_t sizeRange = int64_t{m_maxRoomSize} - m_minRoomSize + 1;
  auto drawSize = [&] {
    return static_cast<int>(m_minRoomSize + GetRandom()->Next() % sizeRange);
  };
  auto moveAcross = [&](int n) {
    p.m_x += HeadingDX(across) * n;
    p.m_y += HeadingDY(across) * n;
  };

  int progress = 0;
  while (progress < lines) {
    const int along = drawSize();
    int depth = drawSize();
    const int offset = Draw(along);
    if (progress > 0) {
      depth = std::min(depth, lines - progress);
      const bool door = Chance(m_doorChance);
      LayBand(floor, p, along, depth, HeadingLeft(p.m_heading), offset, door);
      progress += depth;
      moveAcross(depth);
    }
    if (lines > progress + 1) {
      // One line is held back for the corridor onto which this band opens. The depth may already
      // have been reduced for the band before it.
      depth = std::min(depth, lines - progress - 1);
      const bool door = Chance(m_doorChance);
      LayBand(floor, p, along, depth, HeadingRight(p.m_heading), offset, door);
      progress += depth;
      moveAcross(depth);
    }
    if (lines > progress) {
      for (TRV_GridPos g = p; floor->IsInsideOf(g); g.Advance(1)) {
        LayAt(floor, g.m_x, g.m_y)->m_mark = LayMarkDug;
      }
      progress += 1;
      moveAcross(1);
    }
  }

  const int startLine = columns ? m_startX : m_startY;
  const int goalLine = columns ? m_goalX : m_goalY;
  // The start's and goal's lines come first and do not count against m_crossCorridors; when they
  // coincide, only one corridor is cut.
  std::vector<int> order{startLine};
  if (goalLine != startLine) order.push_back(goalLine);
  std::vector<int> others;
  for (int v = 0; v < (columns ? width : height); ++v) {
    if (v != startLine && v != goalLine) others.push_back(v);
  }
  ShuffleCells(others);
  const size_t extra = static_cast<size_t>(std::max(m_crossCorridors, 0));
  for (size_t i = 0; i < others.size() && i < extra; ++i) order.push_back(others[i]);
  for (int v : order) {
    TRV_GridPos from;
    if (columns) {
      from.Set(v, 0, HeadingSouth);
    } else {
      from.Set(0, v, HeadingEast);
    }
    BuildCrossCorridor(floor, from);
  }
}

int TRV_WarehouseDigger::DrawCrossCorridors(int width, TRV_Random& random) {
  const auto draw = [&random](int range) { return random.Next() % range; };
  // Widths up to 6 return before any draw; wider ones take exactly one.
  if (width <= 6) return 0;
  if (width <= 8) return draw(2) == 0 ? 1 : 0;
  if (width <= 12) return 1 + (draw(2) == 0 ? 1 : 0);
  if (width <= 15) return 2 + (draw(2) == 0 ? 1 : 0);
  return 2 + draw(3);
}

void TRV_WarehouseDigger::BuildCrossCorridor(TRV_FieldFloor* floor, const TRV_GridPos& pos) {
  const TRV_Heading h = pos.m_heading;
  if (!IsHeading(h)) return;
  const TRV_Heading sides[2] = {HeadingLeft(h), HeadingRight(h)};
  for (TRV_GridPos cur = pos; floor->IsInsideOf(cur); cur.Advance(1)) {
    const int x = cur.m_x;
    const int y = cur.m_y;
    if (floor->IsInsideAhead(x, y, h, 1)) {
      const int nx = x + HeadingDX(h);
      const int ny = y + HeadingDY(h);
      const bool hereRoom = MarkAt(floor, x, y) & LayMarkRoom;
      const bool nextRoom = MarkAt(floor, nx, ny) & LayMarkRoom;
      if (hereRoom != nextRoom) {
        // Crossing a room wall: each part of the cut room that continues sideways gets its
        // own entrance from the corridor.
        const int sx = hereRoom ? x : nx;
        const int sy = hereRoom ? y : ny;
        for (TRV_Heading side : sides) {
          // An open side edge means the room goes on past the corridor. This must be read before
          // the loop below walls the sides, or the room would seem to end here and get no
          // entrance.
          if (floor->GetThresholdKind(sx, sy, side) != ThresholdNothing) continue;
          TRV_Threshold** slot =
              floor->GetThresholdSlot(x + HeadingDX(side), y + HeadingDY(side), h);
          Replace(slot, Entrance(theRandom.Next() % 10000 < m_doorChance));
        }
      }
      // Whatever stands across the path goes, including walls between two rooms, so the corridor
      // runs through unbroken.
      Replace(floor->GetThresholdSlot(x, y, h), nullptr);
    }
    for (TRV_Heading side : sides) {
      if (!floor->IsInsideAhead(x, y, side, 1)) continue;
      const int mark = MarkAt(floor, x + HeadingDX(side), y + HeadingDY(side));
      // Corridors met at the side are joined, rooms are walled off. The floor's outer edge is
      // skipped above and keeps its wall.
      if (mark & LayMarkDug) {
        Replace(floor->GetThresholdSlot(x, y, side), nullptr);
      } else if (mark & LayMarkRoom) {
        Replace(floor->GetThresholdSlot(x, y, side), new TRV_Wall);
      }
    }
    // The mark changes last because hereRoom needs the cell's earlier state to notice a room wall.
    LayAt(floor, x, y)->m_mark = LayMarkDug;
  }
}
