// TRV_DLay's drawing on a real memory DC: map cell fills, hatches, check marks and depths,
// the masked sprites of the corridor view with the monster pictures' cache, and the tint.
#include <gtest/gtest.h>

#include "game/ScaleToRect.h"
#include "TRVLib/object/TRV_Reference.h"
#include "tests/game/MapDrawSupport.h"

namespace {

using map_test::ScreenRectOf;
using map_test::Str;

// Sets up single cells by kind, tint, mark or dig depth, draws each onto a memory surface and
// reads the pixels back. The surface is first filled with kSurface, a colour that no expected
// drawing uses, so a pixel that still has it was not touched. Tests with several cases make a new
// surface for each case, since the drawings would otherwise add up on the shared m_dc.
constexpr COLORREF kSurface = RGB(10, 20, 30);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMark = RGB(255, 255, 192);

class DLayDrawTest : public map_test::DrawTest {
 protected:
  void SetUp() override { MakeSurface(200, 200, kSurface); }
};

TEST_F(DLayDrawTest, MapCellRecordsItsRectangleAndFillsItMovedByOnePixel) {
  TRV_DLay lay;
  lay.SetCellKind(CellUpStairs);
  lay.SetTint(1);
  // The fill covers (11, 21) up to but not including (41, 51), while the recorded rectangle stays
  // at (10, 20, 40, 50).
  lay.DrawMapCell(&m_dc, CRect(10, 20, 40, 50), 0);
  EXPECT_EQ(Str(ScreenRectOf(lay)), Str(RECT{10, 20, 40, 50}));
  EXPECT_EQ(At(10, 20), kSurface) << "the rectangle's own corner is left alone";
  EXPECT_NE(At(40, 50), kSurface) << "the moved rectangle takes in r's far corner";
  // An exact set of colours: the kind's fill and the white hatch of tint 1, with no surface colour
  // left over inside.
  EXPECT_EQ(Colours(11, 21, 41, 51), (std::set<COLORREF>{RGB(112, 112, 48), kWhite}));
  EXPECT_EQ(At(41, 30), kSurface) << "one past the moved rectangle";
  EXPECT_EQ(At(25, 51), kSurface);

  TRV_DLay blind;
  blind.DrawMapCell(nullptr, CRect(1, 2, 3, 4), 0);
  EXPECT_EQ(Str(ScreenRectOf(blind)), Str(RECT{1, 2, 3, 4})) << "recorded without a DC too";
}

TEST_F(DLayDrawTest, MapCellFillAndHatchFollowKindAndTint) {
  struct Row {
    const char* what;
    int kind, tint;
    std::set<COLORREF> colours;
  };
  // Kind and tint are checked apart and together: the kind picks the fill, the tint the hatch, and
  // a plain cell stays undrawn only while its tint is 0 too.
  const Row rows[] = {
      {"plain, no tint: nothing drawn", CellPlain, 0, {kSurface}},
      {"up stairs, pink hatch", CellUpStairs, 2, {RGB(112, 112, 48), RGB(255, 192, 192)}},
      {"down stairs, green hatch", CellDownStairs, 3, {RGB(48, 80, 112), RGB(192, 255, 192)}},
      {"refiner, blue hatch", CellRefiner, 4, {RGB(48, 80, 112), RGB(192, 192, 255)}},
      {"return point, cyan hatch", CellReturnPoint, 5, {RGB(48, 112, 48), RGB(192, 255, 255)}},
      {"stairs without tint: black hatch over the fill", CellUpStairs, 0, {RGB(112, 112, 48), kBlack}},
      {"hint: the hatch over black", CellHint, 6, {kBlack, RGB(255, 255, 192)}},
      {"treasure box, magenta hatch", CellTreasureBox, 7, {kBlack, RGB(255, 192, 255)}},
      {"mushroom without tint: all black", CellPurpleMushroom, 0, {kBlack}},
      {"plain but tinted: the kind word is not zero", CellPlain, 1, {kBlack, kWhite}},
      {"a tint past the table hatches in black", CellDroppings, 9, {kBlack}},
  };
  for (const Row& row : rows) {
    MakeSurface(60, 60, kSurface);
    TRV_DLay lay;
    lay.SetCellKind(row.kind);
    lay.SetTint(row.tint);
    lay.DrawMapCell(&m_dc, CRect(4, 4, 44, 44), 0);
    // The colours are read from (5, 5) to (45, 45), which is the cell moved by one pixel, as the
    // fill is.
    EXPECT_EQ(Colours(5, 5, 45, 45), row.colours) << row.what;
  }
}

TEST_F(DLayDrawTest, CheckMarksAreEllipseTriangleCrossThenNothing) {
  // A 30-pixel cell: R = (1, 1, 31, 31), l = 9, v = 9, centre (16, 16); the shapes span
  // (7, 7) to (25, 25). The two-pixel pen may fall either side of a path, so points on a
  // path are looked for within one pixel.
  struct Row {
    int mark;
    COLORREF centre;
    bool topMiddle, bottomMiddle, leftMiddle, corner;
  };
  const Row rows[] = {
      {1, kBlack, true, true, true, false},      // an ellipse filled black
      {2, kSurface, true, true, false, false},   // a triangle outline, apex up
      {3, kMark, false, false, false, true},     // a cross from corner to corner
      {0, kSurface, false, false, false, false},
      {4, kSurface, false, false, false, false},
      {7, kSurface, false, false, false, false},
  };
  auto near = [this](int x, int y) { return Count(kMark, x - 1, y - 1, x + 2, y + 2) > 0; };
  for (const Row& row : rows) {
    MakeSurface(40, 40, kSurface);
    TRV_DLay lay;
    // The mark sits from bit 28 upwards; the largest one tried, 7, gives 0x7000002A, still a
    // positive int.
    lay.m_number = 0x2A | row.mark << 28;  // the other bits of the number do not count
    lay.DrawMapCell(&m_dc, CRect(0, 0, 30, 30), 0);
    EXPECT_EQ(Hex(At(16, 16)), Hex(row.centre)) << "mark " << row.mark << " at the centre";
    EXPECT_EQ(near(16, 7), row.topMiddle) << "mark " << row.mark << " top middle";
    EXPECT_EQ(near(16, 25), row.bottomMiddle) << "mark " << row.mark << " bottom middle";
    EXPECT_EQ(near(7, 16), row.leftMiddle) << "mark " << row.mark << " left middle";
    EXPECT_EQ(near(7, 7), row.corner) << "mark " << row.mark << " top left corner";
    // Looks over the whole surface, so a stray pixel away from the probed points fails for the
    // marks that draw nothing.
    EXPECT_EQ(Count(kMark, 0, 0, 40, 40) > 0, row.mark >= 1 && row.mark <= 3) << "mark " << row.mark;
  }
}

TEST_F(DLayDrawTest, MarkOfACellWithoutWidthDrawsNothing) {
  // Widths of -1 and 0, then a cell 25 wide whose height is 0.
  for (const CRect& r : {CRect(5, 5, 4, 30), CRect(5, 5, 5, 30), CRect(5, 5, 30, 5)}) {
    MakeSurface(40, 40, kSurface);
    TRV_DLay lay;
    lay.m_number = 1 << 28;
    lay.DrawMapCell(&m_dc, r, 0);
    EXPECT_EQ(Count(kMark, 0, 0, 40, 40), 0) << Str(r);
  }
}

TEST_F(DLayDrawTest, DepthIsWrittenInWhiteAtTheCellsScale) {
  TRV_DLay lay;
  lay.m_digDepth = 7;
  lay.DrawMapCell(&m_dc, CRect(0, 0, 40, 40), 0);
  // Draws the same digit by hand on a second DC of the same size and colour, so the test compares
  // whole images instead of fixed glyph pixels that depend on the installed font.
  CDC ref;
  CBitmap bitmap;
  ref.CreateCompatibleDC(nullptr);
  bitmap.CreateCompatibleBitmap(&ref, 200, 200);
  ref.SelectObject(&bitmap);
  ref.FillSolidRect(0, 0, 200, 200, kSurface);
  CFont font;
  // Uses the cell moved by (1, 1), the rectangle the text is drawn in, for both the font size and
  // the position.
  font.CreatePointFont(ScaleToRect(RECT{1, 1, 41, 41}, 16000), "ＭＳ Ｐゴシック");
  ref.SelectObject(&font);
  ref.SetTextColor(kWhite);
  ref.SetBkMode(TRANSPARENT);
  RECT r{1, 1, 41, 41};
  ref.DrawText("7", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  int differ = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) differ += ref.GetPixel(x, y) != At(x, y);
  EXPECT_EQ(differ, 0);
  // Without this the comparison would also pass if neither image had any text.
  EXPECT_GT(Count(kWhite, 1, 1, 41, 41), 0);
  EXPECT_EQ(Count(kWhite, 0, 0, 200, 200), Count(kWhite, 1, 1, 41, 41)) << "inside the cell";
}

TEST_F(DLayDrawTest, TintFillsTheFloorPolygonInItsColour) {
  const COLORREF tints[8] = {0,
                             RGB(255, 255, 255),
                             RGB(255, 192, 192),
                             RGB(192, 255, 192),
                             RGB(192, 192, 255),
                             RGB(192, 255, 255),
                             RGB(255, 255, 192),
                             RGB(255, 192, 255)};
  // A trapezoid whose left side passes x = 30 at y = 40, so (60, 40) lies inside and (10, 40)
  // outside.
  const POINT corners[4] = {{40, 20}, {80, 20}, {100, 60}, {20, 60}};
  // 0, 8 and 255 fall outside the range 1 to 7 and must leave the surface alone.
  for (int tint : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255}) {
    MakeSurface(120, 80, kSurface);
    // A pen and a brush in colours of their own: the outline must take the tint and not this pen.
    CPen pen(PS_SOLID, 1, RGB(1, 1, 1));
    CBrush brush(RGB(2, 2, 2));
    m_dc.SelectObject(&pen);
    m_dc.SelectObject(&brush);
    TRV_DLay lay;
    lay.SetCellKind(CellHint);
    lay.SetTint(tint);
    lay.DrawTint(&m_dc, corners);
    const bool drawn = tint >= 1 && tint <= 7;
    const COLORREF expected = drawn ? tints[tint] : kSurface;
    EXPECT_EQ(Hex(At(60, 40)), Hex(expected)) << "tint " << tint << " inside";
    EXPECT_EQ(Hex(At(40, 20)), Hex(expected)) << "tint " << tint << " on the outline";
    EXPECT_EQ(At(10, 40), kSurface) << "tint " << tint << " outside";
    CPen other;
    CBrush otherBrush(RGB(3, 3, 3));
    other.CreatePen(PS_SOLID, 1, RGB(3, 3, 3));
    // SelectObject returns the object selected before, so getting the test's own pen back shows
    // that DrawTint restored it.
    EXPECT_EQ(m_dc.SelectObject(&other), &pen) << "tint " << tint << " gives the pen back";
    EXPECT_EQ(m_dc.SelectObject(&otherBrush), &brush) << "tint " << tint << " gives the brush back";
  }
  TRV_DLay lay;
  lay.SetTint(3);
  lay.DrawTint(nullptr, corners);  // the corridor view's recording canvas has no DC
}

}  // namespace
