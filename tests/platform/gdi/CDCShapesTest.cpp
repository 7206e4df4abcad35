// GDI pixel rules of the shapes: excluded right and bottom edges, the end pixel of LineTo,
// the alternate polygon fill, the hatch alignment and clipping.
#include "GdiTestSupport.h"

namespace {

// Checks which exact pixels the shape calls touch, by drawing on a small memory surface with a
// one-pixel red pen and a blue brush and then reading or counting colours. Pen and brush colours
// differ from the background, so outline, fill and untouched ground can be told apart. Tests that
// draw several shapes take a fresh surface for each, since counts cover the whole surface. The
// clip tests rely on the clip staying in force in the DC until it is removed.
constexpr COLORREF kInk = RGB(255, 0, 0);
constexpr COLORREF kFill = RGB(0, 0, 255);

class CDCShapesTest : public MemoryDcTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the pen and brush are selected into the DC it prepares.
    MemoryDcTest::SetUp();
    m_pen.CreatePen(PS_SOLID, 1, kInk);
    m_brush.CreateSolidBrush(kFill);
    m_dc.SelectObject(&m_pen);
    m_dc.SelectObject(&m_brush);
  }
  CPen m_pen;
  CBrush m_brush;
};

TEST_F(CDCShapesTest, FilledShapesLeaveOutRightAndBottomEdges) {
  struct Row {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing and get the DC and brush
    // as arguments. inside is the pen colour for Rectangle, whose outline covers the probed
    // corners.
    void (*draw)(CDC&, CBrush&);
    COLORREF inside;
  } rows[] = {
      {"FillRect", [](CDC& dc, CBrush& b) { RECT r{5, 6, 15, 16}; dc.FillRect(&r, &b); }, kFill},
      {"FillSolidRect", [](CDC& dc, CBrush&) { RECT r{5, 6, 15, 16}; dc.FillSolidRect(&r, kFill); },
       kFill},
      {"Rectangle", [](CDC& dc, CBrush&) { dc.Rectangle(5, 6, 15, 16); }, kInk},
  };
  for (const Row& row : rows) {
    // A new surface clears the last row's shape; pen and brush are selected again after it.
    MakeSurface(40, 30, RGB(10, 20, 30));
    m_dc.SelectObject(&m_pen);
    m_dc.SelectObject(&m_brush);
    row.draw(m_dc, m_brush);
    EXPECT_EQ(At(5, 6), row.inside) << row.what << ": top-left corner is in";
    EXPECT_EQ(At(14, 15), row.inside) << row.what << ": last column and row are in";
    EXPECT_EQ(At(15, 10), m_background) << row.what << ": right edge is out";
    EXPECT_EQ(At(10, 16), m_background) << row.what << ": bottom edge is out";
    EXPECT_EQ(At(4, 10), m_background) << row.what;
  }
}

TEST_F(CDCShapesTest, RectangleOutlinesWithPenAndFillsWithBrush) {
  m_dc.Rectangle(5, 6, 15, 16);
  EXPECT_EQ(At(10, 6), kInk);
  EXPECT_EQ(At(14, 10), kInk);
  EXPECT_EQ(At(6, 7), kFill);
  EXPECT_EQ(At(13, 14), kFill);
  // The box is 10 x 10 pixels; a one-pixel outline on each side leaves 8 x 8 for the brush.
  EXPECT_EQ(Count(kFill, 0, 0, 40, 30), 8 * 8);
}

TEST_F(CDCShapesTest, LineToLeavesOutItsEndPixel) {
  struct Row {
    const char* what;
    int x0, y0, x1, y1;
    // The larger of the two distances, as the end pixel is left out: x 2 to 12 gives 10 pixels,
    // and the diagonal from 1 to 9 gives 8.
    int length;  // pixels drawn
  } rows[] = {
      {"horizontal", 2, 3, 12, 3, 10},
      {"vertical", 4, 2, 4, 20, 18},
      {"diagonal", 1, 1, 9, 9, 8},
      {"leftwards", 20, 5, 10, 5, 10},
      {"zero length", 7, 7, 7, 7, 0},
  };
  for (const Row& row : rows) {
    MakeSurface(40, 30, RGB(10, 20, 30));
    m_dc.SelectObject(&m_pen);
    m_dc.MoveTo(row.x0, row.y0);
    m_dc.LineTo(row.x1, row.y1);
    EXPECT_EQ(Count(kInk, 0, 0, 40, 30), row.length) << row.what;
    EXPECT_EQ(At(row.x1, row.y1), m_background) << row.what << ": end pixel";
    // A line of zero length draws nothing, so its start pixel, which is also its end, stays
    // background.
    if (row.length) {
      EXPECT_EQ(At(row.x0, row.y0), kInk) << row.what << ": start pixel";
    }
    // The position moves to the end point although that pixel is not drawn, so a following LineTo
    // starts there and fills it in.
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(row.x1, row.y1)) << row.what;
  }
}

TEST_F(CDCShapesTest, ClosedOutlineOfLineToSegmentsHasNoGaps) {
  m_dc.MoveTo(5, 5);
  m_dc.LineTo(15, 5);
  m_dc.LineTo(15, 15);
  m_dc.LineTo(5, 15);
  m_dc.LineTo(5, 5);
  // Four sides of 10 pixels each. Each corner is left out by the segment that ends there and drawn
  // by the one that starts there, the first corner by the very first segment.
  EXPECT_EQ(Count(kInk, 0, 0, 40, 30), 40);
  EXPECT_EQ(At(15, 15), kInk);
}

TEST_F(CDCShapesTest, PolygonFillsAlternateAndOutlinesEveryEdge) {
  // A pentagram: its centre is wound twice, so the alternate rule leaves it unfilled.
  MakeSurface(60, 60, RGB(10, 20, 30));
  m_dc.SelectObject(&m_pen);
  m_dc.SelectObject(&m_brush);
  // The points are listed in drawing order, each edge crossing the star; listed around the rim
  // they would give a plain pentagon with a filled centre.
  const POINT star[] = {{30, 2}, {47, 56}, {2, 22}, {58, 22}, {13, 56}};
  ASSERT_TRUE(m_dc.Polygon(star, 5));
  EXPECT_EQ(At(30, 32), m_background) << "doubly wound centre";
  EXPECT_EQ(At(30, 12), kFill) << "a point of the star";
  for (const POINT& p : star) EXPECT_EQ(At(p.x, p.y), kInk) << "vertex " << p.x << "," << p.y;
}

TEST_F(CDCShapesTest, EllipseStaysInsideItsBox) {
  // The box covers x 4 to 23 and y 4 to 19, so its centre is (14, 12) and the outline touches the
  // top row at x 14.
  m_dc.Ellipse(4, 4, 24, 20);
  EXPECT_EQ(At(14, 12), kFill);
  EXPECT_EQ(At(14, 4), kInk) << "top of the outline";
  EXPECT_EQ(Count(kInk, 24, 0, 40, 30) + Count(kFill, 24, 0, 40, 30), 0) << "right of the box";
  EXPECT_EQ(Count(kInk, 0, 20, 40, 30) + Count(kFill, 0, 20, 40, 30), 0) << "below the box";
  EXPECT_EQ(At(4, 4), m_background) << "corners stay clear";
}

TEST_F(CDCShapesTest, BackwardDiagonalHatchIsAlignedToTheDeviceOrigin) {
  CBrush hatch(HS_BDIAGONAL, RGB(255, 255, 0));
  m_dc.SetBkColor(RGB(0, 128, 0));
  RECT a{3, 5, 19, 21};
  m_dc.FillRect(&a, &hatch);
  for (int y = 5; y < 21; ++y)
    for (int x = 3; x < 19; ++x) {
      // The test uses surface coordinates, not offsets from the rectangle: (3, 12) is on a line
      // because 3 + 4 = 7, while the rectangle's own corner (3, 5) gives 8 and is a gap.
      const COLORREF want = (x % 8 + y % 8) == 7 ? RGB(255, 255, 0) : RGB(0, 128, 0);
      ASSERT_EQ(At(x, y), want) << "opaque hatch at " << x << "," << y;
    }
  RECT b{21, 2, 30, 9};
  m_dc.FillRect(&b, &hatch);
  EXPECT_EQ(At(21, 2), RGB(255, 255, 0)) << "(21 + 2) % 8 == 7 in a fill of another origin";
  EXPECT_EQ(At(22, 2), RGB(0, 128, 0));

}

TEST_F(CDCShapesTest, TransparentHatchKeepsTheGaps) {
  CBrush hatch(HS_BDIAGONAL, RGB(255, 255, 0));
  m_dc.SetBkMode(TRANSPARENT);
  RECT r{0, 0, 16, 16};
  m_dc.FillRect(&r, &hatch);
  EXPECT_EQ(At(0, 7), RGB(255, 255, 0));
  EXPECT_EQ(At(1, 7), m_background);
  // The area holds four 8 x 8 tiles with 8 line pixels each, so 32 in all.
  EXPECT_EQ(Count(RGB(255, 255, 0), 0, 0, 16, 16), 32);
}

TEST_F(CDCShapesTest, ClipRectLimitsDrawingAndNoRegionRemovesIt) {
  m_dc.IntersectClipRect(10, 10, 20, 20);
  // A second clip narrows the first and does not replace it: x 10 to 20 and 15 to 40 leave 15 to
  // 20, y stays 10 to 20.
  m_dc.IntersectClipRect(15, 0, 40, 40);
  RECT all{0, 0, 40, 30};
  m_dc.FillSolidRect(&all, kFill);
  EXPECT_EQ(Count(kFill, 0, 0, 40, 30), 5 * 10) << "intersection of both clips";
  RECT box;
  EXPECT_EQ(m_dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(CRect(box), CRect(15, 10, 20, 20));

  // A null region lifts the clip altogether, so the next fill reaches all 1200 pixels.
  m_dc.SelectClipRgn(nullptr);
  m_dc.FillSolidRect(&all, kInk);
  EXPECT_EQ(Count(kInk, 0, 0, 40, 30), 40 * 30);
  EXPECT_EQ(m_dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(CRect(box), CRect(0, 0, 40, 30)) << "a memory DC's clip box is its bitmap";
}

TEST_F(CDCShapesTest, DisjointClipsLeaveNothing) {
  m_dc.IntersectClipRect(0, 0, 5, 5);
  EXPECT_EQ(m_dc.IntersectClipRect(10, 10, 20, 20), NULLREGION);
  m_dc.Rectangle(0, 0, 40, 30);
  EXPECT_EQ(At(3, 3), CLR_INVALID) << "pixels outside the clip are not read";
  // The clip has to go before counting, because pixels outside it read as CLR_INVALID and would
  // not match the background.
  m_dc.SelectClipRgn(nullptr);
  EXPECT_EQ(Count(m_background, 0, 0, 40, 30), 40 * 30);
}

TEST_F(CDCShapesTest, WidePenDrawsAThickLine) {
  CPen wide(PS_SOLID, 2, RGB(0, 255, 0));
  m_dc.SelectObject(&wide);
  m_dc.MoveTo(5, 10);
  m_dc.LineTo(30, 10);
  // Ten columns of a line two pixels thick make 20. The bound is a minimum and the strip five rows
  // high, so the test does not fix which rows the pen covers.
  EXPECT_GE(Count(RGB(0, 255, 0), 10, 8, 20, 13), 20);
}

}  // namespace
