// Watching a rectangle of a bitmap for writes: a device context answers that the rectangle is
// unwritten only while its pixels are as they were when it was marked, whatever drew beside
// it, on either drawing path, through another device context or straight into the image.
#include <QImage>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "GdiTestSupport.h"

namespace {

constexpr int kWidth = 90, kHeight = 60;

class PixelWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    m_random.seed(20270105);
    ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&m_dc, kWidth, kHeight));
    m_dc.SelectObject(&m_bitmap);
    QImage source(30, 20, QImage::Format_RGB32), mask(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        source.setPixel(x, y, 0xFF000000u | (m_random() & 0xFFFFFFu));
        mask.setPixel(x, y, m_random() & 1 ? 0xFFFFFFFFu : 0xFF000000u);
      }
    ASSERT_TRUE(m_sourceBitmap.CreateFromImage(source));
    ASSERT_TRUE(m_maskBitmap.CreateFromImage(mask));
    ASSERT_TRUE(m_source.CreateCompatibleDC(nullptr));
    m_source.SelectObject(&m_sourceBitmap);
    ASSERT_TRUE(m_memory.CreateCompatibleDC(nullptr));
    m_font.CreatePointFont(120, "ＭＳ ゴシック", &m_dc);
    m_dc.SelectObject(&m_font);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
  int Coord(int limit) { return std::uniform_int_distribution<int>(-10, limit + 10)(m_random); }

  // One drawing of each kind the device context has, over box (the text at its corner).
  void Draw(CDC& dc, int kind, const RECT& box, COLORREF colour) {
    CPen thin(PS_SOLID, 1, colour), wide(PS_SOLID, 3, colour);
    CBrush solid(colour), hatch(HS_DIAGCROSS, colour);
    CPen* oldPen = dc.SelectObject(kind % 2 ? &wide : &thin);
    CBrush* oldBrush = dc.SelectObject(kind % 3 ? &solid : &hatch);
    const POINT corners[4] = {{box.left, box.top}, {box.right, box.top + 3}, {box.right - 2, box.bottom}, {box.left + 1, box.bottom - 4}};
    switch (kind % 11) {
      case 0: dc.FillSolidRect(&box, colour); break;
      case 1: dc.FillRect(&box, &hatch); break;
      case 2: dc.Rectangle(&box); break;
      case 3: dc.Ellipse(&box); break;
      case 4: dc.Polygon(corners, 4); break;
      case 5:
        dc.MoveTo(box.left, box.top);
        dc.LineTo(box.right, box.bottom);
        break;
      case 6: dc.BitBlt(box.left, box.top, box.right - box.left, box.bottom - box.top, &m_source, 2, 3, SRCCOPY); break;
      case 7:
        dc.StretchBlt(box.left, box.top, box.right - box.left, box.bottom - box.top, &m_source, 0, 0, 30, 20, SRCPAINT);
        break;
      case 8:
        dc.StretchMasked(box.left, box.top, box.right - box.left, box.bottom - box.top, &m_memory, &m_maskBitmap,
                         &m_sourceBitmap);
        break;
      case 9: {
        RECT r = box;
        dc.SetTextColor(colour);
        dc.DrawText("地下1階", &r, DT_SINGLELINE);
        break;
      }
      default: {
        RECT r = box;
        dc.SetTextColor(colour);
        dc.DrawText("埋蔵品", &r, DT_SINGLELINE | DT_NOCLIP);
        break;
      }
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }

  QImage Pixels() { return m_bitmap.Image()->copy(); }

  void FillThroughAnotherContext(int x, int y) {
    CDC other;
    other.CreateCompatibleDC(nullptr);
    other.SelectObject(&m_bitmap);
    other.FillSolidRect(x, y, 5, 5, RGB(1, 2, 3));
  }

  std::mt19937 m_random;
  CDC m_dc, m_source, m_memory;
  CBitmap m_bitmap, m_sourceBitmap, m_maskBitmap;
  CFont m_font;
};

// Random drawings of every kind, under random clips, on both paths (text three times, so
// that its kept ink is drawn too): whenever the answer is "unwritten", the pixels must be
// the marked ones.
TEST_F(PixelWatchTest, UnwrittenOnlyWhileTheRectangleHoldsWhatWasMarked) {
  int unwritten = 0, written = 0;
  for (int i = 0; i < 1500; ++i) {
    m_dc.SetFastPaths(i % 4 != 3);
    m_dc.SelectClipRgn(nullptr);
    if (Pick(3) == 0) m_dc.IntersectClipRect(Coord(kWidth) / 2, Coord(kHeight) / 2, kWidth - Pick(20), kHeight - Pick(20));
    const int l = Pick(kWidth - 10), t = Pick(kHeight - 10);
    const RECT watched{l, t, l + 1 + Pick(kWidth - l), t + 1 + Pick(kHeight - t)};
    m_dc.WatchPixels(&watched);
    const QImage before = Pixels();
    const int left = Coord(kWidth), top = Coord(kHeight);
    const RECT box{left, top, left + Pick(40), top + Pick(30)};
    Draw(m_dc, Pick(33), box, m_random() & 0xFFFFFF);
    const QImage after = Pixels();
    const QRect area(watched.left, watched.top, watched.right - watched.left, watched.bottom - watched.top);
    if (m_dc.PixelsUnwritten(&watched)) {
      ++unwritten;
      ASSERT_TRUE(before.copy(area) == after.copy(area)) << "case " << i;
    } else {
      ++written;
    }
  }
  EXPECT_GT(unwritten, 200);  // the answer is not simply always "written"
  EXPECT_GT(written, 200);
}

// Each kind of drawing beside the rectangle leaves it unwritten, and over it does not.
TEST_F(PixelWatchTest, EachKindOfDrawingCountsOnlyWhereItCanReach) {
  const RECT watched{70, 10, 88, 40};
  for (const bool fast : {true, false}) {
    m_dc.SetFastPaths(fast);
    for (int kind = 0; kind < 22; ++kind) {
      m_dc.WatchPixels(&watched);
      Draw(m_dc, kind, RECT{0, 12, 20, 30}, RGB(200, 10, 10));  // a text line reaches x = 48
      EXPECT_TRUE(m_dc.PixelsUnwritten(&watched)) << "kind " << kind << " beside, fast " << fast;
      Draw(m_dc, kind, RECT{62, 15, 85, 35}, RGB(10, 200, 10));
      EXPECT_FALSE(m_dc.PixelsUnwritten(&watched)) << "kind " << kind << " over, fast " << fast;
    }
  }
}

// Writes the device context does not make itself, or makes through another one.
TEST_F(PixelWatchTest, WritesOutsideThisContextCountToo) {
  const RECT watched{50, 10, 80, 40};
  struct Case {
    const char* what;
    std::function<void()> write;
    bool unwritten;
  } cases[] = {
      {"nothing", [] {}, true},
      {"straight into the image, far from it", [this] { m_bitmap.Image()->bits()[0] ^= 1; }, false},
      {"another context beside it", [this] { FillThroughAnotherContext(0, 0); }, true},
      {"another context over it", [this] { FillThroughAnotherContext(60, 20); }, false},
      {"the bitmap made again", [this] { m_bitmap.CreateCompatibleBitmap(&m_dc, kWidth, kHeight); }, false},
  };
  for (const Case& c : cases) {
    m_dc.SelectObject(&m_bitmap);
    m_dc.WatchPixels(&watched);
    c.write();
    m_dc.SelectObject(&m_bitmap);
    EXPECT_EQ(m_dc.PixelsUnwritten(&watched), c.unwritten ? TRUE : FALSE) << c.what;
  }
  m_dc.WatchPixels(&watched);
  const RECT smaller{51, 10, 80, 40};
  EXPECT_FALSE(m_dc.PixelsUnwritten(&smaller)) << "only the marked rectangle is watched";
  m_dc.WatchPixels(nullptr);
  EXPECT_FALSE(m_dc.PixelsUnwritten(&watched)) << "watching stopped";
}

}  // namespace
