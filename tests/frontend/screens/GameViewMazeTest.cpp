// The maze screen: the layout of each display mode, the bars, the map's recorded cells, the
// small views, the hint panel and the texts that take the DC's colours; and screenshots.
#include <climits>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "tests/frontend/BackBufferTestSupport.h"
#include "MazeSceneSupport.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/ZQV_FloorCreator.h"

namespace {

// Tests compare pixels with these values for exact equality, so a colour that is one step off
// counts as absent. Black doubles as the paint's background, and some tables use it to mean that
// nothing is expected there.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(80, 80, 80);
constexpr COLORREF kBarFrame = RGB(112, 112, 112);
constexpr COLORREF kDone = RGB(160, 160, 255);

std::string Str(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// One expected layout. The rectangles follow the CRect convention of exclusive right and bottom,
// so a map ending at 1024 has its last column at 1023. The views 0 and 2 also give the spacing of
// the small views: 568 - 258 is 310, twice a height of 768 / 5 = 153 plus a gap of 2.
struct LayoutRow {
  int width, height, mode;
  RECT front;  // all -1: none
  RECT map;
  RECT firstSmall, lastSmall;  // the views 0 and 2, or all -1
  RECT panel;
  int panelFont;
  const char* what;
};

// Stands for an absent part. No real part has these coordinates, so comparing with it tells
// whether the row expects the part at all. An empty rectangle could not serve, since the panel of
// portrait mode 4 is present with no width.
constexpr RECT kNone{-1, -1, -1, -1};

// Writes a whole layout into a failure message. A rectangle is printed only when its flag is set,
// so the coordinates of an absent part are not mistaken for a result.
std::string Str(const CGameView::MazeLayout& l) {
  return std::string("front ") + (l.hasFront ? Str(l.front) : "none") + " map " + (l.hasMap ? Str(l.map) : "none") +
         " small " + std::to_string(l.smallViewCount) + " panel " + (l.hasPanel ? Str(l.panel) : "none");
}

// RECT is a plain Windows struct without an equality operator, so the four edges are compared one
// by one.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(MazeLayoutTest, EachModePlacesItsParts) {
  // Worked out by hand from the screen's rules: Max / 3, Min / 3, W / 5, H / 5 and so on.
  const LayoutRow rows[] = {
      {1024, 768, 0, {0, 0, 1024, 768}, kNone, kNone, kNone, kNone, 0, "landscape, view only"},
      {1024, 768, 1, {0, 0, 1024, 768}, {684, 0, 1024, 341}, kNone, kNone, kNone, 0, "landscape, view and map"},
      {1024, 768, 2, {0, 0, 1024, 768}, {768, 0, 1024, 256}, {820, 258, 1024, 411}, {820, 568, 1024, 721}, kNone, 0,
       "landscape, small views below a smaller map"},
      {1024, 768, 3, {0, 0, 683, 768}, {684, 0, 1024, 341}, kNone, kNone, {685, 343, 1024, 768}, 1100,
       "landscape, view beside map and panel"},
      {1024, 768, 4, kNone, {343, 0, 1024, 682}, kNone, kNone, {0, 0, 342, 768}, 700,
       "landscape, map of two thirds and panel"},
      {600, 900, 1, {0, 0, 600, 900}, {301, 0, 600, 300}, kNone, kNone, kNone, 0, "portrait, map from the long side"},
      {600, 900, 2, {0, 0, 600, 900}, {400, 0, 600, 200}, {480, 202, 600, 382}, {480, 566, 600, 746}, kNone, 0,
       "portrait, small views"},
      {600, 900, 3, {0, 0, 300, 900}, {301, 0, 600, 300}, kNone, kNone, {302, 302, 600, 900}, 1100, "portrait, mode 3"},
      {600, 900, 4, kNone, {1, 0, 600, 600}, kNone, kNone, {0, 0, 0, 900}, 700,
       "portrait, the map takes the width and leaves the panel no room"},
      {1024, 768, 5, kNone, kNone, kNone, kNone, kNone, 0, "no such mode: nothing"},
  };
  // The numbers can be retraced from the screen size. At 1024 x 768 in mode 1 the map's side is
  // 1024 / 3 = 341 and its left edge 1024 - 341 + 1 = 684. Mode 2 takes 768 / 3 = 256 from the
  // short side and starts at 768, without the extra one. Mode 4 doubles 341 to 682, which puts the
  // left edge at 343.
  for (const LayoutRow& row : rows) {
    const CGameView::MazeLayout l = CGameView::GetMazeLayout(CRect(0, 0, row.width, row.height), row.mode);
    const std::string got = Str(l);
    // Presence is checked first and the position only for a part that is there, so a missing part
    // gives one failure and not a second one about meaningless coordinates. The flag is converted
    // to bool so that it compares cleanly with the result of Same.
    EXPECT_EQ(bool(l.hasFront), !Same(row.front, kNone)) << row.what << ": " << got;
    if (l.hasFront) EXPECT_TRUE(Same(l.front, row.front)) << row.what << ": " << got;
    EXPECT_EQ(bool(l.hasMap), !Same(row.map, kNone)) << row.what << ": " << got;
    if (l.hasMap) EXPECT_TRUE(Same(l.map, row.map)) << row.what << ": " << got;
    EXPECT_EQ(l.smallViewCount, Same(row.firstSmall, kNone) ? 0 : 3) << row.what;
    if (l.smallViewCount == 3) {
      EXPECT_TRUE(Same(l.smallViews[0], row.firstSmall)) << row.what << ": " << Str(l.smallViews[0]);
      EXPECT_TRUE(Same(l.smallViews[2], row.lastSmall)) << row.what << ": " << Str(l.smallViews[2]);
    }
    EXPECT_EQ(bool(l.hasPanel), !Same(row.panel, kNone)) << row.what << ": " << got;
    if (l.hasPanel) {
      EXPECT_TRUE(Same(l.panel, row.panel)) << row.what << ": " << got;
      EXPECT_EQ(l.panelFontFactor, row.panelFont) << row.what;
    }
  }
}

// The maze screen painted straight into a back buffer of 1024 x 768, on open floors built by
// hand.
class MazeScreenTest : public BackBufferTest {
 protected:
  void SetUp() override {
    BackBufferTest::SetUp();
    Resize(1024, 768);
  }
  // A w x h floor without a wall, its map memory with an empty cell object on every cell,
  // the player at (x, y) facing north.
  TRV_FieldFloor* OpenFloor(int w, int h, int x, int y) {
    CGameView& view = View();
    TRV_FieldFloor* floor = PutOnFloor(view, w, h, 0);
    // The new memory replaces the one that came with the floor. The view and its data each hold a
    // pointer to it, so both are set to the same object below; setting only one would leave the
    // other pointing at deleted memory.
    delete view.m_mapMemory;
    auto* memory = new TRV_RecordField;
    memory->SetSize(w, h, 0);
    // Gives each cell its own object, which ScreenRect relies on: it casts and dereferences the
    // cell's m_lay without a null check.
    memory->FillEmptyLays();
    view.m_mapMemory = view.m_data.m_mapMemory = memory;
    view.m_data.m_position.m_gridPos.Set(x, y, HeadingNorth);
    return floor;
  }
  // As the screen dispatcher calls it; the dispatcher itself would show the death screen
  // for a player without hit points.
  void Paint(int mode) {
    // Sets the mode, clears to black and then draws. Without the clearing, pixels from the
    // previous mode or table row would stay in the shared buffer and satisfy or spoil the next
    // checks.
    CGameView& view = View();
    view.m_data.m_displayMode = mode;
    view.m_backDC->FillSolidRect(&m_rect, RGB(0, 0, 0));
    view.DrawMaze(m_rect);
  }
  // Reads back the rectangle that the last paint recorded for a cell. A left edge of INT_MIN means
  // that the cell was not drawn. The cell must lie on the floor and have its cell object, as
  // OpenFloor arranges.
  RECT ScreenRect(int x, int y) {
    const auto* cell = static_cast<TRV_DLay*>(View().m_mapMemory->GetBlock(x, y)->m_lay);
    return RECT{cell->m_screenRect[0], cell->m_screenRect[1], cell->m_screenRect[2], cell->m_screenRect[3]};
  }
};

// Full is 600 for fuel and 30 for hit points. The colour changes at 80, 50 and 20 percent, so the
// rows come in pairs on either side of 480, 300 and 120 fuel, and of 24, 15 and 6 hit points.
struct BarRow {
  int fuel, hp;
  COLORREF fuelColour, hpColour;  // kBlack: a red cross instead
  int fuelTop, hpTop;             // first row of each fill
  const char* what;
};

TEST_F(MazeScreenTest, TheBarsShowFuelAndHealthInTheirBands) {
  // 1024 x 768: full = 691, half = 345, centre 384, drop 19, u = 12; the frames span rows
  // 56 to 749, the fills end at row 747; fill top = 39 + 691 - 691 * value / full + 19.
  const BarRow rows[] = {
      {600, 30, RGB(0, 0, 224), RGB(0, 0, 224), 58, 58, "full"},
      {480, 24, RGB(0, 0, 224), RGB(0, 0, 224), 197, 197, "lowest blue"},
      {479, 23, RGB(0, 224, 224), RGB(0, 224, 224), 198, 220, "highest cyan"},
      {300, 15, RGB(0, 224, 224), RGB(0, 224, 224), 404, 404, "lowest cyan"},
      {299, 14, RGB(224, 224, 0), RGB(224, 224, 0), 405, 427, "highest yellow"},
      {120, 6, RGB(224, 224, 0), RGB(224, 224, 0), 611, 611, "lowest yellow"},
      {119, 5, RGB(224, 0, 0), RGB(224, 0, 0), 612, 634, "red"},
      {1, 1, RGB(224, 0, 0), RGB(224, 0, 0), 748, 726, "a single unit: the fuel fill is empty"},
      {0, 0, kBlack, kBlack, 0, 0, "empty: red crosses"},
  };
  OpenFloor(5, 5, 2, 2);
  CGameView& view = View();
  // The fill is rounded down in whole numbers. For 479 fuel, 691 * 479 / 600 is 551, so the fill
  // starts at row 749 - 551 = 198. For 23 hit points, 691 * 23 / 30 is 529, which gives row 220.
  // The two bars therefore differ slightly near the same threshold.
  for (const BarRow& row : rows) {
    view.m_data.m_lanternFuel = row.fuel;
    view.m_data.m_hitPoints = row.hp;
    Paint(0);
    for (const auto& [x, colour, top] : {std::tuple{12, row.fuelColour, row.fuelTop}, {30, row.hpColour, row.hpTop}}) {
      // With right and bottom exclusive this is exactly one bar's frame: x 12 gives columns 4 to
      // 19, x 30 gives columns 22 to 37, and the rows run from 56 to 749.
      const CRect frame(x - 8, 56, x + 8, 750);
      // An empty bar has no fill edge to probe. The red cross is counted instead, along with the
      // grey that must still cover the greater part of the frame's 16 * 694 = 11104 pixels.
      if (colour == kBlack) {
        EXPECT_GT(Count(frame, RGB(255, 0, 0)), 100) << row.what << " at x " << x;
        EXPECT_GT(Count(frame, kBarFrame), 8000) << row.what << " at x " << x;
        continue;
      }
      // The row above the fill must still be grey, which together with the probe at the top row
      // fixes the edge to the pixel.
      EXPECT_EQ(At(x, top - 1), kBarFrame) << row.what << " at x " << x;
      // A single unit of fuel gives 691 / 600 = 1, so its fill would start at row 748, past the
      // last fill row 747. Nothing is drawn then and there is no colour to look for.
      if (top < 748) {
        EXPECT_EQ(At(x, top), colour) << row.what << " at x " << x;
        EXPECT_EQ(At(x, 747), colour) << row.what << " at x " << x;
      }
      EXPECT_EQ(At(x, 748), kBarFrame) << row.what << " at x " << x;
      EXPECT_EQ(Count(frame, RGB(255, 0, 0)), 0) << row.what << " at x " << x;
    }
  }
  // The frames' corners: lantern x 4 to 19, health x 22 to 37, rows 56 to 749.
  view.m_data.m_lanternFuel = 600;
  view.m_data.m_hitPoints = 30;
  Paint(0);
  // Each corner pixel is paired with neighbours just outside it, so a frame that is one pixel too
  // large fails as surely as one that is too small.
  for (auto [x, y, inside] : {std::tuple{4, 56, true}, {3, 56, false}, {4, 55, false}, {19, 749, true},
                              {20, 749, false}, {19, 750, false}, {22, 56, true}, {21, 56, false}, {37, 749, true},
                              {38, 749, false}}) {
    EXPECT_EQ(At(x, y) == kBarFrame, inside) << x << "," << y;
  }
}

TEST_F(MazeScreenTest, BarsFollowTheFrontViewAndMode4HasNone) {
  OpenFloor(5, 5, 2, 2);
  Paint(3);  // front 683 wide: u = 8, lantern x 2 to 13, health x 14 to 25
  EXPECT_EQ(At(2, 300), kBarFrame);
  EXPECT_EQ(At(25, 300), kBarFrame);
  EXPECT_NE(At(26, 300), kBarFrame);
  Paint(4);
  // The area takes in the columns of both bars at either size, up to 37 for the full-width front
  // view and up to 25 in mode 3, so a bar left in mode 4 would show up here.
  EXPECT_EQ(Count(CRect(0, 50, 60, 760), kBarFrame), 0);
}

TEST_F(MazeScreenTest, TheMapRecordsWhereEachCellWasDrawn) {
  OpenFloor(12, 12, 5, 5);
  CGameView& view = View();
  // Cell (0, 0) gets a fake left edge before a paint that draws no map. The loop below then shows
  // that painting wipes old records even in mode 0, so a cell that is no longer on screen keeps no
  // rectangle.
  auto* stale = static_cast<TRV_DLay*>(view.m_mapMemory->GetBlock(0, 0)->m_lay);
  stale->m_screenRect[0] = 1;  // as an earlier paint left it
  Paint(0);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) ASSERT_EQ(ScreenRect(x, y).left, INT_MIN) << "mode 0 draws no map: " << x << "," << y;
  }
  EXPECT_EQ(stale->m_screenRect[3], INT_MIN);

  // Modes 1 and 3: map (684, 0, 1024, 341), cells of 34; mode 2: map (768, 0, 1024, 256),
  // cells of 25. The player's cell is the fifth of the nine after the margin.
  struct {
    int mode;
    RECT player, corner;
  } rows[] = {{1, {854, 170, 888, 204}, {718, 34, 752, 68}},
              {2, {893, 125, 918, 150}, {793, 25, 818, 50}},
              {3, {854, 170, 888, 204}, {718, 34, 752, 68}}};
  // The window shows four cells on each side of the player and has a margin of one cell. With the
  // player at 5, column x starts at 684 + 34 * x in mode 1: cell 1 at 718, cell 5 at 854. Cells 0
  // and 10 are five away and stay unrecorded.
  for (const auto& row : rows) {
    Paint(row.mode);
    EXPECT_EQ(Str(ScreenRect(5, 5)), Str(row.player)) << "mode " << row.mode;
    EXPECT_EQ(Str(ScreenRect(1, 1)), Str(row.corner)) << "mode " << row.mode << ": the window's corner";
    EXPECT_EQ(ScreenRect(0, 0).left, INT_MIN) << "mode " << row.mode << ": five cells away";
    EXPECT_EQ(ScreenRect(10, 5).left, INT_MIN) << "mode " << row.mode;
    // Cell 9 is the window's last and stands eight cell widths after cell 1: 718 + 8 * 34 = 990 in
    // mode 1, which ends exactly at the map's right edge, 1024.
    EXPECT_EQ(ScreenRect(9, 9).left, row.corner.left + 8 * (row.corner.right - row.corner.left)) << "mode " << row.mode;
  }
}

TEST_F(MazeScreenTest, Mode4DrawsTheWholeMemoryWithoutAnArrow) {
  // The floor is wider than it is high on purpose. Both cell sizes are divided by the column count
  // plus one, so the five rows do not get taller cells, and cell (5, 4) starts at 343 + 6 * 96 =
  // 919 and 5 * 96 = 480.
  OpenFloor(6, 5, 2, 3);
  Paint(4);
  // Map (343, 0, 1024, 682) over a = 6 columns: cells of 681 / 7 - 1 = 96 by 682 / 7 - 1 = 96.
  EXPECT_EQ(Str(ScreenRect(0, 0)), Str(RECT{439, 96, 535, 192}));
  EXPECT_EQ(Str(ScreenRect(5, 4)), Str(RECT{919, 480, 1015, 576}));
  const RECT player = ScreenRect(2, 3);
  EXPECT_EQ(Count(CRect(player.left + 2, player.top + 2, player.right, player.bottom), kWhite), 0)
      << "no heading arrow on the player's cell";
  EXPECT_EQ(At(1023, 300), kGrey) << "the outline's right edge, moved in by one";
}

TEST_F(MazeScreenTest, TheHeadingArrowStandsOnThePlayersCell) {
  OpenFloor(12, 12, 5, 5);
  CGameView& view = View();
  QImage north;
  // North comes first because its picture is the reference for the other three headings.
  for (TRV_Heading heading : {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest}) {
    view.m_data.m_position.m_gridPos.m_heading = heading;
    Paint(1);
    const RECT cell = ScreenRect(5, 5);
    // The inset of two pixels keeps the cell's left and top edge lines out of the counts and out
    // of the compared picture.
    const CRect inside(cell.left + 2, cell.top + 2, cell.right, cell.bottom);
    EXPECT_GT(Count(inside, kWhite), 30) << "heading " << heading << ": black on white, as a fresh DC writes";
    EXPECT_GT(Count(inside, kBlack), 30) << "heading " << heading;
    // The copy has its own pixels, so the reference taken for north survives the later paints into
    // the same buffer.
    const QImage glyph = m_bitmap.Image()->copy(inside.left, inside.top, inside.Width(), inside.Height());
    if (heading == HeadingNorth) {
      north = glyph;
    } else {
      EXPECT_NE(glyph, north) << "heading " << heading << " has its own arrow";
    }
  }
}

// A wall belongs to a cell as its west or north edge, so one to the player's right or behind is
// stored in the cell beyond it. The wall two cells to the right, past column 7, is the west edge
// of column 8; the one three cells behind, past row 8, is the north edge of row 9.
struct SmallViewRow {
  int fuel;
  int wallX, wallY;
  bool west;  // the wall stands on the cell's west edge, else its north edge
  COLORREF front, left, right, back;  // the centre of each view
  const char* what;
};

TEST_F(MazeScreenTest, SmallViewsLookLeftRightAndBackNoFartherThanThree) {
  // The player at (5, 5) facing north on an open 12 x 12 floor; one wall at a time.
  const SmallViewRow rows[] = {
      {600, 3, 5, true, kBlack, kWhite, kBlack, kBlack, "two cells to the left"},
      {600, 8, 5, true, kBlack, kBlack, kWhite, kBlack, "two cells to the right"},
      {600, 5, 9, false, kBlack, kBlack, kBlack, kWhite, "behind, three cells on"},
      {600, 5, 10, false, kBlack, kBlack, kBlack, kBlack, "behind, four cells on: past the small views"},
      {600, 5, 0, false, kWhite, kBlack, kBlack, kBlack, "ahead, five cells on: the full lantern reaches it"},
      {300, 5, 0, false, kBlack, kBlack, kBlack, kBlack, "ahead, five cells on: a half lantern does not"},
      {300, 5, 1, false, kWhite, kBlack, kBlack, kBlack, "ahead, four cells on"},
  };
  for (const SmallViewRow& row : rows) {
    // A fresh floor for each row drops the wall of the row before, so a white centre can come only
    // from this row's wall.
    TRV_FieldFloor* floor = OpenFloor(12, 12, 5, 5);
    TRV_Block* block = floor->GetBlock(row.wallX, row.wallY);
    (row.west ? block->m_west : block->m_north) = new TRV_Wall;
    View().m_data.m_lanternFuel = row.fuel;
    Paint(2);
    // A wall facing a view turns its centre white. The front view's centre lies clear of the map
    // and the small views. The small views span x 820 to 1024, centre 922, and their centres are
    // 155 rows apart.
    EXPECT_EQ(At(512, 384), row.front) << row.what << ": front";
    EXPECT_EQ(At(922, 334), row.left) << row.what << ": left";
    EXPECT_EQ(At(922, 489), row.right) << row.what << ": right";
    EXPECT_EQ(At(922, 644), row.back) << row.what << ": back";
  }
  // Each small view is outlined in grey and labelled: left, right, centre of its top.
  EXPECT_EQ(At(1023, 334), kGrey) << "the right edge moved in by one";
  // The last row painted had a wall only in the front view, so white near the top of a small view
  // comes from its label. The three strips sit at the left, middle and right, and just one of them
  // may hold text in each view.
  const int tops[3] = {258, 413, 568};
  for (int k = 0; k < 3; ++k) {
    const int top = tops[k] + 2;
    const int leftPart = Count(CRect(822, top, 870, top + 40), kWhite);
    const int middlePart = Count(CRect(900, top, 944, top + 40), kWhite);
    const int rightPart = Count(CRect(974, top, 1021, top + 40), kWhite);
    EXPECT_EQ(leftPart > 20, k == 0) << "view " << k;
    EXPECT_EQ(rightPart > 20, k == 1) << "view " << k;
    EXPECT_EQ(middlePart > 20, k == 2) << "view " << k;
  }
}

// The done mark shares the m_number field with the number itself. The panel test shows that a
// marked 3 is still listed when number 3 is followed, so code that compares numbers has to leave
// the mark out.
ZQV_Hint* NewHint(int floor, int number, bool done) {
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = ZQV_HintPosition;
  hint->m_floor = floor;
  hint->m_number = static_cast<int>(static_cast<DWORD>(number) | (done ? ZQV_HintDoneMark : 0u));
  hint->m_x = 3;
  hint->m_y = 4;
  return hint;
}

// A shown number of -1 means that none is followed yet, and the paint then picks one. Rows beyond
// the end of rowColours are expected to be empty.
struct PanelRow {
  int shownBefore, shownAfter;
  std::vector<std::tuple<int, int, bool>> hints;  // floor, number, done
  bool noneText;
  std::vector<COLORREF> rowColours;  // kBlack: an empty row
  const char* what;
};

TEST_F(MazeScreenTest, TheHintPanelListsTheFollowedHint) {
  const PanelRow rows[] = {
      {-1, -1, {}, true, {}, "no hint at all"},
      {-1, -1, {{1, 3, false}, {2, 3, false}}, true, {}, "hints of other floors only"},
      {9, 9, {{0, 3, false}}, false, {kBlack}, "the followed number has no hint here: an empty panel"},
      {-1, 3, {{0, 3, true}, {0, 3, false}, {0, 4, false}}, false, {kDone, kWhite, kBlack},
       "the first number is chosen; done hints are lavender"},
      {4, 4, {{0, 3, true}, {0, 4, false}}, false, {kWhite, kBlack}, "the number the keys chose"},
      {-1, 3, {{0, 3, true}, {0, 3, true}, {0, 3, true}, {0, 3, true}, {0, 3, true}, {0, 3, true}, {0, 3, false},
               {0, 3, false}},
       false, {kDone, kDone, kDone, kDone, kDone, kDone}, "six rows at most, in array order"},
  };
  for (const PanelRow& row : rows) {
    OpenFloor(12, 12, 5, 5);
    CGameView& view = View();
    view.m_data.m_hints.RemoveAll();
    // The array order matters. With -1 the number of the first hint on this floor is chosen, and
    // the rows keep this order. In the last case the two open hints come seventh and eighth, so
    // white in the panel would show that they were moved up or that a row too many was drawn.
    for (const auto& [floor, number, done] : row.hints) view.m_data.m_hints.Add(NewHint(floor, number, done));
    view.m_shownHint = row.shownBefore;
    Paint(3);
    EXPECT_EQ(view.m_shownHint, row.shownAfter) << row.what;
    // Panel (685, 343, 1024, 768): rows of 425 / 6 = 70.
    const CRect panel(685, 343, 1024, 768);
    if (row.noneText) {
      EXPECT_GT(Count(CRect(685, 343, 1024, 413), kWhite), 100) << row.what << ": the no-hint text";
      EXPECT_EQ(Count(panel, kDone), 0) << row.what;
      continue;
    }
    for (int r = 0; r < 6; ++r) {
      // Each band stops one pixel short of the next row and of the panel's right edge, so ink from
      // a neighbour is not counted. Row 5 covers y 693 to 761.
      const CRect band(685, 343 + 70 * r, 1023, 343 + 70 * r + 69);
      const COLORREF expected = r < int(row.rowColours.size()) ? row.rowColours[r] : kBlack;
      const int white = Count(band, kWhite);
      const int done = Count(band, kDone);
      // Both colours are checked in both directions: a done row may hold hardly any white, an open
      // row hardly any lavender, and an empty row little of either.
      EXPECT_EQ(white > 50, expected == kWhite) << row.what << ": row " << r << " white " << white;
      EXPECT_EQ(done > 50, expected == kDone) << row.what << ": row " << r << " lavender " << done;
    }
  }
}

TEST_F(MazeScreenTest, PlaceHintsShowTheirSmallFloorBesideTheSentence) {
  // Small floors of both widths must fit the same square, so the expected positions do not depend
  // on the width.
  for (int width : {7, 5}) {
    OpenFloor(12, 12, 5, 5);
    CGameView& view = View();
    view.m_data.m_hints.RemoveAll();
    ZQV_Hint* hint = NewHint(0, 2, false);
    hint->m_hintKind = ZQV_HintPlace;
    auto* small = new TRV_FieldFloor;
    small->SetSize(width, width, 0);
    for (int y = 0; y < width; ++y) {
      // A north wall on each cell guarantees plenty of white lines inside the square.
      for (int x = 0; x < width; ++x) small->GetBlock(x, y)->m_north = new TRV_Wall;
    }
    hint->SetSmallMap(small);
    view.m_data.m_hints.Add(hint);
    view.m_shownHint = -1;
    Paint(3);
    // Row 0 is (685, 343, 1023, 412): the square Q = (955, 344, 1024, 413), outlined from 954.
    EXPECT_EQ(At(954, 380), kGrey) << width << " wide: the square's outline";
    EXPECT_GT(Count(CRect(956, 345, 1024, 413), kWhite), 40) << width << " wide: lines and the star";
    // The strip just left of the square must stay empty, which shows that the sentence is kept to
    // a narrower area and does not run under the small floor.
    EXPECT_EQ(Count(CRect(940, 345, 953, 413), kWhite), 0) << width << " wide: the sentence stops short";
    EXPECT_GT(Count(CRect(685, 343, 940, 413), kWhite), 100) << width << " wide: the sentence";
  }
}

TEST_F(MazeScreenTest, Mode4PanelStandsLeftOfTheMap) {
  OpenFloor(12, 12, 5, 5);
  View().m_data.m_hints.Add(NewHint(0, 1, false));
  Paint(4);
  // In mode 4 the panel is 768 high, so a row is 768 / 6 = 128 and this is row 0.
  EXPECT_GT(Count(CRect(0, 0, 342, 128), kWhite), 100) << "the sentence, top left";
  EXPECT_EQ(Count(CRect(0, 0, 342, 768), kBarFrame), 0);
}

TEST_F(MazeScreenTest, AOneLineMessageIsWrittenOverEverything) {
  OpenFloor(12, 12, 5, 5);
  View().m_message = "壁にぶつかった";
  Paint(3);
  // The band surrounds the screen's middle row, 384. Black alone would prove nothing on a black
  // background, so the white behind the text is counted too.
  const CRect band(0, 340, 1024, 430);
  EXPECT_GT(Count(band, kWhite), 200) << "black text on its white background";
  EXPECT_GT(Count(band, kBlack), 200);
  EXPECT_EQ(View().m_message, "壁にぶつかった") << "it stays until a key dismisses it";
}

TEST_F(MazeScreenTest, EveryModeDrawsAtEverySizeWithClickableCellsInsideTheMap) {
  // The player in the corner, so that the map's window runs off the floor on two sides.
  TRV_FieldFloor* floor = OpenFloor(12, 9, 11, 0);
  floor->GetBlock(11, 0)->m_north = new TRV_Wall;
  CGameView& view = View();
  view.m_data.m_hints.Add(NewHint(0, 1, true));
  // The sizes run from a few pixels to a full screen, so the divisions in the layout also meet
  // tiny values. Mode 0 follows mode 4 of the previous size, so its check also catches rectangles
  // left over from that map.
  for (auto [w, h] : {std::pair{4, 4}, {7, 5}, {40, 30}, {80, 600}, {600, 900}, {1920, 1080}}) {
    Resize(w, h);
    for (int mode = 0; mode <= 4; ++mode) {
      view.m_shownHint = -1;
      view.m_message = "一行";
      Paint(mode);
      const CGameView::MazeLayout layout = CGameView::GetMazeLayout(m_rect, mode);
      for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 12; ++x) {
          const RECT r = ScreenRect(x, y);
          if (r.left == INT_MIN) continue;
          ASSERT_TRUE(layout.hasMap) << w << " x " << h << " mode " << mode;
          // A map of a few pixels gives cells of negative size: inverted rectangles, never hit.
          if (r.left >= r.right || r.top >= r.bottom) continue;
          EXPECT_TRUE(r.left >= layout.map.left && r.right <= layout.map.right && r.top >= layout.map.top &&
                      r.bottom <= layout.map.bottom)
              << w << " x " << h << " mode " << mode << ": cell " << x << "," << y << " at " << Str(r);
        }
      }
    }
  }
}

// A created 12 x 12 floor with some of its hints picked up and part of it walked, drawn in
// each mode and with a message, saved as maze-mode<N>.png and maze-message.png in the build
// folder for a look by eye.
TEST_F(MazeScreenTest, ScreenshotsOfEachMode) {
  CGameView& view = View();
  // Without a created maze there is nothing worth drawing, so the test stops here.
  ASSERT_TRUE(PutInCreatedMaze(view));
  for (int mode = 0; mode <= 4; ++mode) {
    // Clears the followed number so that each picture starts with the panel choosing for itself
    // and does not depend on the mode drawn before.
    view.m_shownHint = -1;
    Paint(mode);
    SaveShot("maze-mode" + std::to_string(mode) + ".png");
  }
  view.m_message = "壁にぶつかった";
  Paint(3);
  SaveShot("maze-message.png");
}

}  // namespace
