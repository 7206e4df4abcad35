// Shared pieces of the window-layer tests: a Qt application, a recording view, and a
// guard that installs the Qt window factory for one test.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include <vector>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/PostedTasks.h"
#include "platform/wnd/QtWindowFactory.h"

inline void EnsureApp() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "wnd_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
}

// A view that paints its client area in one colour and records what reached it.
class RecordingView : public CWnd {
 public:
  COLORREF m_colour = RGB(0, 128, 255);
  std::vector<UINT> m_keys;
  std::vector<std::pair<UINT, CPoint>> m_clicks;
  std::vector<CSize> m_sizes;
  std::vector<UINT> m_userMessages;
  int m_closes = 0;
  int m_boxDuringPaint = -1;  // the answer of a box asked for while painting
  bool m_askDuringPaint = false;

  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_colour);
    if (m_askDuringPaint) m_boxDuringPaint = MessageBox("描画中", "GDI処理失敗", MB_ICONEXCLAMATION);
  }
  void OnSize(UINT, int cx, int cy) override { m_sizes.emplace_back(cx, cy); }
  void OnKeyDown(UINT nChar, UINT, UINT) override { m_keys.push_back(nChar); }
  void OnLButtonDown(UINT nFlags, CPoint point) override { m_clicks.emplace_back(nFlags, point); }
  void OnClose() override { ++m_closes; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      m_userMessages.push_back(message);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class QtPeersInstalled {
 public:
  QtPeersInstalled() : m_previous(SetWindowFactory(&m_factory)) { EnsureApp(); }
  ~QtPeersInstalled() { SetWindowFactory(m_previous); }

 private:
  QtWindowFactory m_factory;
  WindowFactory* m_previous;
};

inline COLORREF SurfacePixel(const CWnd& w, int x, int y) {
  return FromQRgb(w.Surface()->image.pixel(x, y));
}
