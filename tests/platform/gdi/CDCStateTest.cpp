// Device-context defaults, selection answers and SaveDC/RestoreDC.
#include "GdiTestSupport.h"

namespace {

using CDCStateTest = MemoryDcTest;

// A DC of its own is used instead of m_dc, because MakeSurface fills m_dc and sets its background
// colour, which would hide the defaults.
TEST_F(CDCStateTest, FreshDcHasGdiDefaults) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);

  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dc, 10, 10);
  dc.SelectObject(&bmp);
  // Green differs from both the black outline and the white interior expected below. The fill also
  // changes the background colour, so GetBkColor has to be checked before it.
  dc.FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
  // The outline's top row is y = 2, so (2, 2) and (3, 2) show the pen. (3, 3) is the first pixel
  // inside and already shows the brush.
  dc.Rectangle(2, 2, 8, 8);
  EXPECT_EQ(dc.GetPixel(2, 2), RGB(0, 0, 0)) << "default pen is black";
  EXPECT_EQ(dc.GetPixel(3, 2), RGB(0, 0, 0)) << "default pen is one pixel wide";
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(255, 255, 255)) << "default brush is white";
}

TEST_F(CDCStateTest, SettersAnswerThePreviousValue) {
  EXPECT_EQ(m_dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(m_dc.SetTextColor(RGB(4, 5, 6)), RGB(1, 2, 3));
  EXPECT_EQ(m_dc.SetBkMode(TRANSPARENT), OPAQUE);
  EXPECT_EQ(m_dc.SetBkMode(OPAQUE), TRANSPARENT);
  // The white answered here was set by MakeSurface after its own FillSolidRect had left the fill
  // colour behind.
  EXPECT_EQ(m_dc.SetBkColor(RGB(7, 8, 9)), RGB(255, 255, 255));
  EXPECT_EQ(m_dc.MoveTo(3, 4), CPoint(0, 0));
  EXPECT_EQ(m_dc.MoveTo(5, 6), CPoint(3, 4));
}

TEST_F(CDCStateTest, SelectAnswersThePreviousObjectAndRestoresIt) {
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  // The first select answers the DC's initial pen. It is kept so that it can be selected again
  // before red and blue go out of scope.
  CPen* original = m_dc.SelectObject(&red);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(m_dc.SelectObject(&blue), &red);
  EXPECT_EQ(m_dc.SelectObject(original), &blue);
  m_dc.MoveTo(0, 5);
  m_dc.LineTo(10, 5);
  EXPECT_EQ(At(4, 5), RGB(0, 0, 0)) << "the stock pen is back";

  CBrush green(RGB(0, 255, 0));
  CBrush* oldBrush = m_dc.SelectObject(&green);
  ASSERT_NE(oldBrush, nullptr);
  EXPECT_EQ(m_dc.SelectObject(oldBrush), &green);
}

TEST_F(CDCStateTest, ObjectDestroyedWhileSelectedStillDraws) {
  CPen* original = nullptr;
  {
    // The pen's destructor runs at the end of this block while the pen is still selected, and the
    // line drawn afterwards must still come out red.
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    original = m_dc.SelectObject(&red);
  }
  m_dc.MoveTo(0, 1);
  m_dc.LineTo(5, 1);
  EXPECT_EQ(At(2, 1), RGB(255, 0, 0));
  // The answer is checked only for null, since the address of red no longer names a living object.
  CPen* gone = m_dc.SelectObject(original);
  ASSERT_NE(gone, nullptr) << "a stand-in answers for the destroyed pen";
  // Selecting the answered pointer must bring the red pen back. The next line goes to row 2, so
  // the pixels of row 1 cannot satisfy the probe.
  m_dc.SelectObject(gone);
  m_dc.MoveTo(0, 2);
  m_dc.LineTo(5, 2);
  EXPECT_EQ(At(2, 2), RGB(255, 0, 0));
}

TEST_F(CDCStateTest, RestoreDcBringsBackColoursModeObjectsAndClip) {
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  // Level 1 holds black text, OPAQUE, the stock pen and no clip. Level 2, saved below, holds
  // RGB(9, 9, 9), TRANSPARENT, the red pen and a clip of one pixel.
  const int level = m_dc.SaveDC();
  EXPECT_EQ(level, 1);
  m_dc.SetTextColor(RGB(9, 9, 9));
  m_dc.SetBkMode(TRANSPARENT);
  m_dc.SelectObject(&red);
  m_dc.IntersectClipRect(0, 0, 1, 1);
  EXPECT_EQ(m_dc.SaveDC(), 2);
  m_dc.SetTextColor(RGB(8, 8, 8));

  ASSERT_TRUE(m_dc.RestoreDC(-1));
  EXPECT_EQ(m_dc.GetTextColor(), RGB(9, 9, 9)) << "-1 restores the latest save";
  // A positive argument names a level. Going back to level 1 also uses it up, which is why the
  // later RestoreDC(-1) fails.
  ASSERT_TRUE(m_dc.RestoreDC(level));
  EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
  m_dc.MoveTo(0, 10);
  m_dc.LineTo(20, 10);
  EXPECT_EQ(At(15, 10), RGB(0, 0, 0)) << "pen restored and clip removed";
  EXPECT_FALSE(m_dc.RestoreDC(-1)) << "nothing left to restore";
  EXPECT_FALSE(m_dc.RestoreDC(3));
}

TEST_F(CDCStateTest, FillSolidRectLeavesItsColourAsBackground) {
  m_dc.FillSolidRect(0, 0, 2, 2, RGB(50, 60, 70));
  EXPECT_EQ(m_dc.GetBkColor(), RGB(50, 60, 70));
}

TEST_F(CDCStateTest, DegenerateSizesAreSafe) {
  CBitmap empty;
  ASSERT_TRUE(empty.CreateCompatibleBitmap(&m_dc, 0, -5));
  BITMAP info{};
  // A width of 0 and a height of -5 are both raised to 1, so the bitmap can still be selected and
  // used as a blit source below.
  empty.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmHeight, 1);

  CDC other;
  other.CreateCompatibleDC(&m_dc);
  other.SelectObject(&empty);
  EXPECT_TRUE(m_dc.StretchBlt(0, 0, 10, 10, &other, 0, 0, 0, 0, SRCCOPY));
  EXPECT_TRUE(m_dc.StretchBlt(0, 0, 0, 10, &other, 0, 0, 1, 1, SRCCOPY));
  // Left equals right, so the rectangle has no width and the fill may not colour a single pixel of
  // the 40 x 30 surface.
  RECT r{5, 5, 5, 9};
  m_dc.FillSolidRect(&r, RGB(1, 1, 1));
  m_dc.DrawText("x", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK);
  m_dc.Rectangle(3, 3, 3, 3);
  m_dc.Ellipse(3, 3, 4, 3);
  EXPECT_EQ(Count(RGB(1, 1, 1), 0, 0, 40, 30), 0);
}

TEST(CBitmapTest, LoadsByResourceNumber) {
  EnsureGuiApp();
  CBitmap b;
  EXPECT_FALSE(b.LoadBitmap(60000));
  EXPECT_EQ(b.GetSafeHandle(), nullptr);

  // The same object is loaded again after the failed attempt, which left its handle null.
  ASSERT_TRUE(b.LoadBitmap(7));
  BITMAP info{};
  b.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&b);
  EXPECT_EQ(dc.GetPixel(2, 0), RGB(255, 0, 0));
  EXPECT_EQ(dc.GetPixel(0, 1), RGB(0, 0, 255));
  RECT box;
  dc.GetClipBox(&box);
  EXPECT_EQ(CRect(box), CRect(0, 0, 3, 2)) << "a memory DC's clip box is its bitmap's size";
}

}  // namespace
