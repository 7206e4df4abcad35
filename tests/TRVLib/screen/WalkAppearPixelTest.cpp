// The corridor view on a real back buffer: pixel probes of walls, outlines, background, floor
// tint and clipping, and a strip of rendered scenes saved as walk_views.png in the build folder.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gdi/GdiTestSupport.h"
#include "tests/TRVLib/screen/WalkTestSupport.h"
#include "TRVLib/screen/TRV_WalkAppear.h"

namespace {

// Scenes of 7 x 6 cells, seen from (3, 5) looking north.
const std::vector<std::string> kStraight = {
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
};
// The corridor runs two cells ahead to (3, 3), where the front and the right are closed, and turns
// left through (2, 3) to the sprite in (1, 3).
const std::vector<std::string> kTurn = {
    "+--+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+",
    "|   *       |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
};
// The door is the north edge of (3, 4), one cell ahead of the viewer, with the open corridor going
// on behind it.
const std::vector<std::string> kDoorAhead = {
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+DD+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
};
// The door is the west edge of (4, 4), so it stands in the corridor's right wall one cell ahead.
const std::vector<std::string> kSideDoor = {
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  D  |  |  |",
    "+--+--+--+  +--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+  +--+--+--+",
};
// An open room of columns 1 to 5 and rows 2 to 5, the viewer in its bottom row. One sprite is
// straight ahead in (3, 3), the others against the far wall in (2, 2) and (5, 2).
const std::vector<std::string> kRoom = {
    "+--+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+",
    "|  |  |  |  |  |  |  |",
    "+--+--+--+--+--+--+--+",
    "|  |   *        * |  |",
    "+--+  +  +  +  +  +--+",
    "|  |      *       |  |",
    "+--+  +  +  +  +  +--+",
    "|  |              |  |",
    "+--+  +  +  +  +  +--+",
    "|  |              |  |",
    "+--+--+--+--+--+--+--+",
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kTint = kWalkTint;
const COLORREF kSprite = kWalkSprite;

// Paints through a real device context. A test calls MakeSurface before Draw, and reads pixels
// back with At and Count.
class WalkPixels : public MemoryDcTest {
 protected:
  void Draw(const std::vector<std::string>& map, RECT area, int sideCells = 1) {
    m_floor = MakeWalkFloor(map);
    // A new view for each picture, so whatever is not set below has its default and nothing
    // carries over from the scene before.
    TRV_WalkAppear view;
    view.m_field = m_floor.get();
    view.m_pos.Set(3, 5, HeadingNorth);
    view.m_rect = area;
    view.m_sideCells = sideCells;
    view.m_offsetX = m_offsetX;
    view.m_offsetY = m_offsetY;
    view.Draw(&m_dc, 0);
  }

  int m_offsetX = 0, m_offsetY = 0;
  std::unique_ptr<TRV_FieldFloor> m_floor;
};

TEST_F(WalkPixels, CorridorShowsWhiteWallsBlackOutlinesAndTintedFloor) {
  MakeSurface(600, 600, RGB(90, 90, 90));
  Draw(kStraight, RECT{0, 0, 600, 600});
  // The probes follow from the frames of a 600 x 600 area: the nearest left wall covers x up to
  // 75, the viewer's floor starts at y = 525, and y = 400 falls on the depth 2 floor between 356
  // and 412. The point (300, 290) lies inside F(3), which is open, so the background shows.
  const struct {
    int x, y;
    COLORREF colour;
    const char* what;
  } probes[] = {
      {30, 300, kWhite, "left corridor wall of the viewer's cell"},
      {570, 300, kWhite, "right corridor wall"},
      {75, 300, kBlack, "outline where the nearest walls meet the next ones"},
      {300, 290, kBlack, "background beyond the farthest cell"},
      {300, 560, kTint, "the viewer's own floor"},
      {300, 400, kTint, "a farther floor"},
  };
  for (const auto& p : probes)
    EXPECT_EQ(Hex(At(p.x, p.y)), Hex(p.colour)) << p.what << " at " << p.x << "," << p.y;
  // Drawn without smoothing: every pixel is one of the colours drawn, so faces meet seamlessly.
  const std::set<COLORREF> palette = {kWhite, kBlack, kTint, kSprite};
  int stray = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 600; ++x) stray += palette.count(At(x, y)) == 0;
  // The grey the surface was filled with is not in the palette either, so a pixel left unpainted
  // counts as stray too.
  EXPECT_EQ(stray, 0);
}

// The view paints every pixel of its area, whatever was there before: the background it
// leaves out under walls must be painted by them.
TEST_F(WalkPixels, EveryPixelIsTheSameOverAnyLeftovers) {
  const struct {
    const std::vector<std::string>* map;
    int sideCells;
  } scenes[] = {{&kStraight, 1}, {&kTurn, 1}, {&kDoorAhead, 1}, {&kSideDoor, 2}, {&kRoom, 1}, {&kStraight, 0}};
  const RECT areas[] = {{0, 0, 600, 600}, {0, 0, 640, 360}, {13, 7, 213, 407}};
  for (const auto& scene : scenes) {
    for (const RECT& area : areas) {
      std::vector<COLORREF> pictures[2];
      // The same scene is drawn over two different fills. A pixel the view misses keeps its fill
      // and makes the pictures differ; black alone could pass for the background.
      const COLORREF leftovers[2] = {kBlack, RGB(90, 91, 92)};
      for (int k = 0; k < 2; ++k) {
        MakeSurface(660, 620, leftovers[k]);
        Draw(*scene.map, area, scene.sideCells);
        for (int y = area.top; y < area.bottom; ++y)
          for (int x = area.left; x < area.right; ++x) pictures[k].push_back(At(x, y));
      }
      EXPECT_TRUE(pictures[0] == pictures[1]) << "scene " << (&scene - scenes) << " area " << area.right;
    }
  }
}

// The face is 224 wide and 15% of that is 33, so the door runs from 188 + 33 = 221 to 412 - 33 =
// 379 and starts at y = 221. The probes at 200 and 205 fall in the strip of wall between the two
// outlines.
TEST_F(WalkPixels, DoorAheadIsAWhiteInsetOutlinedInBlack) {
  MakeSurface(600, 600, RGB(90, 90, 90));
  Draw(kDoorAhead, RECT{0, 0, 600, 600});
  // The door is the front edge one cell ahead: the wall F(1) = (188,188)-(412,412) and the
  // door (221,221)-(379,412).
  EXPECT_EQ(Hex(At(188, 300)), Hex(kBlack)) << "wall outline";
  EXPECT_EQ(Hex(At(200, 300)), Hex(kWhite)) << "wall beside the door";
  EXPECT_EQ(Hex(At(221, 300)), Hex(kBlack)) << "door outline";
  EXPECT_EQ(Hex(At(300, 300)), Hex(kWhite)) << "door";
  EXPECT_EQ(Hex(At(300, 221)), Hex(kBlack)) << "door top";
  EXPECT_EQ(Hex(At(300, 205)), Hex(kWhite)) << "wall above the door";
}

TEST_F(WalkPixels, DrawsInsideItsRectangleAndRemovesAllClippingAfter) {
  const COLORREF grey = RGB(90, 90, 90);
  MakeSurface(700, 700, grey);
  // The view's own IntersectClipRect narrows this clip further, so drawing is confined to x from
  // 50 to 400. The view ends by selecting a null region, which drops both clips; a caller that
  // needs its own must set it again.
  m_dc.IntersectClipRect(0, 0, 400, 700);
  Draw(kStraight, RECT{50, 50, 650, 650});
  EXPECT_EQ(Hex(At(40, 350)), Hex(grey)) << "the nearest wall runs past the area, clipped";
  EXPECT_EQ(Hex(At(60, 350)), Hex(kWhite));
  EXPECT_EQ(Hex(At(620, 350)), Hex(grey)) << "the caller's clip applied while drawing";
  RECT box;
  m_dc.GetClipBox(&box);
  EXPECT_EQ(box.right, 700) << "not the caller's clip restored, none at all";
  EXPECT_EQ(box.left, 0);
}

TEST_F(WalkPixels, TinyAreasDrawOnARealBuffer) {
  MakeSurface(40, 40, RGB(90, 90, 90));
  // All areas are drawn on one surface without clearing, the last one with its right and bottom
  // before its left and top. The corner pixel (39, 39) lies in none of them.
  for (RECT area : {RECT{0, 0, 0, 0}, RECT{3, 3, 4, 4}, RECT{0, 0, 12, 12}, RECT{0, 0, 40, 2},
                    RECT{30, 30, 10, 10}}) {
    Draw(kRoom, area, 3);
  }
  EXPECT_EQ(Hex(At(39, 39)), Hex(RGB(90, 90, 90))) << "nothing drawn outside the areas";
  EXPECT_GT(Count(kBlack, 0, 0, 12, 12), 0) << "the 12 x 12 view shows its outlines";
}

TEST_F(WalkPixels, StripOfScenesForAPerson) {
  struct Scene {
    const std::vector<std::string>* map;
    int sideCells;
    bool walled;  // corridor walls fill much of the view
  };
  const std::vector<Scene> scenes = {{&kStraight, 1, true}, {&kTurn, 1, true}, {&kDoorAhead, 1, true},
                                     {&kSideDoor, 1, true}, {&kRoom, 2, false}};
  const int w = 320, h = 240, gap = 8;
  // Five scenes of 320 with gaps of 8 make 8 + 5 * 328 = 1648 pixels, and scene i starts at 8 +
  // 328 * i.
  const int width = gap + static_cast<int>(scenes.size()) * (w + gap);
  MakeSurface(width, h + 2 * gap, RGB(60, 60, 70));
  // Both offsets are below 10000, so their quotient is 0 and the scenes stay centred.
  m_offsetX = 5000;
  m_offsetY = 3000;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const int left = gap + static_cast<int>(i) * (w + gap);
    Draw(*scenes[i].map, RECT{left, gap, left + w, gap + h}, scenes[i].sideCells);
    // Two pixels above the bottom edge, in the middle, is the viewer's own floor in every scene:
    // with a height of 240 that floor starts at y = 210 within the area.
    EXPECT_EQ(Hex(At(left + w / 2, gap + h - 2)), Hex(kTint)) << "floor of scene " << i;
    if (scenes[i].walled) {
      EXPECT_GT(Count(kWhite, left, gap, left + w, gap + h), w * h / 4) << "walls of scene " << i;
    }
  }
  // The room is scene 4, the last, so the count runs from its left edge to the end of the strip.
  EXPECT_GT(Count(kSprite, gap + 4 * (w + gap), gap, width, gap + h), 0) << "sprites in the room";
  const std::string path = std::string(GRAVELORN_BINARY_DIR) + "/walk_views.png";
  ASSERT_TRUE(m_dc.Surface()->save(QString::fromStdString(path), "PNG")) << path;
  // Reading the file back shows that it decodes as an image, beyond save having reported success.
  EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}

}  // namespace
