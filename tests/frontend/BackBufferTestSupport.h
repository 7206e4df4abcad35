// A game view that paints into a back buffer of the test's own, without a window, and pixel
// probes on that buffer.
#pragma once

#include <QImage>

#include <string>

#include "ScreenProbes.h"

// The view's message and queue start empty; Resize gives the buffer its size.
class BackBufferTest : public screen_probes::GuidanceReadTest {
 protected:
  void SetUp() override {
    GuidanceReadTest::SetUp();
    CGameView& view = View();
    view.m_backDC = new CDC;
    view.m_backDC->CreateCompatibleDC(nullptr);
  }
  void TearDown() override {
    if (m_view) m_view->m_backDC->SelectObject(static_cast<CBitmap*>(nullptr));
    GameViewTest::TearDown();
  }
  void Resize(int width, int height) {
    CDC* dc = View().m_backDC;
    dc->SelectObject(static_cast<CBitmap*>(nullptr));
    m_bitmap.DeleteObject();
    m_bitmap.CreateCompatibleBitmap(dc, width, height);
    dc->SelectObject(&m_bitmap);
    m_rect = CRect(0, 0, width, height);
  }

  const QImage& Image() { return *m_bitmap.Image(); }
  COLORREF At(int x, int y) { return screen_probes::Pixel(Image(), x, y); }
  // Pixels of exactly that colour in the part of r that lies on the buffer.
  int Count(const CRect& r, COLORREF colour) { return screen_probes::CountColour(Image(), r, colour); }

  // Saves the buffer as a PNG file of that name in the build folder, for a look by eye.
  void SaveShot(const std::string& name) {
    const std::string path = std::string(GRAVELORN_BINARY_DIR) + "/" + name;
    ASSERT_TRUE(Image().save(QString::fromStdString(path), "PNG")) << path;
  }

  CBitmap m_bitmap;
  CRect m_rect;
};
