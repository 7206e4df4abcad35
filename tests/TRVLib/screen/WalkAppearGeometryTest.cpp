// Geometry of the corridor view through a recording canvas: frames, shifts, door insets, the
// drawing order, side-sprite visibility, degenerate areas, and ScaleRectToWidth.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/TRVLib/screen/WalkTestSupport.h"
#include "TRVLib/screen/TRV_WalkAppear.h"

namespace {

// Draws small test floors through TRV_WalkAppear into a RecordingCanvas and checks the recorded
// calls, so the geometry is compared as exact numbers. A test builds its floor with Open or
// Walled, adjusts m_view, calls Draw and reads the log back through Rects, ContentCalls, HasCell
// or m_canvas itself. The cells' contents write to the same log as the canvas, which puts walls,
// floors and sprites in one common order. Open has to come first, since it makes the floor that
// Close alters and points the view at it. ScaleRectToWidth is tested on its own, without a floor.
std::string Str(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}
std::string Str(const std::vector<POINT>& points) {
  std::string s;
  for (const POINT& p : points) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return s;
}

// One edge to close, named from either of its two cells: the north edge of (1, 4) is also the
// south edge of (1, 3), so the tables below use whichever name suits the rule they test.
struct Edge {
  int x, y;
  TRV_Heading side;
  int kind;  // ThresholdWall or ThresholdDoor
};

// A floor of w x h open cells with a recording content in each, and the viewer at the middle
// of the bottom row looking north, so that the centre column is x = w / 2.
class WalkGeometry : public ::testing::Test {
 protected:
  // Builds a map of 2h + 1 blank lines, which MakeWalkFloor reads as h rows of w cells with no
  // threshold anywhere, then closes the listed edges. Only the view's field, position and area are
  // set here; depth, side cells and offsets keep what an earlier pass of the same test gave them.
  void Open(int w, int h, const std::vector<Edge>& edges = {}) {
    std::vector<std::string> map;
    for (int y = 0; y <= h; ++y) {
      map.push_back("+" + Repeat("  +", w));
      if (y < h) map.push_back(Repeat("   ", w) + " ");
    }
    m_floor = MakeWalkFloor(map, &m_canvas);
    for (const Edge& e : edges) Close(e.x, e.y, e.side, e.kind);
    // The assignment above has freed any previous floor, so the view must be pointed at the new
    // one before the next drawing. m_floor stays the owner.
    m_view.m_field = m_floor.get();
    m_view.m_pos.Set(w / 2, h - 1, HeadingNorth);
    m_view.m_rect = RECT{0, 0, 600, 600};
  }
  // Every edge of every cell a wall.
  void Walled(int w, int h) {
    Open(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // North and west are enough: a cell's south and east edges belong to its neighbours, and
        // the floor wraps around, so the last column's east edge is column 0's west edge.
        Close(x, y, HeadingNorth, ThresholdWall);
        Close(x, y, HeadingWest, ThresholdWall);
      }
  }
  // Replaces whatever stands on the edge, through the slot that holds its pointer. An open edge
  // holds null, which delete accepts; any kind other than ThresholdDoor puts up a wall.
  void Close(int x, int y, TRV_Heading side, int kind) {
    TRV_Threshold** slot = m_floor->GetThresholdSlot(x, y, side);
    delete *slot;
    *slot = kind == ThresholdDoor ? static_cast<TRV_Threshold*>(new TRV_Door) : new TRV_Wall;
  }
  void Draw() {
    // Leaves the log with one picture only, so tests that draw in a loop can count calls and index
    // them from 0.
    m_canvas.m_calls.clear();
    m_view.DrawTo(m_canvas);
  }
  // Front faces and the doors in them are drawn as rectangles, side walls and side doors as
  // polygons, so this lists the front ones alone.
  std::vector<RECT> Rects() const {
    std::vector<RECT> out;
    for (const WalkCall& c : m_canvas.Calls("Rectangle")) out.push_back(c.rect);
    return out;
  }
  // The contents' calls as "Tint x,y" and "Cell x,y", in drawing order.
  std::vector<std::string> ContentCalls() const {
    std::vector<std::string> out;
    for (const WalkCall& c : m_canvas.m_calls)
      if (c.op == "Tint" || c.op == "Cell")
        out.push_back(c.op + " " + std::to_string(c.x) + "," + std::to_string(c.y));
    return out;
  }
  // Looks for the sprite call only. A cell whose floor was tinted but whose sprite was left out
  // counts as false.
  bool HasCell(int x, int y) const {
    for (const WalkCall& c : m_canvas.Calls("Cell"))
      if (c.x == x && c.y == y) return true;
    return false;
  }
  static std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  }

  // Declared before m_floor and so destroyed after it: the floor's contents hold pointers to this
  // canvas.
  RecordingCanvas m_canvas;
  TRV_WalkAppear m_view;
  std::unique_ptr<TRV_FieldFloor> m_floor;
};

// Both operators sit in the unnamed namespace, where gtest's own lookup for the global RECT and
// POINT does not reach. The tests therefore write EXPECT_TRUE(a == b) and print the value with Str
// instead of using EXPECT_EQ.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

TEST_F(WalkGeometry, FramesHalveEachDepthFromTheEyeFrame) {
  Walled(3, 5);
  // Leaves the centre column alone, which gives one face and one floor per depth.
  m_view.m_sideCells = 0;
  Draw();
  // Eye frame 900 x 900 about (300, 300); F(j) = 450, 225, 112, 56 wide, each side w / 2.
  const std::vector<std::pair<RECT, const char*>> faces = {
      {{272, 272, 328, 328}, "F(3): 56 wide"},
      {{244, 244, 356, 356}, "F(2): 112 wide"},
      {{188, 188, 412, 412}, "F(1): 225 wide, halves of 112"},
      {{75, 75, 525, 525}, "F(0): 450 wide"}};
  const std::vector<RECT> rects = Rects();
  // Stops the test on a wrong count, before the loop indexes past the end of rects.
  ASSERT_EQ(rects.size(), faces.size());
  for (size_t i = 0; i < faces.size(); ++i)
    EXPECT_TRUE(rects[i] == faces[i].first) << faces[i].second << ": got " << Str(rects[i]);
  // The viewer's own floor runs from F(0) out to the eye frame, which is wider than the area.
  const std::vector<WalkCall> tints = m_canvas.Calls("Tint");
  ASSERT_EQ(tints.size(), 4u);
  // A floor's points run far left, far right, near right, near left. The tints come far to near,
  // so index 3 is the viewer's own cell and index 0 is depth 3.
  EXPECT_EQ(Str(tints[3].points), "(75,525)(525,525)(750,750)(-150,750)");
  EXPECT_EQ(Str(tints[0].points), "(272,328)(328,328)(356,356)(244,356)");
}

TEST_F(WalkGeometry, WideAreaRunsTheNearestWallsToItsEdges) {
  // With just these two edges closed, the only polygons are the nearest left and right walls.
  Open(3, 5, {{1, 4, HeadingWest, ThresholdWall}, {1, 4, HeadingEast, ThresholdWall}});
  m_view.m_rect = RECT{0, 0, 1200, 400};
  Draw();
  // s = 200: eye frame (300,-100)-(900,500), widened to 1200 and scaled to (0,-400)-(1200,800).
  const std::vector<WalkCall> walls = m_canvas.Calls("Polygon");
  ASSERT_EQ(walls.size(), 2u);
  // Points run far top, far bottom, near bottom, near top. The far edge at x = 450 shows that F(0)
  // is halved from the eye frame before widening: 600 / 2 = 300 wide gives 450 to 750, whereas
  // half of 1200 would reach from 300 to 900.
  EXPECT_EQ(Str(walls[0].points), "(450,50)(450,350)(0,800)(0,-400)") << "left wall";
  EXPECT_EQ(Str(walls[1].points), "(750,50)(750,350)(1200,800)(1200,-400)") << "right wall";
}

TEST_F(WalkGeometry, SetUpAndCleanUpBracketTheDrawing) {
  Walled(3, 5);
  m_view.m_rect = RECT{10, 20, 310, 220};
  m_view.m_wallColour = RGB(200, 190, 180);
  m_view.m_backColour = RGB(1, 2, 3);
  Draw();
  const std::vector<WalkCall>& calls = m_canvas.m_calls;
  // Four calls of set-up and three of clean-up make seven, so eight means that something was drawn
  // between them; it also keeps the indices below in range.
  ASSERT_GE(calls.size(), 8u);
  EXPECT_EQ(calls[0].op, "IntersectClipRect");
  EXPECT_TRUE(calls[0].rect == m_view.m_rect) << Str(calls[0].rect);
  EXPECT_EQ(calls[1].op, "SelectPen");
  EXPECT_EQ(calls[1].colour, RGB(1, 2, 3)) << "outlines in the back colour";
  EXPECT_EQ(calls[2].op, "SelectBrush");
  EXPECT_EQ(calls[2].colour, RGB(200, 190, 180)) << "shapes filled with the wall colour";
  EXPECT_EQ(calls[3].op, "FillRect") << "the background first";
  for (const WalkCall& c : m_canvas.Calls("FillRect")) EXPECT_EQ(c.colour, RGB(1, 2, 3)) << "the back colour";
  const size_t n = calls.size();
  EXPECT_EQ(calls[n - 3].op, "SelectBrush");
  // The canvas answers each selection with the previous object, so its stock colours can show up
  // here only if the view kept those answers and selected them again, brush before pen.
  EXPECT_EQ(calls[n - 3].colour, RecordingCanvas::kStockBrush) << "previous brush back";
  EXPECT_EQ(calls[n - 2].op, "SelectPen");
  EXPECT_EQ(calls[n - 2].colour, RecordingCanvas::kStockPen) << "previous pen back";
  EXPECT_EQ(calls[n - 1].op, "SelectClipRgn");
  EXPECT_TRUE(calls[n - 1].null) << "clipping removed altogether";
  EXPECT_EQ(m_canvas.Calls("IntersectClipRect").size(), 1u);
  EXPECT_EQ(m_canvas.Calls("SelectClipRgn").size(), 1u);
}

TEST_F(WalkGeometry, NegativeDepthOnlyFills) {
  Walled(3, 5);
  // Depths are drawn from m_depth down to 0, so -1 leaves none, while set-up, background and
  // clean-up still happen.
  m_view.m_depth = -1;
  Draw();
  std::vector<std::string> ops;
  for (const WalkCall& c : m_canvas.m_calls) ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"IntersectClipRect", "SelectPen", "SelectBrush",
                                           "FillRect", "SelectBrush", "SelectPen",
                                           "SelectClipRgn"}));
}

TEST_F(WalkGeometry, NoSideCellsDrawsNoSideWallsAtAll) {
  Walled(3, 5);
  m_view.m_sideCells = 0;
  Draw();
  EXPECT_TRUE(m_canvas.Calls("Polygon").empty()) << "not even the corridor's own walls";
  for (const WalkCall& c : m_canvas.Calls("Tint")) EXPECT_EQ(c.x, 1) << "only centre floors";
  // One floor for each of the depths 3, 2, 1 and 0 of the default view.
  EXPECT_EQ(m_canvas.Calls("Tint").size(), 4u);
}

TEST_F(WalkGeometry, DepthsGoFarToNearAndSidesOutermostFirst) {
  Open(5, 6);
  m_view.m_sideCells = 2;
  // The viewer stands at (2, 5), so depth 1 is row 4 and depth 0 is row 5.
  m_view.m_depth = 1;
  Draw();
  // At depth 1: centre floor, left cells n = 2, 1, right cells n = 2, 1 (each floor then its
  // sprite), the centre sprite last. At depth 0 floors only: no sprite in the viewer's row.
  EXPECT_EQ(ContentCalls(),
            (std::vector<std::string>{"Tint 2,4", "Tint 0,4", "Cell 0,4", "Tint 1,4", "Cell 1,4",
                                      "Tint 4,4", "Cell 4,4", "Tint 3,4", "Cell 3,4", "Cell 2,4",
                                      "Tint 2,5", "Tint 0,5", "Tint 1,5", "Tint 4,5",
                                      "Tint 3,5"}));
  // WalkTestLay records the flag argument of DrawCell in the colour field.
  for (const WalkCall& c : m_canvas.Calls("Cell")) EXPECT_EQ(c.colour, 1u) << "flag 1";
}

TEST_F(WalkGeometry, WalledCorridorDrawsFaceFloorAndWallPerCell) {
  Walled(3, 5);
  Draw();
  std::vector<std::string> ops;
  for (const WalkCall& c : m_canvas.m_calls)
    if (c.op == "Rectangle" || c.op == "Polygon" || c.op == "Tint" || c.op == "Cell")
      ops.push_back(c.op);
  // One depth: the centre cell's face and floor, then the left cell's face and floor followed by
  // the corridor's left wall, then the same on the right. Each corridor wall comes after the side
  // cell behind it and so paints over it.
  const std::vector<std::string> depth = {"Rectangle", "Tint", "Rectangle", "Tint", "Polygon",
                                          "Rectangle", "Tint", "Polygon"};
  std::vector<std::string> expected;
  for (int f = 0; f < 4; ++f) expected.insert(expected.end(), depth.begin(), depth.end());
  EXPECT_EQ(ops, expected) << "closed cells show no sprites";
}

TEST_F(WalkGeometry, CellsBehindAClosedFrontAreStillDrawn) {
  // The viewer's own front is closed. Hiding what lies behind is left to the painting order, so
  // the floors of rows 3 to 1 and the sprites of rows 2 and 1 are still expected.
  Open(3, 5, {{1, 4, HeadingNorth, ThresholdWall}});
  Draw();
  const std::vector<std::string> calls = ContentCalls();
  for (const char* cell : {"Tint 1,1", "Tint 1,2", "Tint 1,3", "Cell 1,1", "Cell 1,2"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), cell), calls.end()) << cell;
  EXPECT_FALSE(HasCell(1, 3)) << "the wall is that cell's edge toward the viewer";
  const std::vector<RECT> rects = Rects();
  ASSERT_FALSE(rects.empty());
  EXPECT_TRUE(rects.back() == (RECT{75, 75, 525, 525})) << "the wall is painted last, over them";
}

struct DoorRow {
  const char* what;
  Edge door;
  std::vector<std::string> shapes;  // every Rectangle and Polygon, in order
};

TEST_F(WalkGeometry, DoorsDrawTheWallThenTheInsetDoor) {
  // Insets truncate. On the front face 15% of 450 is 67, so 75 becomes 142 and 525 becomes 458. On
  // the left wall, x moves 33 inward from both ends: 75 to 42 and -150 to -117. The bottom corners
  // follow the wall's slope, 525 + 33 = 558 and 750 - 33 = 717. The top ones drop by 15% of the
  // wall's height at that end: 75 + 67 = 142 and, with a near height of 900, -150 + 135 = -15.
  const std::vector<DoorRow> rows = {
      {"front door: 15% in from left, right and top, down to the bottom",
       {1, 4, HeadingNorth, ThresholdDoor},
       {"(75,75,525,525)", "(142,142,458,525)"}},
      {"left side door: run -225, 15% is -33; heights 450 and 225 give 67 and 33",
       {1, 4, HeadingWest, ThresholdDoor},
       {"(75,75)(75,525)(-150,750)(-150,-150)", "(42,142)(42,558)(-117,717)(-117,-15)"}},
      {"right side door, the mirror image",
       {1, 4, HeadingEast, ThresholdDoor},
       {"(525,75)(525,525)(750,750)(750,-150)", "(558,142)(558,558)(717,717)(717,-15)"}},
      {"door in a side cell's face, moved left by one face width",
       {0, 4, HeadingNorth, ThresholdDoor},
       {"(-375,75,75,525)", "(-308,142,8,525)"}},
  };
  for (const DoorRow& row : rows) {
    // A new floor for each row, so the door under test is its only closed edge and the list holds
    // just one wall shape and one door shape.
    Open(3, 5, {row.door});
    Draw();
    std::vector<std::string> shapes;
    for (const WalkCall& c : m_canvas.m_calls) {
      if (c.op == "Rectangle") shapes.push_back(Str(c.rect));
      if (c.op == "Polygon") shapes.push_back(Str(c.points));
    }
    EXPECT_EQ(shapes, row.shapes) << row.what;
  }
}

// An offset is divided by 10000, truncated, raised to the exponent with its sign kept, and
// multiplied by half the area, here 300. For -30000 the quotient is -3, which gives -9 * 300 =
// -2700 with exponent 2 and -3 * 300 = -900 with exponent 1.
struct ShiftRow {
  int offsetX, offsetY;
  int dx2, dy2;  // shift with exponent 2
  int dx1, dy1;  // with exponent 1
  const char* what;
};

TEST_F(WalkGeometry, VanishingOffsetsShiftByPowersOfTheirQuotient) {
  const std::vector<ShiftRow> rows = {
      {0, 0, 0, 0, 0, 0, "no offset"},
      {5000, 3000, 0, 0, 0, 0, "the game's offsets: quotient 0"},
      {9999, -9999, 0, 0, 0, 0, "largest that shifts nothing"},
      {-10000, 0, -300, 0, -300, 0, "-10000: every frame left by W / 2"},
      {0, 19999, 0, 300, 0, 300, "quotient 1 downward"},
      {20000, 0, 1200, 0, 600, 0, "quotient 2: 2^e halves"},
      {-20000, -30000, -1200, -2700, -600, -900, "both negative"},
  };
  for (const ShiftRow& row : rows) {
    Walled(3, 5);
    m_view.m_sideCells = 0;
    m_view.m_depth = 1;
    m_view.m_offsetX = row.offsetX;
    m_view.m_offsetY = row.offsetY;
    Draw();
    // Depth 1 draws F(1) shifted with exponent 2; depth 0 reuses depth 1's near frame, F(0)
    // shifted with exponent 2, and its own near frame is the eye frame shifted with exponent 1.
    const std::vector<RECT> rects = Rects();
    ASSERT_EQ(rects.size(), 2u) << row.what;
    RECT f1{188, 188, 412, 412}, f0{75, 75, 525, 525};
    for (RECT* r : {&f1, &f0}) {
      // The width and height of a frame stay as they are; only its place changes, and both frames
      // take the exponent 2 shift.
      r->left += row.dx2, r->right += row.dx2, r->top += row.dy2, r->bottom += row.dy2;
    }
    EXPECT_TRUE(rects[0] == f1) << row.what << ": " << Str(rects[0]);
    EXPECT_TRUE(rects[1] == f0) << row.what << ": " << Str(rects[1]);
    const std::vector<WalkCall> tints = m_canvas.Calls("Tint");
    ASSERT_EQ(tints.size(), 2u);
    // Points 2 and 3 are the near corners of the viewer's own floor. They lie on the eye frame,
    // the one frame here that moves with exponent 1.
    EXPECT_TRUE(tints[1].points[2] == (POINT{750 + row.dx1, 750 + row.dy1})) << row.what;
    EXPECT_TRUE(tints[1].points[3] == (POINT{-150 + row.dx1, 750 + row.dy1})) << row.what;
  }
}

struct SightRow {
  const char* what;
  std::vector<Edge> closed;
  int x, y;  // the side cell whose sprite is watched
  bool shown;
};

TEST_F(WalkGeometry, SideSpritesHideBehindClosedCorners) {
  // Viewer at (1, 4) looking north; left side cells are x = 0, right ones x = 2.
  const int W = ThresholdWall, D = ThresholdDoor;
  // Doors hide as walls do, hence the mix of W and D. The second rule 1 row watches (0, 2) and not
  // (0, 3), because its two walls are also the south edges of (0, 3) and (1, 3), and rule 3 would
  // hide (0, 3) as well. The rows marked "needs" close one edge of a pair and expect the sprite to
  // stay.
  const std::vector<SightRow> rows = {
      {"open floor", {}, 0, 3, true},
      {"rule 1: front and own left edge closed", {{1, 4, HeadingNorth, W}, {1, 4, HeadingWest, D}}, 0, 3, false},
      {"rule 1: front and the left neighbour's front closed",
       {{1, 4, HeadingNorth, W}, {0, 4, HeadingNorth, W}}, 0, 2, false},
      {"rule 1 needs the front closed", {{1, 4, HeadingWest, W}}, 0, 3, true},
      {"rule 1 needs a left corner too", {{1, 4, HeadingNorth, W}}, 0, 3, true},
      {"rule 1 on the right is about the right side only",
       {{1, 4, HeadingNorth, W}, {1, 4, HeadingWest, W}}, 2, 3, true},
      {"rule 1 mirrored", {{1, 4, HeadingNorth, W}, {1, 4, HeadingEast, W}}, 2, 3, false},
      {"rule 2: toward the centre and toward the viewer closed",
       {{0, 3, HeadingEast, W}, {0, 3, HeadingSouth, W}}, 0, 3, false},
      {"rule 2: toward the centre here and one cell nearer",
       {{0, 2, HeadingEast, W}, {0, 3, HeadingEast, D}}, 0, 2, false},
      {"rule 2 needs a second closed edge", {{0, 3, HeadingEast, W}}, 0, 3, true},
      {"rule 2 mirrored", {{2, 3, HeadingWest, W}, {2, 3, HeadingSouth, W}}, 2, 3, false},
      {"rule 3: toward the viewer here and in the neighbour toward the centre",
       {{0, 2, HeadingSouth, W}, {1, 2, HeadingSouth, W}}, 0, 2, false},
      {"rule 3 needs the neighbour's edge", {{0, 2, HeadingSouth, W}}, 0, 2, true},
      {"rule 3 mirrored", {{2, 2, HeadingSouth, D}, {1, 2, HeadingSouth, W}}, 2, 2, false},
  };
  for (const SightRow& row : rows) {
    Open(3, 5, row.closed);
    Draw();
    EXPECT_EQ(HasCell(row.x, row.y), row.shown) << row.what;
  }
}

TEST_F(WalkGeometry, CellWithoutContentIsSkipped) {
  Open(3, 5);
  for (auto [x, y] : {std::pair{1, 3}, std::pair{0, 2}}) {
    TRV_Block* block = m_floor->GetBlock(x, y);
    // The pointer is cleared right after the delete so that neither the view nor the floor reaches
    // the freed content.
    delete block->m_lay;
    block->m_lay = nullptr;
  }
  Draw();
  const std::vector<std::string> calls = ContentCalls();
  for (const char* gone : {"Tint 1,3", "Cell 1,3", "Tint 0,2", "Cell 0,2"})
    EXPECT_EQ(std::find(calls.begin(), calls.end(), gone), calls.end()) << gone;
  // Neighbours in the same rows must stay: a missing content drops its own cell and does not end
  // the row or the depth.
  for (const char* kept : {"Tint 1,2", "Cell 1,2", "Tint 0,3", "Cell 0,3"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), kept), calls.end()) << kept;
}

TEST_F(WalkGeometry, TinyAreasDrawWithoutEmptySprites) {
  const std::vector<std::pair<RECT, const char*>> areas = {
      {{0, 0, 0, 0}, "empty"},          {{0, 0, 1, 1}, "one pixel"},
      {{5, 5, 8, 7}, "3 x 2"},          {{0, 0, 3, 200}, "tall sliver"},
      {{0, 0, 200, 3}, "flat sliver"},  {{0, 0, 12, 12}, "far sprites of width 0"},
      {{10, 10, 4, 2}, "inside out"},
  };
  for (const auto& [area, what] : areas) {
    Open(5, 8);
    m_view.m_rect = area;
    // Row 7 - 6 = 1 is still on the floor of 8 rows. In the 12 x 12 area the eye frame is 18 wide
    // and halves to 9, 4, 2, 1 and 0, so the farthest depths have no width left for a sprite.
    m_view.m_depth = 6;
    m_view.m_sideCells = 2;
    Draw();
    for (const WalkCall& c : m_canvas.Calls("Cell"))
      EXPECT_TRUE(c.rect.right > c.rect.left && c.rect.bottom > c.rect.top)
          << what << ": sprite " << Str(c.rect);
    EXPECT_EQ(m_canvas.m_calls.back().op, "SelectClipRgn") << what;
  }
}

// Run under the sanitizers: coordinates out of all proportion wrap instead of overflowing.
TEST_F(WalkGeometry, ExtremeFieldsStayDefined) {
  // Each row drives a different sum out of range: the width INT_MAX - INT_MIN, the eye frame, the
  // growing frames, and the negation of INT_MIN, which has no int value. Signed overflow is
  // undefined in C++, which is what the sanitizers report.
  const struct {
    RECT area;
    int width, shrink, offset;
    const char* what;
  } rows[] = {
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 15000, 5000, 0, "area of the whole range"},
      {{0, 0, 600, 600}, INT_MAX, 5000, 0, "eye frame far past the range"},
      {{0, 0, 600, 600}, 15000, INT_MAX, 0, "frames growing each depth"},
      {{0, 0, 600, 600}, 15000, 5000, INT_MIN, "largest negative offset"},
  };
  for (const auto& row : rows) {
    Walled(3, 5);
    // One door ahead and one at the side take the inset arithmetic for both shapes through the
    // extreme values too.
    Close(1, 3, HeadingNorth, ThresholdDoor);
    Close(1, 4, HeadingWest, ThresholdDoor);
    m_view.m_rect = row.area;
    m_view.m_leftWidth = m_view.m_rightWidth = m_view.m_topWidth = m_view.m_bottomWidth = row.width;
    m_view.m_shrink = row.shrink;
    m_view.m_offsetX = m_view.m_offsetY = row.offset;
    Draw();
    // The coordinates themselves are not compared; the clean-up call in last place shows that the
    // drawing ran to its end.
    EXPECT_EQ(m_canvas.m_calls.back().op, "SelectClipRgn") << row.what;
  }
}

TEST_F(WalkGeometry, FloorlessViewOnlyFills) {
  Open(3, 5);
  m_view.m_field = nullptr;
  Draw();
  // The same seven calls as with a negative depth: three of set-up, the fill, three of clean-up.
  EXPECT_EQ(m_canvas.m_calls.size(), 7u);
  EXPECT_TRUE(m_canvas.Calls("Rectangle").empty());
}

struct SideCellRow {
  int x, y;
  const char* tint;    // the floor polygon
  const char* sprite;  // the sprite rectangle, empty for none
  const char* what;
};

// Open 5 x 6 floor, viewer at (2, 5) looking north, two side cells each way. With far frame R
// and near frame N of a depth (fw, nw their widths), side cell n has its face R moved by n·fw,
// its floor's near corners N moved by n·nw, and every sprite is its face scaled to
// (fw + nw) / 2, centre and aspect kept.
TEST_F(WalkGeometry, SideFloorsAndSpritesFollowTheNearAndFarWidths) {
  Open(5, 6);
  m_view.m_sideCells = 2;
  Draw();
  // Worked for depth 1, left n = 1: the face is R moved by -224, from -36 to 188, with its centre
  // at 76. The sprite width is (224 + 450) / 2 = 337, half of it 168, giving -92 to 244. The
  // floor's near corners are N moved by -450, from -375 to 75.
  const std::vector<SideCellRow> rows = {
      // Depth 1: R = (188,188,412,412), N = (75,75,525,525), fw 224, nw 450, sprites 337 wide.
      {2, 4, "(188,412)(412,412)(525,525)(75,525)", "(132,132,468,468)", "depth 1 centre"},
      {1, 4, "(-36,412)(188,412)(75,525)(-375,525)", "(-92,132,244,468)", "depth 1 left n = 1"},
      {0, 4, "(-260,412)(-36,412)(-375,525)(-825,525)", "(-316,132,20,468)", "depth 1 left n = 2"},
      {3, 4, "(412,412)(636,412)(975,525)(525,525)", "(356,132,692,468)", "depth 1 right n = 1"},
      {4, 4, "(636,412)(860,412)(1425,525)(975,525)", "(580,132,916,468)", "depth 1 right n = 2"},
      // Depth 2: R = (244,244,356,356), N = (188,188,412,412), fw 112, nw 224, sprites 168 wide.
      {2, 3, "(244,356)(356,356)(412,412)(188,412)", "(216,216,384,384)", "depth 2 centre"},
      {1, 3, "(132,356)(244,356)(188,412)(-36,412)", "(104,216,272,384)", "depth 2 left n = 1"},
      {0, 3, "(20,356)(132,356)(-36,412)(-260,412)", "(-8,216,160,384)", "depth 2 left n = 2"},
      {3, 3, "(356,356)(468,356)(636,412)(412,412)", "(328,216,496,384)", "depth 2 right n = 1"},
      {4, 3, "(468,356)(580,356)(860,412)(636,412)", "(440,216,608,384)", "depth 2 right n = 2"},
      // Depth 3: R = (272,272,328,328), N = (244,244,356,356), fw 56, nw 112, sprites 84 wide.
      {2, 2, "(272,328)(328,328)(356,356)(244,356)", "(258,258,342,342)", "depth 3 centre"},
      {1, 2, "(216,328)(272,328)(244,356)(132,356)", "(202,258,286,342)", "depth 3 left n = 1"},
      {4, 2, "(384,328)(440,328)(580,356)(468,356)", "(370,258,454,342)", "depth 3 right n = 2"},
      // Depth 0: N is the eye frame (-150,-150,750,750), nw 900; no sprites in the viewer's row.
      {1, 5, "(-375,525)(75,525)(-150,750)(-1050,750)", "", "depth 0 left n = 1"},
      {4, 5, "(975,525)(1425,525)(2550,750)(1650,750)", "", "depth 0 right n = 2"},
  };
  for (const SideCellRow& row : rows) {
    // Both strings stay empty when the cell has no such call, which is how the depth 0 rows check
    // that there is no sprite.
    std::string tint, sprite;
    for (const WalkCall& c : m_canvas.m_calls) {
      if (c.x != row.x || c.y != row.y) continue;
      if (c.op == "Tint") tint = Str(c.points);
      if (c.op == "Cell") sprite = Str(c.rect);
    }
    EXPECT_EQ(tint, row.tint) << row.what;
    EXPECT_EQ(sprite, row.sprite) << row.what;
  }
}

struct ScaleRow {
  RECT in;
  int width;
  RECT out;
  const char* what;
};

TEST(ScaleRectToWidth, KeepsTheCentreAndTheAspect) {
  // The new sides lie half a width either side of the centre, and the height follows from the
  // width actually reached. For (10,10,20,40) to 5 the centre is (15, 25) and half the width is 2,
  // so 4 is reached; the height is 4 * 30 / 10 = 12 and its half 6, giving 19 to 31. A rectangle
  // without width has no aspect to divide by and collapses to its centre.
  const std::vector<ScaleRow> rows = {
      {{0, 0, 100, 50}, 200, {-50, -25, 150, 75}, "doubled"},
      {{10, 10, 20, 40}, 5, {13, 19, 17, 31}, "odd width: half 2; height trunc(4 * 30 / 10)"},
      {{0, 0, 3, 1}, 10, {-4, -1, 6, 1}, "height trunc(10 / 3) = 3, halves of 1"},
      {{-11, -11, 0, 0}, 10, {-10, -10, 0, 0}, "centre -5: halves truncate toward zero"},
      {{300, -100, 900, 500}, 1200, {0, -400, 1200, 800}, "an eye frame widened"},
      {{0, 10, 100, 10}, 50, {25, 10, 75, 10}, "no height stays flat"},
      {{5, 5, 5, 20}, 10, {5, 12, 5, 12}, "no width: the empty rectangle at the centre"},
      {{7, 7, 7, 7}, 0, {7, 7, 7, 7}, "a point"},
  };
  for (const ScaleRow& row : rows) {
    RECT r = row.in;
    ScaleRectToWidth(&r, row.width);
    EXPECT_TRUE(r == row.out) << row.what << ": got " << Str(r);
  }
}

}  // namespace
