// The program's entry end to end: start-up, a maximised frame with its view, the message
// loop, the close and ExitInstance's code. Its own executable: it makes the Qt application.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/CWinApp.h"

namespace {

// AfxWinMain is run once from start to finish: InitInstance builds a maximised frame with its view
// and queues a close, the message loop delivers it, and ExitInstance's code comes back as the
// result. The frame deletes itself on the way, so its destructor hands the view's paint count to
// the application, which outlives it.
class View : public CWnd {
 public:
  int m_paints = 0;
  void OnPaint() override {
    CPaintDC dc(this);
    ++m_paints;
  }
};

class Frame : public CFrameWnd {
 public:
  explicit Frame(int* viewPaints) : m_viewPaints(viewPaints) {}
  // The view member is still alive while this body runs.
  ~Frame() override { *m_viewPaints = m_view.m_paints; }
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this, AFX_IDW_PANE_FIRST) ? 0 : -1;
  }
  View m_view;
  int* m_viewPaints;
};

class App : public CWinApp {
 public:
  App() : CWinApp("Gravelorn") {}
  BOOL InitInstance() override {
    auto* frame = new Frame(&m_viewPaints);
    m_pMainWnd = frame;
    frame->LoadFrame(128);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->UpdateWindow();
    m_shownMaximized = frame->Peer() && frame->Peer()->Widget()->isMaximized();
    // Posted from a timer, so the close arrives once events are processed and not during start-up.
    QTimer::singleShot(0, [frame] { frame->PostMessage(WM_CLOSE); });
    return TRUE;
  }
  int ExitInstance() override {
    m_exited = true;
    return 42;
  }
  // Stays -1 unless the frame's destructor runs.
  int m_viewPaints = -1;
  bool m_shownMaximized = false;
  bool m_exited = false;
};

TEST(AfxWinMainTest, RunsUntilTheMainWindowIsClosed) {
  App app;
  static char name[] = "game";
  static char* argv[] = {name, nullptr};
  EXPECT_EQ(AfxWinMain(1, argv), 42) << "ExitInstance's code";
  EXPECT_TRUE(app.m_exited);
  EXPECT_TRUE(app.m_shownMaximized);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_GE(app.m_viewPaints, 0) << "the frame deleted itself, running its destructor";
}

}  // namespace
