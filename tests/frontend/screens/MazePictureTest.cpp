// The maze screen of a created floor in every display mode, pixel for pixel against pictures
// kept under tests/fixtures/maze, made by the drawing code before its fast paths and caches.
// Each picture is painted twice, so that what a first paint leaves cached must draw alike;
// every heading is painted against the reference paint (the fast paths off) of its screen.
// GRAVELORN_WRITE_PICTURES=1 writes the pictures instead of comparing (only to remake them
// after an intended change of the screen).
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <cmath>
#include <string>

#include "MazeSceneSupport.h"
#include "tests/frontend/BackBufferTestSupport.h"

namespace {

struct PictureRow {
  int width, height, mode;
  const char* message;  // null: none
  const char* name;
};

const PictureRow kPictures[] = {
    {1024, 768, 0, nullptr, "mode0-1024"},
    {1024, 768, 1, nullptr, "mode1-1024"},
    {1024, 768, 2, nullptr, "mode2-1024"},
    {1024, 768, 3, nullptr, "mode3-1024"},
    {1024, 768, 4, nullptr, "mode4-1024"},
    {1024, 768, 3, "壁にぶつかった", "mode3-line-1024"},
    {1024, 768, 3, "宝箱を開けた。\n中には何も入っていなかった。長い説明の文章がこのように続いて、箱の幅では折り返されることになります。",
     "mode3-box-1024"},
    {1920, 1080, 2, nullptr, "mode2-1920"},
    {1920, 1080, 3, nullptr, "mode3-1920"},
    {1920, 1080, 4, nullptr, "mode4-1920"},
    {800, 1000, 3, nullptr, "mode3-portrait"},
};

class MazePictureTest : public BackBufferTest {
 protected:
  void PaintRow(const PictureRow& row) {
    CGameView& view = View();
    if (m_size != CSize(row.width, row.height)) {
      Resize(row.width, row.height);
      m_size = CSize(row.width, row.height);
    }
    view.m_data.m_displayMode = row.mode;
    view.m_shownHint = -1;
    view.m_message = row.message ? row.message : "";
    view.m_backDC->FillSolidRect(&m_rect, RGB(0, 0, 0));
    view.DrawMaze(m_rect);
  }
  // How many pixels differ and the box around them, or an empty text when the buffer
  // equals the picture.
  std::string Difference(const QImage& expected) {
    const QImage got = Image().convertToFormat(QImage::Format_RGB32);
    if (got.size() != expected.size()) return "size differs";
    int count = 0;
    QRect box;
    for (int y = 0; y < got.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
      for (int x = 0; x < got.width(); ++x) {
        if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
        ++count;
        box |= QRect(x, y, 1, 1);
      }
    }
    if (!count) return "";
    return std::to_string(count) + " pixels differ in x " + std::to_string(box.left()) + ".." +
           std::to_string(box.right()) + ", y " + std::to_string(box.top()) + ".." + std::to_string(box.bottom());
  }
  CSize m_size;
};

TEST_F(MazePictureTest, EveryModeDrawsTheSamePixelsAsBefore) {
  ASSERT_TRUE(PutInCreatedMaze(View()));
  const bool write = std::getenv("GRAVELORN_WRITE_PICTURES") != nullptr;
  for (const PictureRow& row : kPictures) {
    const std::string file = std::string(GRAVELORN_FIXTURES) + "/maze/" + row.name + ".png";
    PaintRow(row);
    if (write) {
      ASSERT_TRUE(Image().save(QString::fromStdString(file), "PNG")) << file;
      continue;
    }
    QImage expected(QString::fromStdString(file));
    ASSERT_FALSE(expected.isNull()) << file;
    expected = expected.convertToFormat(QImage::Format_RGB32);
    for (const char* pass : {"first paint", "second paint"}) {
      if (std::string(pass) == "second paint") PaintRow(row);
      const std::string difference = Difference(expected);
      EXPECT_EQ(difference, "") << row.name << ", " << pass;
      if (!difference.empty()) SaveShot(std::string("maze-") + row.name + "-got.png");
    }
  }
}

// Puts a sprite on each plain cell within reach of the player, cycling through the kinds
// that have one, so that side sprites stand in every visible cell and overlap each other
// and the edges of the views at every heading.
void FillWithSprites(CGameView& view) {
  const TRV_GridPos& player = view.m_data.m_position.m_gridPos;
  int next = 0;
  for (int y = 0; y < view.m_floor->GetHeight(); ++y) {
    for (int x = 0; x < view.m_floor->GetWidth(); ++x) {
      auto* cell = static_cast<TRV_DLay*>(view.m_floor->GetBlock(x, y)->m_lay);
      if (std::abs(x - player.m_x) + std::abs(y - player.m_y) > 6 || cell->GetCellKind() != 0) continue;
      cell->SetCellKind(5 + next++ % 7);
    }
  }
}

// Every heading in every display mode at each size above (and at 21:9 and 4K), in the scene of the
// pictures and in one full of sprites: the whole screen painted with the fast paths and kept
// copies over another screen's leftovers, first and again, against the reference paint of the
// maze screen on black.
TEST_F(MazePictureTest, EveryHeadingDrawsAsTheReferencePaint) {
  const CSize sizes[] = {{1024, 768}, {1920, 1080}, {2560, 1080}, {800, 1000}, {3840, 2160}};
  const TRV_Heading headings[] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};
  CGameView& view = View();
  ASSERT_TRUE(PutInCreatedMaze(view));
  for (const char* scene : {"picture scene", "sprites everywhere"}) {
    if (std::string(scene) == "sprites everywhere") FillWithSprites(view);
    for (const CSize size : sizes) {
      for (int mode = 0; mode <= 4; ++mode) {
        for (const TRV_Heading heading : headings) {
          view.m_data.m_position.m_gridPos.m_heading = heading;
          const PictureRow row{static_cast<int>(size.cx), static_cast<int>(size.cy), mode, nullptr, ""};
          const std::string name = "mode" + std::to_string(mode) + "-" + std::to_string(size.cx) + "x" +
                                   std::to_string(size.cy) + "-heading" + std::to_string(heading);
          view.m_backDC->SetFastPaths(false);
          PaintRow(row);
          const QImage expected = Image().copy();
          view.m_backDC->SetFastPaths(true);
          for (const char* pass : {"first paint", "second paint"}) {
            // The whole screen as the view paints it, over what another screen left.
            view.m_backDC->FillSolidRect(&m_rect, RGB(9, 99, 199));
            view.DrawScreen(m_rect);
            const std::string difference = Difference(expected);
            EXPECT_EQ(difference, "") << scene << ", " << name << ", " << pass;
            if (!difference.empty()) SaveShot("maze-" + name + "-got.png");
          }
        }
      }
    }
  }
}

// The map stays on the back buffer from paint to paint and is copied again only once
// something has drawn over it: paints one after another with nothing between them, then
// under a message box that covers part of the map, and after the box has gone, each against
// the reference paint of the same screen.
TEST_F(MazePictureTest, TheMapKeptFromPaintToPaintDrawsAsTheReferencePaint) {
  const char* box = "宝箱を開けた。\n中には何も入っていなかった。長い説明の文章がこのように続いて、箱の幅では折り返されることになります。";
  const CSize sizes[] = {{1024, 768}, {1920, 1080}, {2560, 1080}};
  CGameView& view = View();
  ASSERT_TRUE(PutInCreatedMaze(view));
  for (const CSize size : sizes) {
    for (int mode = 0; mode <= 4; ++mode) {
      QImage reference[2];  // without and with the box
      for (int withBox = 0; withBox < 2; ++withBox) {
        const PictureRow row{static_cast<int>(size.cx), static_cast<int>(size.cy), mode, withBox ? box : nullptr, ""};
        view.m_backDC->SetFastPaths(false);
        PaintRow(row);
        reference[withBox] = Image().copy();
      }
      view.m_backDC->SetFastPaths(true);
      const struct {
        const char* what;
        bool withBox;
      } steps[] = {{"first paint", false}, {"second paint", false}, {"third paint", false},
                   {"under the box", true}, {"after the box", false}, {"again", false}};
      for (const auto& step : steps) {
        view.m_message = step.withBox ? box : "";
        view.DrawScreen(m_rect);
        const std::string difference = Difference(reference[step.withBox]);
        const std::string name = "mode" + std::to_string(mode) + "-" + std::to_string(size.cx);
        EXPECT_EQ(difference, "") << name << ", " << step.what;
        if (!difference.empty()) SaveShot("maze-kept-" + name + "-got.png");
      }
    }
  }
}

}  // namespace
