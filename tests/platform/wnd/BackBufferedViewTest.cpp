// A view painting through a back buffer that lives from paint to paint, remade at a new
// size: the drawing and window layers together, without a real window.
#include "WndTestSupport.h"

namespace {

class BufferedView : public CWnd {
 public:
  ~BufferedView() override { delete m_backDC; }
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (!m_backDC) {
      m_backDC = new CDC;
      m_backDC->CreateCompatibleDC(&dc);
      m_dirty = m_rebuild = true;
    }
    CBitmap* old = nullptr;
    if (m_dirty) {
      if (m_rebuild) {
        if (m_bitmap.GetSafeHandle()) m_bitmap.DeleteObject();
        m_bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
        m_rebuild = false;
      }
      old = m_backDC->SelectObject(&m_bitmap);
      ++m_redraws;
      m_backDC->FillSolidRect(&client, RGB(0, 0, 80));
      m_backDC->SetTextColor(RGB(255, 255, 255));  // kept by the DC for the next redraw
      m_backDC->MoveTo(0, client.Height() - 1);
      m_backDC->LineTo(client.Width(), client.Height() - 1);
      m_dirty = false;
    } else {
      old = m_backDC->SelectObject(&m_bitmap);
    }
    dc.BitBlt(0, 0, client.Width(), client.Height(), m_backDC, 0, 0, SRCCOPY);
    m_backDC->SelectObject(old);
  }
  void OnSize(UINT, int, int) override { m_dirty = m_rebuild = true; }

  CDC* m_backDC = nullptr;
  CBitmap m_bitmap;
  bool m_dirty = false, m_rebuild = false;
  int m_redraws = 0;
};

TEST(BackBufferedViewTest, RedrawsOnlyWhenDirtyAndRemakesTheBufferAtANewSize) {
  EnsureApp();
  BufferedView view;
  view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, nullptr, AFX_IDW_PANE_FIRST);
  view.MoveWindow(0, 0, 40, 30);
  view.RedrawWindow();
  EXPECT_EQ(view.m_redraws, 1);
  EXPECT_EQ(SurfacePixel(view, 20, 29), RGB(0, 0, 0)) << "the line is drawn with the DC's pen";
  view.RedrawWindow();
  EXPECT_EQ(view.m_redraws, 1) << "a clean paint only copies the buffer";
  EXPECT_EQ(SurfacePixel(view, 5, 5), RGB(0, 0, 80));

  view.MoveWindow(0, 0, 64, 48);
  view.RedrawWindow();
  EXPECT_EQ(view.m_redraws, 2);
  BITMAP info{};
  view.m_bitmap.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 64);
  EXPECT_EQ(info.bmHeight, 48);
  EXPECT_EQ(SurfacePixel(view, 63, 0), RGB(0, 0, 80)) << "the whole new area is drawn";
  EXPECT_EQ(SurfacePixel(view, 40, 47), RGB(0, 0, 0)) << "and at the new scale";
  EXPECT_EQ(view.m_backDC->GetTextColor(), RGB(255, 255, 255)) << "the back buffer's state lasts";

  view.MoveWindow(0, 0, 0, 0);
  view.RedrawWindow();  // an empty client area paints nothing and makes no empty bitmap
  view.MoveWindow(0, 0, 10, 10);
  view.RedrawWindow();
  EXPECT_EQ(view.m_redraws, 3);
}

}  // namespace
