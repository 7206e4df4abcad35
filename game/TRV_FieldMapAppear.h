// TRV_FieldMapAppear: the floor map, a window of a floor's cells drawn as a grid with its
// walls, doors, cell contents and optional column and row numbers.
#pragma once

#include <vector>

#include "TRVLib/maze/TRV_Heading.h"
#include "TRVLib/screen/TRV_AppearObject.h"

class TRV_FieldFloor;

// Built on the stack for one paint: the caller sets m_rect, m_floor, m_window, the cell size
// and the flags, then calls Draw. None of its own fields is archived.
class TRV_FieldMapAppear : public TRV_AppearObject {
  DECLARE_SERIAL(TRV_FieldMapAppear)

 public:
  TRV_FieldMapAppear() = default;

  // Fills m_rect with m_backColour, then walks the window from the corner that m_heading
  // puts at the top left: each position draws its cell's content (TRV_Lay::DrawMapCell),
  // then its upper and left edges, so lines lie over the fills drawn before them; the
  // margin numbers come last. param is not used. Leaves the DC's state as it found it.
  // Without a floor, or on a floor without cells, no cell or edge is drawn.
  // A null dc draws nothing but still gives each walked cell its screen rectangle
  // (TRV_Lay::DrawMapCell with a null DC).
  void Draw(CDC* dc, INT_PTR param) override;
  // Appends everything that Draw's pixels depend on, besides the DC's text state: the
  // fields, and for each walked cell its content's kind word, number and dig depth and the
  // edge kinds around it. Equal answers draw equal pixels. False when a cell's content is
  // not a TRV_DLay, whose drawing this cannot know.
  bool AppendShown(std::vector<long long>& out) const;

  TRV_FieldFloor* m_floor = nullptr;  // not owned
  // In cell coordinates; with heading north it covers columns left to right - 1 and rows top
  // to bottom - 1. Cells outside the floor wrap unless m_confine is set.
  RECT m_window{0, 0, 0, 0};
  int m_cellWidth = 0;  // pixels
  int m_cellHeight = 0;
  TRV_Heading m_heading = HeadingNorth;  // the heading that points to the top of the map
  COLORREF m_lineColour = RGB(255, 255, 255);  // walls, door outlines and margin numbers
  COLORREF m_backColour = RGB(0, 0, 0);  // background, and behind the margin numbers
  // Nonzero: only the floor's own cells and edges, no wrapped copies left of or above it.
  int m_confine = 0;
  // Nonzero: the lines on the floor's wrap seams are doubled, one pixel lower or right.
  int m_markSeams = 0;
  // Nonzero: one cell of margin on the left and at the top, holding the window's column and
  // row numbers as a north-up window lays them out.
  int m_margin = 1;

 private:
  // Each walked position's cell content, then (with a DC) its upper and left edges.
  void WalkCells(CDC* dc, int originX, int originY) const;
};
