// TRV_DivRoomDigger: the recursive division, its corridors and joins, and the wall lines.
#include "TRVLib/diggers/TRV_DivRoomDigger.h"

#include <algorithm>
#include <cstdint>

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

// Divides a floor into rooms by cutting rectangles in two, with a wall line at each cut and
// sometimes a corridor. Dig clears the floor and starts TrySplit on the whole of it. TrySplit
// decides whether and where to cut; Split builds the cut, calls TrySplit on both parts and passes
// a part that stays uncut to OnRoom. Rectangles exclude their right and bottom values, so two
// neighbours can use the same number as end and start without sharing a cell.
IMPLEMENT_SERIAL(TRV_DivRoomDigger, TRV_FieldDigger, 1)

namespace {

// The slot owns its edge, so the old one is deleted before the pointer is overwritten; a null edge
// leaves nothing between the cells.
void Replace(TRV_Threshold** slot, TRV_Threshold* edge) {
  delete *slot;
  *slot = edge;
}

}  // namespace

void TRV_DivRoomDigger::Dig(TRV_FieldFloor* floor) {
  if (!floor->HasCells()) return;
  // A side limit of 0 would allow a cut at offset 0, which leaves one part empty and the other as
  // large as before.
  m_minSide = std::max(m_minSide, 1);
  m_minArea = std::max(m_minArea, 1);
  for (int i = 0; i < floor->m_width * floor->m_height; ++i) {
    TRV_Block& cell = floor->m_cells[i];
    Replace(&cell.m_north, nullptr);
    Replace(&cell.m_west, nullptr);
    TRV_Lay* lay = LayAt(floor, i % floor->m_width, i / floor->m_width);
    lay->m_mark = LayMarkRoom;
    lay->m_number = 0;
  }
  for (int x = 0; x < floor->m_width; ++x) floor->GetBlock(x, 0)->m_north = new TRV_Wall;
  for (int y = 0; y < floor->m_height; ++y) floor->GetBlock(0, y)->m_west = new TRV_Wall;
  TrySplit(floor, TRV_CellRect{0, 0, floor->m_width, floor->m_height});
}

// Answers 1 when the rectangle was cut and 0 when it stays whole; the caller then reports it as a
// room. The sums are in 64 bits so that the area and the doubled limits cannot overflow.
int TRV_DivRoomDigger::TrySplit(TRV_FieldFloor* floor, const TRV_CellRect& rect) {
  const int64_t a = m_minSide;
  const int64_t dx = rect.Width();
  const int64_t dy = rect.Height();
  if (dx < a || dy < a) return 0;
  if (dx < 2 * a && dy < 2 * a) return 0;
  if (dx * dy < 2 * int64_t{m_minArea}) return 0;
  // A rectangle within both keep limits may still be cut: the coin decides.
  if (dx <= m_keepSide && dy <= m_keepSide && dx * dy <= m_keepArea && !Coin()) return 0;

  int orientation;
  const bool canX = dx >= 2 * a;
  const bool canY = dy >= 2 * a;
  // A direction with space for two parts wins over one without. With m_minSide 2, a rectangle 3
  // wide and 6 high can only be cut horizontally. If both fit, the one side longer than m_keepSide
  // is cut, and the coin settles the rest.
  if (canX != canY) {
    orientation = canY ? SplitHorizontal : SplitVertical;
  } else if ((dx > m_keepSide) != (dy > m_keepSide)) {
    orientation = dy > m_keepSide ? SplitHorizontal : SplitVertical;
  } else {
    orientation = Coin() ? SplitHorizontal : SplitVertical;
  }

  const int64_t d = orientation == SplitHorizontal ? dy : dx;
  const bool corridor = d > 2 * a && Chance(m_corridorChance);
  // Both parts keep at least m_minSide cells. With a = 2 and d = 7 the offset is 2 to 5; a
  // corridor takes one cell from the second part, so the offset is then 2 to 4.
  const int offset = static_cast<int>(a + Draw(static_cast<int>(corridor ? d - 2 * a : d - 2 * a + 1)));
  Split(floor, rect, orientation, offset, corridor);
  return 1;
}

void TRV_DivRoomDigger::Split(TRV_FieldFloor* floor, const TRV_CellRect& rect, int orientation,
                              int offset, bool corridor) {
  TRV_CellRect first = rect;
  TRV_CellRect second = rect;
  if (orientation == SplitHorizontal) {
    const int r = rect.top + offset;
    first.bottom = r;
    second.top = r;
    BuildWallLine(floor, second, HeadingNorth);
    if (corridor) {
      // Joins the corridor's end to a neighbouring cell already marked as dug. The chance is asked
      // before the mark is read, so swapping the tests can change the random sequence.
      if (floor->IsInside(rect.left - 1, r) && Chance(m_joinChance) &&
          (MarkAt(floor, rect.left - 1, r) & LayMarkDug)) {
        Replace(&floor->GetBlock(rect.left, r)->m_west, nullptr);
      }
      if (floor->IsInside(rect.right, r) && Chance(m_joinChance) &&
          (MarkAt(floor, rect.right, r) & LayMarkDug)) {
        Replace(&floor->GetBlock(rect.right, r)->m_west, nullptr);
      }
      for (int x = rect.left; x < rect.right; ++x) LayAt(floor, x, r)->m_mark = LayMarkDug;
      // The corridor row belongs to neither part: the first ends at r and the second starts at r +
      // 1. The second wall line closes its other side, with an opening of its own.
      second.top = r + 1;
      BuildWallLine(floor, second, HeadingNorth);
    }
  } else {
    const int c = rect.left + offset;
    first.right = c;
    second.left = c;
    BuildWallLine(floor, second, HeadingWest);
    if (corridor) {
      if (floor->IsInside(c, rect.top - 1) && Chance(m_joinChance) &&
          (MarkAt(floor, c, rect.top - 1) & LayMarkDug)) {
        // Unlike the ends of a horizontal corridor, a join here may receive a door instead of
        // being left without an edge.
        Replace(&floor->GetBlock(c, rect.top)->m_north,
                Chance(m_joinDoorChance) ? new TRV_Door : nullptr);
      }
      if (floor->IsInside(c, rect.bottom) && Chance(m_joinChance) &&
          (MarkAt(floor, c, rect.bottom) & LayMarkDug)) {
        Replace(&floor->GetBlock(c, rect.bottom)->m_north,
                Chance(m_joinDoorChance) ? new TRV_Door : nullptr);
      }
      for (int y = rect.top; y < rect.bottom; ++y) LayAt(floor, c, y)->m_mark = LayMarkDug;
      second.left = c + 1;
      BuildWallLine(floor, second, HeadingWest);
    }
  }
  // Both parts are tried before either is reported. If the first stays whole and the second is cut
  // again, the second's rooms reach OnRoom earlier, and a digger that numbers rooms depends on
  // this order.
  const int firstSplit = TrySplit(floor, first);
  const int secondSplit = TrySplit(floor, second);
  if (!firstSplit) OnRoom(floor, first);
  if (!secondSplit) OnRoom(floor, second);
}

void TRV_DivRoomDigger::BuildWallLine(TRV_FieldFloor* floor, const TRV_CellRect& rect, int side) {
  if (side != HeadingNorth && side != HeadingWest) return;
  const bool north = side == HeadingNorth;
  const int first = north ? rect.left : rect.top;
  const int last = north ? rect.right : rect.bottom;
  // Exactly one edge of the line is not a wall, so the two sides stay connected. For first = 3 and
  // last = 8 the draw of 0 to 4 puts it at 3 to 7.
  const int opening = first + Draw(last - first);
  for (int v = first; v < last; ++v) {
    TRV_Threshold* edge;
    if (v != opening) {
      edge = new TRV_Wall;
    } else if (Chance(m_openingDoorChance)) {
      edge = new TRV_Door;
    } else {
      edge = new TRV_Threshold;
    }
    TRV_Block* cell = north ? floor->GetBlock(v, rect.top) : floor->GetBlock(rect.left, v);
    Replace(north ? &cell->m_north : &cell->m_west, edge);
  }
}
