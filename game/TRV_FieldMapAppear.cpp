// TRV_FieldMapAppear: the walk over the map window, the edge lines and door outlines, and the
// margin numbers.
#include "game/TRV_FieldMapAppear.h"

#include "game/TRV_DLay.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/TRV_Reference.h"

// Draws a window of a floor's cells as a grid, walking it row by row in whatever direction the map
// is turned. Draw prepares the device context and background, lets WalkCells paint contents and
// edges, then writes the margin numbers. AppendShown repeats the same walk but collects values
// instead of pixels, so a change to what WalkCells visits or draws has to be matched there. Both
// begin at StartOf and read edges through EdgeKinds.
IMPLEMENT_SERIAL(TRV_FieldMapAppear, TRV_AppearObject, 1)

namespace {

constexpr char kNumberFace[] = "ＭＳ Ｐゴシック";
constexpr UINT kNumberFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

struct Walker {
  int x = 0;
  int y = 0;
  TRV_Heading g = HeadingNone;

  void Step(TRV_Heading h, int n = 1) {
    x += HeadingDX(h) * n;
    y += HeadingDY(h) * n;
  }
};

Walker StartOf(const RECT& window, TRV_Heading heading) {
  switch (heading) {
    case HeadingNorth: return {window.left, window.top, heading};
    case HeadingEast: return {window.right, window.top, heading};
    case HeadingSouth: return {window.right, window.bottom, heading};
    case HeadingWest: return {window.left, window.bottom, heading};
    default: return {0, 0, heading};
  }
}

// What the edge on side s of (x, y) shows from either of its two cells, or'ed.
int EdgeKinds(const TRV_FieldFloor& floor, int x, int y, TRV_Heading s) {
  // A kind reported from one side is enough: a wall here and a door there give both bits, which
  // draws the line and the door outline.
  return floor.GetThresholdKind(x, y, s) |
         floor.GetThresholdKind(x + HeadingDX(s), y + HeadingDY(s), HeadingBack(s));
}

void Line(CDC* dc, int x0, int y0, int x1, int y1) {
  dc->MoveTo(x0, y0);
  dc->LineTo(x1, y1);
}

void Outline(CDC* dc, const POINT (&p)[4]) {
  dc->MoveTo(p[0]);
  for (int k = 1; k <= 4; ++k) dc->LineTo(p[k % 4]);
}

}  // namespace

void TRV_FieldMapAppear::WalkCells(CDC* dc, int originX, int originY) const {
  const int cw = m_cellWidth, ch = m_cellHeight;
  const int W = m_window.right - m_window.left;
  const int H = m_window.bottom - m_window.top;
  const TRV_FieldFloor* floor = m_floor && m_floor->HasCells() ? m_floor : nullptr;
  Walker w = StartOf(m_window, m_heading);
  const TRV_Heading g = w.g, right = HeadingRight(g), left = HeadingLeft(g), down = HeadingBack(g);
  // Both loops run one position past the window because a position draws only its upper and left
  // edges: with W = 10, position 10 has no content, but its left edge closes the right side of
  // position 9. A null floor ends the loop before anything reads it.
  for (int i = 0; floor && i <= H; ++i) {
    for (int j = 0; j <= W; ++j, w.Step(right)) {
      const int x = w.x, y = w.y;
      // The step to the right sits in the loop header, so skipping a position still advances the
      // walker.
      if (m_confine && (x < 0 || y < 0)) continue;
      const int fw = floor->m_width, fh = floor->m_height;
      const int Lx = originX + j * cw, Ty = originY + i * ch;
      if (j < W && i < H && floor->IsInside(x, y)) {
        if (TRV_Lay* lay = floor->GetBlock(x, y)->m_lay) lay->DrawMapCell(dc, CRect(Lx, Ty, Lx + cw, Ty + ch), 0);
      }
      // This test has to stay below the DrawMapCell call, which must run without a DC too.
      if (!dc) continue;
      // With heading north, row fh holds no cell of its own, but its upper edge is the bottom
      // border of row fh - 1, hence <= for y. The left-edge test below swaps the limits for the
      // same reason.
      if (j < W && (!m_confine || (x < fw && y <= fh))) {
        const int kinds = EdgeKinds(*floor, x, y, g);
        if (kinds) {
          Line(dc, Lx, Ty, Lx + cw, Ty);
          // The remainder also finds seams at negative rows: with fh = 20, y = -20, 0 and 20 give
          // 0, while -3 gives -3.
          if (m_markSeams && y % fh == 0) Line(dc, Lx, Ty + 1, Lx + cw, Ty + 1);
        }
        if (kinds & ThresholdDoor) {
          // In a 36 by 36 cell the outline spans pixels 9 to 27 across and reaches 4 above and
          // below the edge. Its upper half lies over the previous row, which is already painted.
          Outline(dc, {{Lx + cw / 4, Ty - ch / 9}, {Lx + cw - cw / 4, Ty - ch / 9},
                       {Lx + cw - cw / 4, Ty + ch / 9}, {Lx + cw / 4, Ty + ch / 9}});
        }
      }
      if (i < H && (!m_confine || (x <= fw && y < fh))) {
        const int kinds = EdgeKinds(*floor, x, y, left);
        if (kinds) {
          Line(dc, Lx, Ty, Lx, Ty + ch);
          if (m_markSeams && x % fw == 0) Line(dc, Lx + 1, Ty, Lx + 1, Ty + ch);
        }
        if (kinds & ThresholdDoor) {
          Outline(dc, {{Lx - cw / 9, Ty + ch / 4}, {Lx + cw / 9, Ty + ch / 4},
                       {Lx + cw / 9, Ty + ch - ch / 4}, {Lx - cw / 9, Ty + ch - ch / 4}});
        }
      }
    }
    w.Step(down);
    // The inner loop took W + 1 steps to the right, so the same number to the left returns to the
    // start of the row.
    w.Step(left, W + 1);
  }
}

void TRV_FieldMapAppear::Draw(CDC* dc, INT_PTR param) {
  const int cw = m_cellWidth, ch = m_cellHeight;
  const int W = m_window.right - m_window.left;
  const int H = m_window.bottom - m_window.top;
  const int originX = m_rect.left + (m_margin ? cw : 0);
  const int originY = m_rect.top + (m_margin ? ch : 0);

  if (!dc) {
    WalkCells(nullptr, originX, originY);
    return;
  }
  dc->SaveDC();
  CPen pen(PS_SOLID, 1, m_lineColour);
  dc->SelectObject(&pen);
  CBrush back(m_backColour);
  dc->FillRect(&m_rect, &back);

  WalkCells(dc, originX, originY);

  if (m_margin) {
    CFont font;
    // CreatePointFont counts in tenths of a point, so a 20 pixel wide cell gives 100, a 10 point
    // font.
    font.CreatePointFont(5 * cw, kNumberFace, dc);
    CFont* oldFont = dc->SelectObject(&font);
    const COLORREF oldText = dc->SetTextColor(m_lineColour);
    const COLORREF oldBack = dc->SetBkColor(m_backColour);
    for (int j = 0; j < W; ++j) {
      // Starts at j + 1 because the margin itself takes the first column. The number is the plain
      // window coordinate, not wrapped to the floor: a window starting at -2 is labelled -2, -1,
      // 0.
      RECT r{m_rect.left + (j + 1) * cw, m_rect.top, m_rect.left + (j + 2) * cw, m_rect.top + ch};
      dc->DrawText(FormatInt(m_window.left + j), &r, kNumberFormat);
    }
    for (int i = 0; i < H; ++i) {
      RECT r{m_rect.left, m_rect.top + (i + 1) * ch, m_rect.left + cw, m_rect.top + (i + 2) * ch};
      dc->DrawText(FormatInt(m_window.top + i), &r, kNumberFormat);
    }
    dc->SetBkColor(oldBack);
    dc->SetTextColor(oldText);
    if (oldFont) dc->SelectObject(oldFont);
    font.DeleteObject();
  }

  // Takes the pen out of the DC before its destructor deletes it at the end of the scope, and
  // undoes the text colour and mode that DrawMapCell leaves set.
  dc->RestoreDC(-1);
}

bool TRV_FieldMapAppear::AppendShown(std::vector<long long>& out) const {
  out.insert(out.end(), {m_rect.left, m_rect.top, m_rect.right, m_rect.bottom, m_window.left, m_window.top,
                         m_window.right, m_window.bottom, m_cellWidth, m_cellHeight, m_heading, m_lineColour,
                         m_backColour, m_confine, m_markSeams, m_margin});
  const TRV_FieldFloor* floor = m_floor && m_floor->HasCells() ? m_floor : nullptr;
  out.push_back(floor ? floor->m_width : -1);
  out.push_back(floor ? floor->m_height : -1);
  if (!floor) return true;
  const int W = m_window.right - m_window.left;
  const int H = m_window.bottom - m_window.top;
  Walker w = StartOf(m_window, m_heading);
  const TRV_Heading g = w.g, right = HeadingRight(g), left = HeadingLeft(g), down = HeadingBack(g);
  for (int i = 0; i <= H; ++i) {
    for (int j = 0; j <= W; ++j, w.Step(right)) {
      const int x = w.x, y = w.y;
      out.push_back(EdgeKinds(*floor, x, y, g));
      out.push_back(EdgeKinds(*floor, x, y, left));
      if (!floor->IsInside(x, y)) continue;
      const TRV_Lay* lay = floor->GetBlock(x, y)->m_lay;
      if (!lay) {
        out.push_back(-1);
        continue;
      }
      const auto* cell = dynamic_cast<const TRV_DLay*>(lay);
      // Values appended before this point stay in out, so after false it holds only part of an
      // answer.
      if (!cell) return false;
      out.insert(out.end(), {cell->m_kindWord, cell->m_number, cell->m_digDepth});
    }
    w.Step(down);
    w.Step(left, W + 1);
  }
  return true;
}
