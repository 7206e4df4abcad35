// The maze screen: the corridor views, the floor map, the hint panel and the two bars of each
// display mode, with the message box on top.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/screen/TRV_WalkAppear.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/TextFit.h"
#include "game/ScaleToRect.h"
#include "game/TRV_DLay.h"
#include "game/TRV_FieldMapAppear.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOutlineGrey = RGB(80, 80, 80);
constexpr COLORREF kBarFrame = RGB(112, 112, 112);
constexpr COLORREF kHintDone = RGB(160, 160, 255);

// Cells of the map in modes 1 to 3: this many on each side of the player.
constexpr int kMapReach = 4;
// The panel is always cut into this many rows, so a hint keeps its height however few there are.
// Hints beyond the sixth are not shown.
constexpr int kHintRows = 6;
// The full bars.
constexpr int kFullFuel = 600;
constexpr int kFullHealth = 30;

struct SmallView {
  const char* label;
  UINT align;
};
// The order must match the headings array in DrawMaze, which pairs view k with label k.
constexpr SmallView kSmallViews[3] = {{"左", DT_LEFT}, {"右", DT_RIGHT}, {"後", DT_CENTER}};

void DrawCorridor(CDC& dc, const CRect& rect, TRV_FieldFloor* floor, int x, int y, TRV_Heading heading, int depth,
                  int sideCells) {
  TRV_WalkAppear view;
  view.m_rect = rect;
  view.m_field = floor;
  view.m_pos.Set(x, y, heading);
  view.m_depth = depth;
  view.m_sideCells = sideCells;
  view.m_offsetX = 5000;
  view.m_offsetY = 3000;
  view.Draw(&dc, 0);
}

// The map is drawn with north at the top, so the arrow alone tells which way the player faces.
const char* HeadingArrow(TRV_Heading heading) {
  switch (heading) {
    case HeadingNorth: return "↑";
    case HeadingEast: return "→";
    case HeadingSouth: return "↓";
    case HeadingWest: return "←";
    default: return "";
  }
}

// The steps lie at 4/5, 1/2 and 1/5 of a full lantern of 600. HealthColour uses the same shares of
// 30, so both bars change colour at the same height.
COLORREF FuelColour(int fuel) {
  if (fuel >= 480) return RGB(0, 0, 224);
  if (fuel >= 300) return RGB(0, 224, 224);
  if (fuel >= 120) return RGB(224, 224, 0);
  return RGB(224, 0, 0);
}

COLORREF HealthColour(int hp) {
  if (hp >= 24) return RGB(0, 0, 224);
  if (hp >= 15) return RGB(0, 224, 224);
  if (hp >= 6) return RGB(224, 224, 0);
  return RGB(224, 0, 0);
}

// The grey frame, then the value's fill, or a red cross when nothing is left.
void DrawBar(CDC& dc, const CRect& frame, const CRect& fill, int value, COLORREF colour) {
  CBrush frameBrush(kBarFrame);
  dc.FillRect(&frame, &frameBrush);
  if (value > 0) {
    CBrush fillBrush(colour);
    dc.FillRect(&fill, &fillBrush);
    return;
  }
  // The cross stands in for the fill at zero or below, where a bar of no height would be easy to
  // miss.
  CPen red(PS_SOLID, 2, RGB(255, 0, 0));
  CPen* previous = dc.SelectObject(&red);
  dc.MoveTo(frame.left, frame.top);
  dc.LineTo(frame.right, frame.bottom);
  dc.MoveTo(frame.right, frame.top);
  dc.LineTo(frame.left, frame.bottom);
  // The old pen has to go back before red is destroyed, since a pen must not be deleted while
  // selected. The brushes need no such step because FillRect takes them directly.
  dc.SelectObject(previous);
}

// Where a fill of value out of full begins, full bar pixels tall from top.
int FillTop(int top, int fullPixels, int value, int fullValue) {
  // The product is formed in 64 bits before the division. With 540 pixels and 150 of 600 fuel, the
  // fill is 135 pixels tall and begins 405 below top.
  return top + fullPixels - static_cast<int>(LONGLONG{fullPixels} * value / fullValue);
}

// A hint's own small floor in the square at the right end of row, with "★" over it.
void DrawHintMiniMap(CDC& dc, const CString& face, TRV_FieldFloor* smallMap, COLORREF colour, const CRect& row) {
  // The square is as wide as the row is high, exactly the width DrawHintPanel takes away from the
  // hint's text.
  CRect square(row.right - row.Height(), row.top, row.right, row.bottom);
  square.OffsetRect(1, 1);
  const bool large = smallMap->GetWidth() >= 7;
  TRV_FieldMapAppear map;
  map.m_rect = square;
  map.m_floor = smallMap;
  map.m_lineColour = colour;
  map.m_confine = 1;
  map.m_margin = 0;
  map.m_markSeams = 0;
  // The window starts at cell 1 and so leaves out the outer ring: a map 7 wide shows cells 1 to 5,
  // a smaller one cells 1 to 3.
  const int span = large ? 5 : 3;
  map.m_window = RECT{1, 1, 1 + span, 1 + span};
  map.m_cellWidth = square.Width() / span - 1;
  map.m_cellHeight = square.Height() / span - 1;
  map.Draw(&dc, 0);

  const COLORREF previousText = dc.SetTextColor(colour);
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  CFont star;
  star.CreatePointFont(ScaleToRect(square, large ? 3000 : 5000), face, &dc);
  CFont* previousFont = dc.SelectObject(&star);
  CRect starRect = square;
  if (large) starRect.OffsetRect(-2, -2);
  dc.DrawText("★", &starRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The star font is a local, so it has to leave the DC before the function ends. The text colour
  // and mode are put back for the caller's own text.
  dc.SelectObject(previousFont);
  dc.SetBkMode(previousMode);
  dc.SetTextColor(previousText);

  const CRect outline(square.left - 1, square.top - 1, square.right, square.bottom);
  DrawRectOutline(&dc, &outline, nullptr);
}

}  // namespace

// This only computes rectangles and draws nothing. DrawMaze therefore can call it a second time
// with the 4:3 frame, just to scale the panel's font. An unknown mode leaves the layout as it was
// constructed.
CGameView::MazeLayout CGameView::GetMazeLayout(const CRect& client, int displayMode) {
  const int w = client.Width();
  const int h = client.Height();
  const int longSide = std::max(w, h);
  const int shortSide = std::min(w, h);
  MazeLayout layout;
  switch (displayMode) {
    case 0:
      layout.hasFront = TRUE;
      layout.front = client;
      break;
    // The map lies over the front view, in the top right corner. In a client of 1200 by 900 it is
    // 399 wide and 400 high.
    case 1:
      layout.hasFront = TRUE;
      layout.front = client;
      layout.hasMap = TRUE;
      layout.map = CRect(client.right - longSide / 3 + 1, client.top, client.right, client.top + longSide / 3);
      break;
    // The map's side is a third of the shorter side here, which leaves room for three views
    // beneath it. At 1200 by 900 it ends at 300; the views, 240 by 180, start at 302, 484 and 666,
    // and the last ends at 846.
    case 2:
      layout.hasFront = TRUE;
      layout.front = client;
      layout.hasMap = TRUE;
      layout.map = CRect(client.right - shortSide / 3, client.top, client.right, client.top + shortSide / 3);
      layout.smallViewCount = 3;
      for (int k = 0; k < 3; ++k) {
        const int top = client.top + shortSide / 3 + 2 + k * (h / 5 + 2);
        layout.smallViews[k] = CRect(client.right - w / 5, top, client.right, top + h / 5);
      }
      break;
    // Nothing overlaps in this mode. At 1200 by 900 the front view takes the left 800 pixels, the
    // map the top right, and the panel the rest from (802, 402).
    case 3:
      layout.hasFront = TRUE;
      layout.front = CRect(client.left, client.top, client.right - longSide / 3, client.bottom);
      layout.hasMap = TRUE;
      layout.map = CRect(client.right - longSide / 3 + 1, client.top, client.right, client.top + longSide / 3);
      layout.hasPanel = TRUE;
      layout.panel = CRect(layout.front.right + 2, layout.map.bottom + 2, client.right, client.bottom);
      layout.panelFontFactor = 1100;
      break;
    case 4: {
      // The cap of two thirds of the longer side leaves a wide window room for the panel: at 1200
      // by 900 the side is 800 and the panel gets the left 400 pixels.
      const int side = std::min(shortSide, 2 * longSide / 3);
      layout.hasMap = TRUE;
      layout.map = CRect(client.right - side + 1, client.top, client.right, client.top + side);
      layout.hasPanel = TRUE;
      layout.panel = CRect(client.left, client.top, layout.map.left - 1, client.bottom);
      layout.panelFontFactor = 700;
      break;
    }
    default:
      break;
  }
  return layout;
}

// Later parts are drawn over earlier ones: the front view, the small views, the map, the hint
// panel, the bars, and last the message box. All of it goes to the back buffer.
void CGameView::DrawMaze(const CRect& rect) {
  CDC& dc = *m_backDC;
  // The labels, the heading arrow and the message box take the DC's text colours; they
  // get those of a fresh DC (black on an opaque white background), not the background
  // colour that the screen's black fill leaves behind, which would hide them.
  dc.SetTextColor(kBlack);
  dc.SetBkColor(kWhite);
  dc.SetBkMode(OPAQUE);

  const MazeLayout layout = GetMazeLayout(rect, m_data.m_displayMode);
  CPen grey(PS_SOLID, 2, kOutlineGrey);
  // The pen stays selected through the drawing of the views and panels, and the old one is put
  // back before grey is destroyed at the end of the function.
  CPen* previousPen = dc.SelectObject(&grey);
  int depth = 0;
  int sideCells = 1;
  m_data.GetLanternLevel(depth, sideCells);
  const TRV_GridPos& player = m_data.m_position.m_gridPos;
  // Without cells the corridor views are skipped. Map, panel and bars are drawn all the same when
  // the layout has them.
  const bool walkable = m_floor && m_floor->HasCells();

  if (layout.hasFront && walkable) {
    DrawCorridor(dc, layout.front, m_floor, player.m_x, player.m_y, player.m_heading, depth, sideCells);
  }
  for (int k = 0; k < layout.smallViewCount && walkable; ++k) {
    const TRV_Heading headings[3] = {player.GetLeftHeading(), player.GetRightHeading(), player.GetBackHeading()};
    CRect view = layout.smallViews[k];
    // The small views look at most three cells deep, with one cell to each side, however bright
    // the lantern is. A weak lantern still shortens them.
    DrawCorridor(dc, view, m_floor, player.m_x, player.m_y, headings[k], std::min(3, depth), 1);
    view.right -= 1;
    DrawRectOutline(&dc, &view, nullptr);
    view.DeflateRect(1, 1);
    CFont font;
    font.CreatePointFont(ScaleToRect(view, 3000), m_fontFace, &dc);
    CFont* previousFont = dc.SelectObject(&font);
    dc.DrawText(kSmallViews[k].label, &view, DT_SINGLELINE | kSmallViews[k].align);
    dc.SelectObject(previousFont);
  }

  ForgetMapCellRects();  // only cells drawn in this paint can be clicked
  if (layout.hasMap) {
    CRect mapRect = layout.map;
    TRV_FieldMapAppear map;
    map.m_rect = mapRect;
    // The player sees what was recorded while walking, not the real floor. The memory may be null,
    // in which case the whole-map reach below is 0.
    map.m_floor = m_mapMemory;
    map.m_heading = HeadingNorth;
    map.m_confine = 1;
    map.m_markSeams = 1;
    const bool whole = m_data.m_displayMode == 4;
    const int reach = whole ? (m_mapMemory ? m_mapMemory->GetWidth() : 0) : kMapReach;
    if (whole) {
      // The divisor is one more than the number of cells: 20 cells in a map 800 wide give 800 / 21
      // - 1 = 37 pixels each.
      map.m_window = RECT{0, 0, reach, reach};
      map.m_cellWidth = mapRect.Width() / (reach + 1) - 1;
      map.m_cellHeight = mapRect.Height() / (reach + 1) - 1;
    } else {
      // Nine cells each way with the player in the middle. The bounds are not clamped, so next to
      // an edge they go below 0: at (2,7) the window runs from (-2,3) to (7,12), the end not
      // included.
      map.m_window = RECT{player.m_x - reach, player.m_y - reach, player.m_x + reach + 1, player.m_y + reach + 1};
      map.m_cellWidth = mapRect.Width() / (2 * reach + 2);
      map.m_cellHeight = mapRect.Height() / (2 * reach + 2);
    }
    // The arrow is drawn around the middle of the map. That is the player's cell only in the
    // nine-cell window, so the whole map goes without it.
    DrawMapPanel(map, whole ? nullptr : HeadingArrow(player.m_heading), ScaleToRect(mapRect, 4500 / kMapReach));
    mapRect.right -= 1;
    DrawRectOutline(&dc, &mapRect, nullptr);  // also outside the map, where other fills reach
    // The copy and the outline's inner half stay on the back buffer until something else
    // draws over them; the outline itself is drawn again each time, with the same pixels.
    if (m_mapPanel->copied) dc.WatchPixels(&layout.map);
  }

  if (layout.hasPanel) {
    // Sized as on a 4:3 window; kept above the cell notice.
    const CRect framedPanel = GetMazeLayout(TextFrame(rect), m_data.m_displayMode).panel;
    DrawHintPanel(layout.panel, ScaleToRect(framedPanel, layout.panelFontFactor), CellNoticeTop(dc, rect));
  }
  // The bars belong to the front view, so mode 4, which has only map and panel, shows none.
  if (layout.hasFront) DrawMazeBars(layout.front);

  dc.SelectObject(previousPen);
  DrawMessageBox(rect);
}

void CGameView::DrawHintPanel(const CRect& fullPanel, int pointSize, int textBottom) {
  CDC& dc = *m_backDC;
  CRect panel = fullPanel;
  // The panel ends above the cell notice but never above its own top, so the height used for the
  // rows below cannot be negative.
  panel.bottom = std::max(panel.top, std::min<int>(panel.bottom, textBottom));
  const COLORREF previousBack = dc.SetBkColor(kBlack);
  const COLORREF previousText = dc.GetTextColor();
  constexpr UINT kRowFormat = DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS;

  const int floorIndex = m_data.m_currentFloor;
  // A shown number of -1 means that none is chosen. If it is still -1 after the search, the panel
  // says that this floor has no hints.
  if (m_shownHint == -1) m_shownHint = m_data.m_hints.FindNumberOnFloor(floorIndex);
  struct Row {
    const ZQV_Hint* hint;
    CRect rect;  // the whole row; its text stops short of a mini map
    CRect text;
    bool hasMap;
  };
  std::vector<Row> rows;
  if (m_shownHint != -1) {
    const int rowHeight = panel.Height() / kHintRows;
    for (INT_PTR i = 0; i < m_data.m_hints.GetSize() && static_cast<int>(rows.size()) < kHintRows; ++i) {
      const ZQV_Hint* hint = m_data.m_hints.GetHint(i);
      // A number may belong to several hints, and all those on this floor share the panel.
      // GetNumber ignores the done mark, so finished hints stay listed.
      if (hint->m_floor != floorIndex || hint->GetNumber() != m_shownHint) continue;
      const int r = static_cast<int>(rows.size());
      Row row{hint, CRect(panel.left, panel.top + r * rowHeight, panel.right - 1, panel.top + (r + 1) * rowHeight - 1)};
      const bool mapKind = hint->m_hintKind == ZQV_HintPlace || hint->m_hintKind == ZQV_HintGround;
      // All three conditions are needed, because DrawHintMiniMap uses the small map without
      // checking it.
      row.hasMap = mapKind && hint->m_smallMap && hint->m_smallMap->HasCells();
      row.text = row.rect;
      if (row.hasMap) row.text.right = row.rect.right - row.rect.Height();
      rows.push_back(row);
    }
  }
  const CString noHint = "この階のヒントはありません。";
  // The key holds what decides the fit besides font face and point size: the dimensions and the
  // texts. A change to any of them calls for a new measurement, while moving the panel does not.
  std::string key = m_shownHint == -1 ? "none," + std::to_string(panel.Width()) : std::string("rows");
  key.append(1, ',').append(std::to_string(panel.Height()));
  for (const Row& row : rows) {
    // The zero byte starts each row's entry, so the end of one text cannot be mistaken for the
    // start of the next row.
    key.append(1, '\0').append(std::to_string(row.text.Width())).append(1, ',');
    key.append(std::to_string(row.rect.Height())).append(1, ',').append(static_cast<const char*>(row.hint->GetText()));
  }
  // The test accepts a size only if every row fits its own height, so one long hint shrinks the
  // text of all rows together. The notice is measured against the whole panel instead.
  const int size = m_hintFit.Size(dc, m_fontFace, pointSize, std::move(key), [&] {
    if (m_shownHint == -1) return WrappedHeight(dc, noHint, panel.Width(), DT_WORDBREAK) <= panel.Height();
    for (const Row& row : rows) {
      if (WrappedHeight(dc, row.hint->GetText(), row.text.Width(), kRowFormat) > row.rect.Height()) return false;
    }
    return true;
  });
  CFont font;
  font.CreatePointFont(size, m_fontFace, &dc);
  CFont* previousFont = dc.SelectObject(&font);

  if (m_shownHint == -1) {
    dc.SetTextColor(kWhite);
    CRect text = panel;
    dc.DrawText(noHint, &text, DT_WORDBREAK);
  }
  for (Row& row : rows) {
    // The mark is read from the raw m_number because GetNumber strips it.
    const bool done = static_cast<DWORD>(row.hint->m_number) & ZQV_HintDoneMark;
    const COLORREF colour = done ? kHintDone : kWhite;
    if (row.hasMap) DrawHintMiniMap(dc, m_fontFace, row.hint->m_smallMap, colour, row.rect);
    dc.SetTextColor(colour);
    dc.DrawText(row.hint->GetText(), &row.text, kRowFormat);
  }

  dc.SetTextColor(previousText);
  // The black background must not outlast the panel: the message box is drawn later and takes its
  // colours from the DC.
  dc.SetBkColor(previousBack);
  if (previousFont) dc.SelectObject(previousFont);
}

// For a front of 800 by 600, the full bar is 540 high and u is 10. The lantern's fill spans x 5 to
// 15, the health's 20 to 30, and both run from y 45 to 585. The frames reach two pixels further on
// every side.
void CGameView::DrawMazeBars(const CRect& front) {
  CDC& dc = *m_backDC;
  const int frontHeight = front.Height();
  const int full = 9 * frontHeight / 10;
  const int u = front.Width() / 80;
  const int cy = (front.top + front.bottom) / 2;
  const int half = full / 2;
  // The bars leave a tenth of the height free. Moving them down by a quarter of that leaves more
  // room above than below.
  const int drop = (frontHeight - full) / 4;
  const int left = front.left;

  CRect lanternFrame(left + u / 2 - 2, cy - half - 2, left + u / 2 + u + 2, cy + half + 2);
  lanternFrame.OffsetRect(0, drop);
  // The bottom edge is fixed and only the top moves with the value, so the bar empties downwards.
  // The frame always keeps its full height.
  CRect lanternFill(left + u / 2, FillTop(cy - half, full, m_data.m_lanternFuel, kFullFuel), left + u / 2 + u,
                    cy + half);
  lanternFill.OffsetRect(0, drop);
  CRect healthFrame = lanternFrame;
  healthFrame.OffsetRect(3 * u / 2, 0);
  CRect healthFill(left + 2 * u, FillTop(cy - half, full, m_data.m_hitPoints, kFullHealth), left + 3 * u, cy + half);
  healthFill.OffsetRect(0, drop);

  DrawBar(dc, lanternFrame, lanternFill, m_data.m_lanternFuel, FuelColour(m_data.m_lanternFuel));
  DrawBar(dc, healthFrame, healthFill, m_data.m_hitPoints, HealthColour(m_data.m_hitPoints));
}

// Shared by the direct path and the bitmap path of DrawMapPanel, so the cached picture comes from
// the same steps as a direct drawing.
void CGameView::DrawMapContent(CDC& dc, TRV_FieldMapAppear& map, const char* arrow, int arrowPoints) {
  map.Draw(&dc, 0);
  if (!arrow) return;
  CFont font;
  font.CreatePointFont(arrowPoints, m_fontFace, &dc);
  CFont* previousFont = dc.SelectObject(&font);
  // The arrow's box starts one cell in from the left and top. In a map of 400 pixels with cells of
  // 40, its centre is therefore at 220 and not at 200.
  CRect place(map.m_rect.left + map.m_cellWidth, map.m_rect.top + map.m_cellHeight, map.m_rect.right,
              map.m_rect.bottom);
  dc.DrawText(arrow, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SelectObject(previousFont);
}

// Keeps a picture of the map and redraws it only when something visible changes. If the DC has no
// fast paths, the map cannot list its contents, or the picture fails its check, the map is drawn
// directly instead.
void CGameView::DrawMapPanel(TRV_FieldMapAppear& map, const char* arrow, int arrowPoints) {
  CDC& dc = *m_backDC;
  MapPanel& panel = *m_mapPanel;
  std::vector<long long> shown;
  if (!dc.FastPaths() || !map.AppendShown(shown)) {
    // Emptying the key makes the next fast paint build the picture anew instead of relying on one
    // from before this direct drawing.
    panel.shown.clear();
    panel.copied = false;
    DrawMapContent(dc, map, arrow, arrowPoints);
    return;
  }
  // The DC's colours, its background mode and the arrow's size affect the pixels as well, so they
  // join the map's own values in the key.
  shown.insert(shown.end(), {dc.GetTextColor(), dc.GetBkColor(), dc.GetBkMode(), arrowPoints});
  for (const char* c = arrow; c && *c; ++c) shown.push_back(*c);
  shown.push_back(-1);
  const CRect area = map.m_rect;
  if (shown != panel.shown) {
    // The key goes first and returns only once the new picture has passed. A failure on the way
    // thus cannot leave an old key beside a half-drawn bitmap.
    panel.shown.clear();
    panel.copied = false;
    // Drawn with a border around the map, first over one colour and then over another: the
    // copy stands for the drawing only where the border keeps both, that is where nothing
    // was drawn outside the map. The offset is a multiple of 8, which keeps the hatches laid
    // from the device origin.
    const int border = 8 + (map.m_cellWidth + map.m_cellHeight) / 4;
    // Rounds down to a multiple of 8 for negative values too, where plain division would round
    // towards zero: 13 gives 8, and -3 gives -8. The origin can be negative when the map lies near
    // the window's edge.
    const auto floor8 = [](int v) { return v >= 0 ? v / 8 * 8 : -((7 - v) / 8 * 8); };
    const QPoint origin(floor8(area.left - border), floor8(area.top - border));
    const int w = area.right + border - origin.x(), h = area.bottom + border - origin.y();
    bool inside = panel.bitmap.CreateCompatibleBitmap(&dc, w, h) && panel.dc.CreateCompatibleDC(&dc);
    // A reference, not a copy: the caller's map itself is changed, so its rectangle has to be put
    // back below before either way out.
    TRV_FieldMapAppear& moved = map;  // drawn with its rectangle moved onto the bitmap
    CRect movedArea = area;
    movedArea.OffsetRect(-origin.x(), -origin.y());
    moved.m_rect = movedArea;
    // Drawing that happens to have the colour of one ground would go unnoticed on that pass, but
    // it shows up against the other.
    for (const COLORREF ground : {RGB(1, 2, 3), RGB(254, 253, 252)}) {
      if (!inside) break;
      panel.dc.SelectObject(&panel.bitmap);
      panel.dc.FillSolidRect(0, 0, w, h, ground);
      panel.dc.SetTextColor(dc.GetTextColor());
      panel.dc.SetBkColor(dc.GetBkColor());
      panel.dc.SetBkMode(dc.GetBkMode());
      DrawMapContent(panel.dc, moved, arrow, arrowPoints);
      const QImage& pixels = *panel.bitmap.Image();
      const QRgb mark = ToQColor(ground).rgb();
      for (int y = 0; y < h && inside; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const bool rowInside = y >= movedArea.top && y < movedArea.bottom;
        for (int x = 0; x < w; ++x) {
          if (rowInside && x >= movedArea.left && x < movedArea.right) {
            // Jumps over the map's own pixels: the loop's increment then lands on the first border
            // pixel to the right. Only the border is compared.
            x = movedArea.right - 1;
            continue;
          }
          if (row[x] != mark) {
            inside = false;
            break;
          }
        }
      }
    }
    map.m_rect = area;
    // Drawing reached past the map, or the bitmap could not be made. The key is still empty, so
    // the next paint tries again.
    if (!inside) {
      DrawMapContent(dc, map, arrow, arrowPoints);
      return;
    }
    // The origin is kept with the picture because later paints that reuse it still need it to find
    // the map inside the bitmap.
    panel.origin = origin;
    panel.shown = std::move(shown);
  }
  // Copied again unless the back buffer still holds the copy, untouched since.
  if (!panel.copied || !dc.PixelsUnwritten(&area)) {
    dc.BitBlt(area.left, area.top, area.Width(), area.Height(), &panel.dc, area.left - panel.origin.x(),
              area.top - panel.origin.y(), SRCCOPY);
    panel.copied = true;
  }
  // DrawMaze has just forgotten these rectangles, and copying pixels does not bring them back.
  // Those from drawing the bitmap would be shifted by its origin, so this must run after the map's
  // rectangle is restored, on every paint that uses the picture.
  map.Draw(nullptr, 0);  // the cells' screen rectangles, which a click on the map looks up
}
