// Shared pieces of the drawing-layer tests: a GUI application for fonts, and a memory DC on
// a small bitmap that pixel probes read back.
#pragma once

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/CDC.h"

inline void EnsureGuiApp() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "gdi_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

class MemoryDcTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeSurface(40, 30, RGB(10, 20, 30)); }

  void MakeSurface(int width, int height, COLORREF fill) {
    EnsureGuiApp();
    m_dc.DeleteDC();
    ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
    m_bitmap.DeleteObject();
    ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&m_dc, width, height));
    m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, width, height, fill);
    m_dc.SetBkColor(RGB(255, 255, 255));
    m_background = fill;
  }

  COLORREF At(int x, int y) const { return m_dc.GetPixel(x, y); }

  // Number of pixels of colour c inside [left, right) x [top, bottom).
  int Count(COLORREF c, int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += m_dc.GetPixel(x, y) == c;
    return n;
  }

  CDC m_dc;
  CBitmap m_bitmap;
  COLORREF m_background = 0;
};

inline std::string Hex(COLORREF c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c));
  return buf;
}
