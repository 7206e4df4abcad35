// The floor map on a real memory DC: the grid and the cell rectangles a click uses, walls
// and doors as lines and outlines, confinement and seams, margin numbers and the DC's state.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/TRV_FieldMapAppear.h"
#include "TRVLib/object/TRV_Reference.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "tests/game/MapDrawSupport.h"

namespace {

using map_test::Lay;
using map_test::MakeFloor;
using map_test::ScreenRectOf;
using map_test::Str;

// Draws small floors through TRV_FieldMapAppear onto a memory surface and checks the two results
// of Draw: the pixels, and the screen rectangle stored in each cell. A test builds a floor, may
// place walls or cell contents in it, fills the map's fields by hand or with Set, and changes
// single fields such as the margin before calling Draw. Expected positions are worked out from the
// window, the cell size and the margin. The last test draws nothing and covers creation by name
// and archiving.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSurface = RGB(10, 20, 30);
constexpr char kFace[] = "ＭＳ Ｐゴシック";

class FieldMapTest : public map_test::DrawTest {
 protected:
  void Surface(int width, int height) { MakeSurface(width, height, kSurface); }

  // A map of floor in the game's colours at (left, top), square cells of side cell.
  static void Set(TRV_FieldMapAppear& map, TRV_FieldFloor* floor, RECT window, int cell, int left = 0,
                  int top = 0) {
    // Leaves the margin at its default of 1, so tests that want the grid to start at (left, top)
    // set m_margin to 0 afterwards.
    map.m_floor = floor;
    map.m_window = window;
    map.m_cellWidth = map.m_cellHeight = cell;
    // Room for 40 cells each way, well beyond the windows passed here, so the rectangle does not
    // cut the grid.
    map.m_rect = RECT{left, top, left + 40 * cell, top + 40 * cell};
  }

  std::set<std::pair<int, int>> WhitePixels() const {
    std::set<std::pair<int, int>> white;
    const QImage* s = m_dc.Surface();
    for (int y = 0; y < s->height(); ++y)
      for (int x = 0; x < s->width(); ++x)
        if (At(x, y) == kWhite) white.insert({x, y});
    return white;
  }
};

// Half-open from x0 to x1, as a GDI line leaves out its end pixel.
void HLine(std::set<std::pair<int, int>>& s, int x0, int x1, int y) {
  for (int x = x0; x < x1; ++x) s.insert({x, y});
}
void VLine(std::set<std::pair<int, int>>& s, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y) s.insert({x, y});
}
// All four corners belong to the outline; the + 1 makes up for the open end of HLine and VLine.
void Outline(std::set<std::pair<int, int>>& s, int left, int top, int right, int bottom) {
  HLine(s, left, right + 1, top);
  HLine(s, left, right + 1, bottom);
  VLine(s, left, top, bottom + 1);
  VLine(s, right, top, bottom + 1);
}

struct GridRow {
  const char* what;
  RECT window;
  int cellWidth, cellHeight;
  int margin, confine;
};

TEST_F(FieldMapTest, CellsAreDrawnWhereTheWindowPutsThemAndEachPixelFindsOneCell) {
  const GridRow rows[] = {
      {"around (6, 6) as the maze screen shows it", {2, 2, 11, 11}, 10, 10, 1, 1},
      {"near the corner, confined", {-3, -3, 6, 6}, 10, 10, 1, 1},
      {"near the corner, wrapped copies left out of the contents", {-3, -3, 6, 6}, 10, 10, 1, 0},
      {"beyond the far side", {8, 8, 17, 17}, 10, 10, 1, 1},
      {"the whole floor without margin", {0, 0, 12, 12}, 7, 7, 0, 1},
      {"cells wider than high", {1, 2, 7, 5}, 13, 6, 1, 0},
  };
  for (const GridRow& row : rows) {
    SCOPED_TRACE(row.what);
    auto floor = MakeFloor(12, 12);
    Surface(300, 200);
    TRV_FieldMapAppear map;
    map.m_floor = floor.get();
    map.m_window = row.window;
    map.m_cellWidth = row.cellWidth;
    map.m_cellHeight = row.cellHeight;
    map.m_margin = row.margin;
    map.m_confine = row.confine;
    map.m_rect = RECT{5, 7, 290, 190};
    map.Draw(&m_dc, 0);

    // The margin takes one cell at the left and top. In the first row the origin is (5 + 10, 7 +
    // 10) = (15, 17), so cell (6, 6) of a window starting at 2 lands on (55, 57, 65, 67).
    const int originX = 5 + (row.margin ? row.cellWidth : 0);
    const int originY = 7 + (row.margin ? row.cellHeight : 0);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        // A cell counts as shown only where its own coordinates lie in the window. With the window
        // 8 to 17 on a floor of 12, columns 12 to 16 are wrapped copies of 0 to 4, and those cells
        // still expect -1 in all four fields.
        const bool shown = x >= row.window.left && x < row.window.right && y >= row.window.top &&
                           y < row.window.bottom;
        const int l = originX + (x - row.window.left) * row.cellWidth;
        const int t = originY + (y - row.window.top) * row.cellHeight;
        const RECT expected =
            shown ? RECT{l, t, l + row.cellWidth, t + row.cellHeight} : RECT{-1, -1, -1, -1};
        EXPECT_EQ(Str(ScreenRectOf(*Lay(*floor, x, y))), Str(expected)) << "cell " << x << "," << y;
      }
    }
    // Every pixel of the grid belongs to at most one cell, and the drawn cells tile their area.
    int claimed = 0;
    for (int py = 0; py < 200; ++py) {
      for (int px = 0; px < 300; ++px) {
        int owners = 0;
        for (int i = 0; i < 144; ++i) {
          const RECT r = ScreenRectOf(*static_cast<TRV_DLay*>(floor->m_cells[i].m_lay));
          // PtInRect takes the left and top edges and leaves out the right and bottom, so
          // neighbours that share an edge do not both own it. Cells at -1 have an empty rectangle
          // and own nothing.
          owners += PtInRect(&r, POINT{px, py}) ? 1 : 0;
        }
        ASSERT_LE(owners, 1) << "pixel " << px << "," << py;
        claimed += owners;
      }
    }
    int drawn = 0;
    for (int i = 0; i < 144; ++i) drawn += Lay(*floor, i % 12, i / 12)->m_screenRect[0] != -1;
    // Together with the limit of one owner this shows that no rectangle overlaps another or runs
    // off the surface; 81 cells of 10 x 10 must claim 8100 pixels.
    EXPECT_EQ(claimed, drawn * row.cellWidth * row.cellHeight);
  }
}

TEST_F(FieldMapTest, EastAtTheTopTurnsTheGrid) {
  auto floor = MakeFloor(3, 3);
  Surface(60, 60);
  TRV_FieldMapAppear map;
    Set(map, floor.get(), {0, 0, 3, 3}, 10);
  map.m_heading = HeadingEast;
  map.m_margin = 0;
  map.Draw(&m_dc, 0);
  // The walker starts at column 3 walking south; each row moves one column west.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Screen columns follow y and screen rows run down from column 3: cell (2, 1) lands at (10,
      // 10), cell (1, 0) at (0, 20). The top row is column 3, outside the floor, and column 0 is
      // not reached, so its cells keep -1.
      const RECT expected = x == 0 ? RECT{-1, -1, -1, -1} : RECT{y * 10, (3 - x) * 10, y * 10 + 10, (4 - x) * 10};
      EXPECT_EQ(Str(ScreenRectOf(*Lay(*floor, x, y))), Str(expected)) << "cell " << x << "," << y;
    }
  }
}

TEST_F(FieldMapTest, WallsAreLinesAndDoorsAddSmallOutlines) {
  auto floor = MakeFloor(3, 3);
  floor->GetBlock(1, 1)->m_north = new TRV_Wall;
  floor->GetBlock(2, 1)->m_west = new TRV_Door;
  floor->GetBlock(0, 2)->m_north = new TRV_Door;
  // Shows nothing looking north from (1, 2), a wall looking south from (1, 1).
  floor->GetBlock(1, 2)->m_north = new TRV_OneAwayWall;
  // Shows nothing looking west from (1, 0), a wall looking east from (0, 0).
  floor->GetBlock(1, 0)->m_west = new TRV_OneAwayWall;
  Surface(100, 100);
  TRV_FieldMapAppear map;
    Set(map, floor.get(), {0, 0, 3, 3}, 18, 20, 20);
  map.m_margin = 0;
  map.Draw(&m_dc, 0);

  auto x = [](int column) { return 20 + 18 * column; };
  auto y = [](int row) { return 20 + 18 * row; };
  // With cells of 18 from 20 the grid lines lie at 20, 38, 56 and 74. The door west of (2, 1) is
  // the line x = 56 from y = 38 to 55, and its outline runs from (54, 42) to (58, 52).
  std::set<std::pair<int, int>> expected;
  HLine(expected, x(1), x(2), y(1));  // wall north of (1, 1); its end pixel left out
  VLine(expected, x(2), y(1), y(2));  // door west of (2, 1) ...
  Outline(expected, x(2) - 2, y(1) + 4, x(2) + 2, y(1) + 14);  // ... with its outline
  HLine(expected, x(0), x(1), y(2));  // door north of (0, 2) ...
  Outline(expected, x(0) + 4, y(2) - 2, x(0) + 14, y(2) + 2);
  HLine(expected, x(1), x(2), y(2));  // one-way wall, seen from the cell above
  VLine(expected, x(1), y(0), y(1));  // one-way wall, seen from the cell to the left
  EXPECT_EQ(WhitePixels(), expected);
  EXPECT_EQ(At(x(1) + 9, y(1) + 9), kBlack) << "the map's background";
  EXPECT_EQ(At(x(2) - 1, y(1) + 9), kBlack) << "inside the door outline";
}

TEST_F(FieldMapTest, ConfinementAndSeamsDecideWhichEdgesShow) {
  struct Row {
    const char* what;
    int confine, seams;
  };
  const Row rows[] = {{"wrapped copies shown", 0, 0},
                      {"confined to the floor", 1, 0},
                      {"confined, seams doubled", 1, 1},
                      {"wrapped, seams doubled", 0, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto floor = MakeFloor(3, 3);
    map_test::WallEverything(*floor);
    Surface(80, 80);
    TRV_FieldMapAppear map;
    // The window reaches two cells beyond the floor on each side: columns -2 to 4, of which 0 to 2
    // are the floor.
    Set(map, floor.get(), {-2, -2, 5, 5}, 8);
    map.m_margin = 0;
    map.m_confine = row.confine;
    map.m_markSeams = row.seams;
    map.Draw(&m_dc, 0);
    for (int i = 0; i <= 7; ++i) {
      for (int j = 0; j <= 7; ++j) {
        const int x = j - 2, y = i - 2, lx = 8 * j, ty = 8 * i;
        const bool inside = x >= 0 && y >= 0;
        // When confined, y may reach 3: the upper edge of the row below the floor is the floor's
        // closing edge. For columns the same holds in left with x = 3.
        const bool upper = j < 7 && (!row.confine || (inside && x < 3 && y <= 3));
        const bool left = i < 7 && (!row.confine || (inside && x <= 3 && y < 3));
        // A seam lies where the coordinate wraps to 0, here at 0 and 3. Its second line is one
        // pixel further on, at ty + 1 or lx + 1.
        const bool onRowSeam = TRV_FieldFloor::WrapValue(y, 3) == 0;
        const bool onColumnSeam = TRV_FieldFloor::WrapValue(x, 3) == 0;
        // Probes the middle of the edge, four pixels in, away from the lines that cross at the
        // corners.
        EXPECT_EQ(At(lx + 4, ty) == kWhite, upper) << "upper edge of " << x << "," << y;
        EXPECT_EQ(At(lx, ty + 4) == kWhite, left) << "left edge of " << x << "," << y;
        EXPECT_EQ(At(lx + 4, ty + 1) == kWhite, upper && row.seams && onRowSeam)
            << "second upper line of " << x << "," << y;
        EXPECT_EQ(At(lx + 1, ty + 4) == kWhite, left && row.seams && onColumnSeam)
            << "second left line of " << x << "," << y;
      }
    }
  }
}

TEST_F(FieldMapTest, LinesLieOverTheFillsOfCellsDrawnBefore) {
  auto floor = MakeFloor(3, 3);
  map_test::WallEverything(*floor);
  Lay(*floor, 1, 1)->SetCellKind(CellUpStairs);
  Surface(60, 60);
  TRV_FieldMapAppear map;
    Set(map, floor.get(), {0, 0, 3, 3}, 12);
  map.m_margin = 0;
  map.Draw(&m_dc, 0);
  const COLORREF stairs = RGB(112, 112, 48);
  EXPECT_EQ(At(18, 18), stairs) << "the fill";
  // Cell (1, 1) covers 12 to 24 and its fill 13 to 25, ends left out, so the fill reaches x = 24
  // where the neighbour's line lies. That line must therefore be drawn after this fill.
  EXPECT_EQ(At(24, 18), kWhite) << "the right neighbour's left edge, over the fill moved by (1, 1)";
  EXPECT_EQ(At(18, 24), kWhite) << "the lower neighbour's upper edge";
  EXPECT_EQ(At(12, 18), kWhite) << "the cell's own left edge, which the fill leaves alone";
}

TEST_F(FieldMapTest, MarginHoldsTheWindowsColumnAndRowNumbers) {
  struct Row {
    const char* what;
    RECT window;
  };
  const Row rows[] = {{"inside the floor", {3, 5, 8, 9}}, {"negative and zero", {-2, -1, 2, 2}}};
  constexpr int kCell = 16;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto floor = MakeFloor(12, 12);
    Surface(200, 200);
    TRV_FieldMapAppear map;
    Set(map, floor.get(), row.window, kCell);
    map.Draw(&m_dc, 0);

    // Each number as it looks alone in a margin cell.
    auto expectNumber = [&](int number, int left, int top) {
      CDC ref;
      CBitmap bitmap;
      ref.CreateCompatibleDC(nullptr);
      bitmap.CreateCompatibleBitmap(&ref, kCell, kCell);
      ref.SelectObject(&bitmap);
      ref.FillSolidRect(0, 0, kCell, kCell, kBlack);
      CFont font;
      // CreatePointFont takes tenths of a point, so a cell of 16 gives 80, an 8-point font.
      font.CreatePointFont(5 * kCell, kFace);
      ref.SelectObject(&font);
      ref.SetTextColor(kWhite);
      RECT r{0, 0, kCell, kCell};
      ref.DrawText(FormatInt(number), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      int ink = 0, differ = 0;
      for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
          ink += ref.GetPixel(x, y) != kBlack;
          differ += ref.GetPixel(x, y) != At(left + x, top + y);
        }
      }
      // Guards the comparison: a blank reference would match a margin without numbers.
      EXPECT_GT(ink, 0) << number << " leaves ink";
      EXPECT_EQ(differ, 0) << "number " << number << " at " << left << "," << top;
    };
    const int W = row.window.right - row.window.left, H = row.window.bottom - row.window.top;
    // Numbers are the window's own coordinates, not wrapped ones: the second row expects -2, -1, 0
    // and 1 above its columns, although the floor has 12.
    for (int j = 0; j < W; ++j) expectNumber(row.window.left + j, (j + 1) * kCell, 0);
    for (int i = 0; i < H; ++i) expectNumber(row.window.top + i, 0, (i + 1) * kCell);
    EXPECT_EQ(Colours(0, 0, kCell, kCell), std::set<COLORREF>{kBlack}) << "the corner stays empty";
    EXPECT_EQ(Colours((W + 1) * kCell, 0, (W + 2) * kCell, kCell), std::set<COLORREF>{kBlack})
        << "no number past the window";
  }
}

TEST_F(FieldMapTest, BackgroundFillsTheRectangleAndNothingBeyond) {
  struct Row {
    const char* what;
    bool floor;
  };
  for (const Row& row : {Row{"no floor", false}, Row{"a floor without cells", true}}) {
    SCOPED_TRACE(row.what);
    TRV_FieldFloor empty;
    Surface(40, 40);
    TRV_FieldMapAppear map;
    Set(map, row.floor ? &empty : nullptr, {0, 0, 3, 3}, 5, 4, 6);
    map.m_rect = RECT{4, 6, 30, 33};
    map.m_margin = 0;
    map.Draw(&m_dc, 0);
    EXPECT_EQ(Colours(map.m_rect), std::set<COLORREF>{kBlack});
    EXPECT_EQ(At(3, 10), kSurface);
    EXPECT_EQ(At(30, 10), kSurface) << "right edge left out";
    EXPECT_EQ(At(10, 33), kSurface) << "bottom edge left out";
  }
}

TEST_F(FieldMapTest, DrawingLeavesTheDeviceContextAsItWas) {
  auto floor = MakeFloor(4, 4);
  map_test::WallEverything(*floor);
  Lay(*floor, 1, 1)->m_digDepth = 3;  // sets white text and a transparent background
  // Adds a check mark, which needs a pen and a brush, next to the depth text, so that drawing
  // objects and text settings are both at stake.
  Lay(*floor, 2, 2)->m_number = 1 << 28;
  Surface(120, 120);
  CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
  CBrush brush(RGB(4, 5, 6));
  m_dc.SelectObject(&pen);
  m_dc.SelectObject(&brush);
  m_dc.SetTextColor(RGB(7, 8, 9));
  m_dc.SetBkColor(RGB(10, 11, 12));
  m_dc.SetBkMode(OPAQUE);
  TRV_FieldMapAppear map;
    Set(map, floor.get(), {0, 0, 4, 4}, 20);
  map.Draw(&m_dc, 0);
  EXPECT_EQ(m_dc.GetTextColor(), RGB(7, 8, 9));
  EXPECT_EQ(m_dc.GetBkColor(), RGB(10, 11, 12));
  EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
  CPen other(PS_SOLID, 1, RGB(0, 0, 1));
  CBrush otherBrush(RGB(0, 0, 2));
  EXPECT_EQ(m_dc.SelectObject(&other), &pen);
  EXPECT_EQ(m_dc.SelectObject(&otherBrush), &brush);
}

TEST(FieldMapArchive, MadeByNameWithItsDefaultsAndArchivedAsTheBase) {
  const CRuntimeClass* record = CRuntimeClass::FromName("TRV_FieldMapAppear");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->m_wSchema, 1u);
  std::unique_ptr<CObject> made(record->CreateObject());
  auto* map = dynamic_cast<TRV_FieldMapAppear*>(made.get());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->m_floor, nullptr);
  EXPECT_EQ(map->m_heading, HeadingNorth);
  EXPECT_EQ(map->m_lineColour, kWhite);
  EXPECT_EQ(map->m_backColour, kBlack);
  EXPECT_EQ(map->m_margin, 1);
  // The bitwise or is zero only if all four fields are zero.
  EXPECT_EQ(map->m_confine | map->m_markSeams | map->m_cellWidth | map->m_cellHeight, 0);
  EXPECT_EQ(map->IsVisible(nullptr), 1);

  // Gives some of the map's own fields values other than their defaults; if one of these were
  // archived, the bytes would differ from those of the plain base.
  map->m_rect = RECT{1, 2, 3, 4};
  map->m_window = RECT{5, 6, 7, 8};
  map->m_cellWidth = 9;
  map->m_confine = 1;
  TRV_AppearObject base;
  base.m_rect = RECT{1, 2, 3, 4};
  EXPECT_EQ(SerializedBytes(*map), SerializedBytes(base)) << "only the base's fields are archived";
}

}  // namespace
