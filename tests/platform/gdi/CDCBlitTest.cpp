// BitBlt and StretchBlt: copies, nearest-neighbour stretching and the masked-sprite pair.
#include "GdiTestSupport.h"

namespace {

// Checks block copies by reading single pixels and counting colours on a small memory surface. The
// tests build a 4 x 4 picture and its mask, select one of them into a second DC and copy from
// there to the fixture's DC. What matters is which destination pixels change: under a mask, beyond
// a clip, when source and destination overlap, and when a call is refused.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPicture = RGB(200, 30, 60);

class CDCBlitTest : public MemoryDcTest {
 protected:
  // A 4 x 4 sprite: the picture fills the left half on white; its mask is white there.
  void MakeSprite() {
    QImage image(4, 4, QImage::Format_RGB32);
    QImage mask(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        const bool picture = x < 2;
        image.setPixel(x, y, picture ? qRgb(200, 30, 60) : qRgb(255, 255, 255));
        mask.setPixel(x, y, picture ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
      }
    ASSERT_TRUE(m_image.CreateFromImage(image));
    ASSERT_TRUE(m_mask.CreateFromImage(mask));
    m_source.CreateCompatibleDC(&m_dc);
  }
  CBitmap m_image, m_mask;
  // Declared after the bitmaps and so destroyed before them, which matters because several tests
  // leave one of them selected.
  CDC m_source;
};

TEST_F(CDCBlitTest, MaskedSpriteKeepsDestinationWhereMaskIsBlack) {
  MakeSprite();
  // Destination: two stripes so "kept" is visible against both.
  RECT top{0, 0, 40, 15}, bottom{0, 15, 40, 30};
  m_dc.FillSolidRect(&top, RGB(0, 90, 0));
  m_dc.FillSolidRect(&bottom, RGB(40, 40, 140));

  CBitmap* old = m_source.SelectObject(&m_mask);
  // OR with the mask turns the destination white where the picture will go and leaves it alone
  // where the mask is black. The AND below then gives white & picture = picture, and destination &
  // white = destination. The order counts, since the AND needs that white ground.
  ASSERT_TRUE(m_dc.StretchBlt(8, 6, 20, 20, &m_source, 0, 0, 4, 4, SRCPAINT));
  m_source.SelectObject(&m_image);
  ASSERT_TRUE(m_dc.StretchBlt(8, 6, 20, 20, &m_source, 0, 0, 4, 4, SRCAND));
  m_source.SelectObject(old);

  struct Probe {
    int x, y;
    COLORREF want;
    const char* why;
  } probes[] = {
      {8, 6, kPicture, "picture at the stretched sprite's corner"},
      {17, 25, kPicture, "picture reaches x 8 + 10 - 1, y 6 + 20 - 1"},
      {18, 10, RGB(0, 90, 0), "mask black: destination kept (top stripe)"},
      {27, 20, RGB(40, 40, 140), "mask black: destination kept (bottom stripe)"},
      {28, 10, RGB(0, 90, 0), "right of the sprite untouched"},
      {12, 26, RGB(40, 40, 140), "below the sprite untouched"},
  };
  for (const Probe& p : probes) EXPECT_EQ(Hex(At(p.x, p.y)), Hex(p.want)) << p.why;
}

TEST_F(CDCBlitTest, BitBltCopiesAndStretchBltScalesByNearestNeighbour) {
  MakeSprite();
  m_source.SelectObject(&m_image);
  ASSERT_TRUE(m_dc.BitBlt(1, 1, 4, 4, &m_source, 0, 0, SRCCOPY));
  EXPECT_EQ(At(1, 1), kPicture);
  EXPECT_EQ(At(4, 4), kWhite);
  EXPECT_EQ(At(5, 5), m_background);

  ASSERT_TRUE(m_dc.StretchBlt(10, 0, 12, 3, &m_source, 0, 0, 4, 4, SRCCOPY));
  // Four columns become twelve, so each is three wide: the two picture columns cover 6 pixels in
  // each of 3 rows.
  EXPECT_EQ(Count(kPicture, 10, 0, 22, 3), 6 * 3) << "half the stretched width is picture";
  EXPECT_EQ(Count(kWhite, 10, 0, 22, 3), 6 * 3);
  for (int x = 10; x < 22; ++x)
    EXPECT_TRUE(At(x, 1) == kPicture || At(x, 1) == kWhite) << "no blended colours at " << x;
}

TEST_F(CDCBlitTest, CopyFromItsOwnSurface) {
  RECT r{0, 0, 5, 5};
  m_dc.FillSolidRect(&r, kPicture);
  ASSERT_TRUE(m_dc.BitBlt(3, 3, 5, 5, &m_dc, 0, 0, SRCCOPY));
  EXPECT_EQ(At(7, 7), kPicture);
  // The copy covers 3 to 7 and the original 0 to 4 in both directions; they share a 2 x 2 corner,
  // counted once.
  EXPECT_EQ(Count(kPicture, 0, 0, 40, 30), 25 + 25 - 4);
}

TEST_F(CDCBlitTest, ClipAppliesToBlits) {
  MakeSprite();
  m_source.SelectObject(&m_mask);
  m_dc.IntersectClipRect(0, 0, 2, 40);
  // Doubled in size, the white half of the mask would reach x 3; the clip ends it after x 1.
  m_dc.StretchBlt(0, 0, 8, 8, &m_source, 0, 0, 4, 4, SRCCOPY);
  EXPECT_EQ(At(1, 1), kWhite);
  EXPECT_EQ(Count(kWhite, 2, 0, 40, 30), 0);
}

TEST_F(CDCBlitTest, UnknownRasterOperationFails) {
  MakeSprite();
  m_source.SelectObject(&m_mask);
  // Source and sizes are good here, so the operation code alone makes the call fail. The next call
  // has a known code and fails for its null source.
  EXPECT_FALSE(m_dc.BitBlt(0, 0, 4, 4, &m_source, 0, 0, 0x00660046));
  EXPECT_FALSE(m_dc.BitBlt(0, 0, 4, 4, nullptr, 0, 0, SRCCOPY));
}

TEST_F(CDCBlitTest, BitmapOnWindowSurfaceCannotBeSelected) {
  CDC window;
  auto surface = std::make_shared<BitmapData>();
  surface->image = QImage(8, 8, QImage::Format_RGB32);
  window.AttachSurface(surface);
  MakeSprite();
  EXPECT_EQ(window.SelectObject(&m_image), nullptr);
  m_source.SelectObject(&m_image);
  // The refused selection must leave the attached surface in place: this copy still has to arrive
  // in its image.
  window.BitBlt(0, 0, 8, 8, &m_source, 0, 0, SRCCOPY);
  EXPECT_EQ(FromQRgb(surface->image.pixel(0, 0)), kPicture);
}

}  // namespace
