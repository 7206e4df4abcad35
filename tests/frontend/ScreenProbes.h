// Pixel probes of painted screens, the view after its opening guidance, and a fixture that
// paints the view headless at a given client size and saves screenshots in the build folder.
#pragma once

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameViewTestSupport.h"
#include "frontend/shell/CGameApp.h"
#include "platform/gdi/GdiHandles.h"
#include "platform/wnd/PostedTasks.h"

namespace screen_probes {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kPurple = RGB(208, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 128);

inline COLORREF Pixel(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

inline int CountColour(const QImage& image, const CRect& r, COLORREF colour) {
  int n = 0;
  for (int y = std::max(0, int(r.top)); y < std::min(image.height(), int(r.bottom)); ++y) {
    for (int x = std::max(0, int(r.left)); x < std::min(image.width(), int(r.right)); ++x) {
      if (Pixel(image, x, y) == colour) ++n;
    }
  }
  return n;
}

// The smallest rectangle holding every pixel where a and b differ; empty when none does.
inline CRect DiffBox(const QImage& a, const QImage& b) {
  CRect box(a.width(), a.height(), 0, 0);
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box.left < box.right ? box : CRect(0, 0, 0, 0);
}

inline bool Contains(const CRect& outer, const CRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The extent of the pixels of colour inside r; empty when there are none.
inline CRect ColourBox(const QImage& image, const CRect& r, COLORREF colour) {
  CRect box(r.right, r.bottom, r.left, r.top);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      if (Pixel(image, x, y) != colour) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box.left < box.right ? box : CRect(0, 0, 0, 0);
}

inline std::string Describe(const CRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// Leaves the logos unloaded and the platform unknown, as a new process has them.
inline void ForgetTownLogos() {
  CGameView::ClaimPreloadedTownLogos();
  for (HENHMETAFILE* logo : {&theLogoMetafile, &theBrinmoorLogoMetafile}) {
    if (*logo) DeleteEnhMetaFile(*logo);
    *logo = nullptr;
  }
  theOsVersionInfo.dwPlatformId = 0;
}

// The view after the opening guidance has been read: its message and queue are empty.
class GuidanceReadTest : public GameViewTest {
 protected:
  void SetUp() override {
    GameViewTest::SetUp();
    CGameView& view = View();
    view.m_message.Empty();
    view.m_messageQueue.RemoveAll();
  }
};

// Gives the view a headless window of style when it has none yet; the view makes its own
// back buffer when it paints. False when the window cannot be made.
inline bool OpenView(CGameView& view, DWORD style) {
  return view.GetSafeHwnd() || view.Create(nullptr, nullptr, style, CRect(0, 0, 0, 0), nullptr, AFX_IDW_PANE_FIRST);
}

// Sizes the view's window to width x height, edges included, and paints it at once, the
// whole screen anew when dirty.
inline void Repaint(CGameView& view, int width, int height, bool dirty) {
  view.MoveWindow(0, 0, width, height);
  if (dirty) view.m_dirty = 1;
  view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The view after the opening guidance has been read, painted headless at a client size.
class ScreenTest : public GuidanceReadTest {
 protected:
  // Repaints the whole screen at a client area of width x height and answers its pixels.
  const QImage& Paint(int width = 800, int height = 600) {
    CGameView& view = View();
    EXPECT_TRUE(OpenView(view, WS_CHILD | WS_VISIBLE));
    const int edge = view.EdgeWidth();
    Repaint(view, width + 2 * edge, height + 2 * edge, true);
    PumpPostedTasks();  // the message boxes asked for during the paint
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(client.Width(), width);
    EXPECT_EQ(client.Height(), height);
    m_screen = view.Surface()->image.copy(0, 0, width, height);
    return m_screen;
  }

  // Saves the last paint as <build folder>/screens/name.png, for a look by eye.
  void Snap(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(GRAVELORN_BINARY_DIR) / "screens";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    EXPECT_TRUE(m_screen.save(QString::fromStdString((folder / (std::string(name) + ".png")).string()), "PNG")) << name;
  }

  QImage m_screen;
};

}  // namespace screen_probes
