// The full-screen passes shared out in row bands among threads: every row is worked exactly
// once, and fills, hatches and copies of a 4K-sized surface leave the pixels of the same
// operations done strip by strip under clips too small to be banded (no QPainter, whose own
// worker threads ThreadSanitizer cannot follow). Also run under ThreadSanitizer (ctest
// --preset tsan).
#include <QImage>
#include <vector>

#include "GdiTestSupport.h"
#include "platform/gdi/Bands.h"

namespace {

TEST(BandsTest, EveryRowIsWorkedOnceWhateverTheSize) {
  for (const int rows : {1, 63, 64, 100, 2160, 4001}) {
    for (const qint64 pixels : {qint64{1000}, kBandedPixels, 4 * kBandedPixels}) {
      std::vector<int> hits(rows, 0);
      ForEachBand(rows, pixels, [&](int from, int to) {
        for (int y = from; y < to; ++y) ++hits[y];
      });
      for (int y = 0; y < rows; ++y) ASSERT_EQ(hits[y], 1) << rows << " rows, " << pixels << " pixels, row " << y;
    }
  }
}

TEST(BandsTest, BandedPassesDrawAsStripsDrawnAlone) {
  EnsureGuiApp();
  const int w = 3840, h = 2160;
  QImage noise(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) noise.setPixel(x, y, qRgb(x * 7 + y, x ^ y, y * 3));
  CBitmap sourceBitmap;
  ASSERT_TRUE(sourceBitmap.CreateFromImage(noise));
  CDC source;
  ASSERT_TRUE(source.CreateCompatibleDC(nullptr));
  source.SelectObject(&sourceBitmap);
  CDC dc[2];
  CBitmap bitmap[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(dc[k].CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap[k].CreateCompatibleBitmap(&dc[k], w, h));
    dc[k].SelectObject(&bitmap[k]);
  }
  CBrush hatch(HS_BDIAGONAL, RGB(200, 10, 30));
  CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
  const int strip = 400;
  ASSERT_LT(qint64{w} * strip, kBandedPixels);
  for (int k = 0; k < 2; ++k) {
    CDC& d = dc[k];
    for (int top = 0; top < h; top += k ? strip : h) {
      d.SelectClipRgn(nullptr);
      if (k) d.IntersectClipRect(0, top, w, top + strip);
      d.SetBkMode(OPAQUE);
      d.FillSolidRect(0, 0, w, h, RGB(40, 50, 60));
      d.BitBlt(-5, 3, w, h - 3, &source, 0, 0, SRCCOPY);
      d.BitBlt(10, 0, w - 20, h, &source, 7, 0, SRCAND);
      d.SelectObject(&pen);
      d.SelectObject(&hatch);
      d.SetBkColor(RGB(9, 9, 9));
      d.Rectangle(-1, 1, w - 3, h + 4);
      d.SetBkMode(TRANSPARENT);
      d.FillRect(CRect(3, 0, w, h - 1), &hatch);
    }
  }
  EXPECT_TRUE(*bitmap[0].Image() == *bitmap[1].Image());
}

}  // namespace
