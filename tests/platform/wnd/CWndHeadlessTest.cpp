// A window without a peer: sizes, immediate repaints, titles, queued messages and message
// boxes, including a box asked for during a paint.
#include "WndTestSupport.h"
#include "platform/afx/MessageBox.h"
#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/CWinApp.h"
#include "platform/wnd/DeferredMessageBoxes.h"

namespace {

// Exercises windows that have no widget behind them, reading results from the view's own pixel
// surface and from what RecordingView notes down. The fixture gives its tests one 64 by 48 view
// and starts with an empty task queue; posted messages and delayed boxes wait there until
// PumpPostedTasks runs them. Message boxes are caught by a recording router that answers in the
// user's place. The later tests build their own parents, children and frame to check client edges,
// lookup by id, destruction with the parent and command routing.
class CWndHeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs whatever an earlier test left queued, because tests below compare the exact number of
    // tasks pumped.
    PumpPostedTasks();
    ASSERT_TRUE(m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, nullptr, 7));
    // The view is created empty and sized afterwards, so the size message under test comes from
    // this move.
    m_view.MoveWindow(0, 0, 64, 48);
  }
  RecordingView m_view;
};

TEST_F(CWndHeadlessTest, MoveWindowSendsTheNewClientSize) {
  ASSERT_FALSE(m_view.m_sizes.empty());
  EXPECT_EQ(m_view.m_sizes.back(), CSize(64, 48));
  CRect client;
  m_view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 64, 48));
  EXPECT_EQ(m_view.Surface()->image.size(), QSize(64, 48));
  m_view.MoveWindow(0, 0, 0, 0);
  EXPECT_EQ(m_view.m_sizes.back(), CSize(0, 0));
  // The client size is truly 0 by 0, but the image behind it is kept at least one pixel wide.
  EXPECT_GE(m_view.Surface()->image.width(), 1) << "an empty client area keeps a pixel";
}

// The pixels a resize leaves are remade at the new size in the background colour when they
// are next asked for, and a paint after the resize draws on them.
TEST_F(CWndHeadlessTest, AResizedWindowPaintsOnPixelsOfItsNewSize) {
  m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ASSERT_EQ(SurfacePixel(m_view, 63, 47), m_view.m_colour);
  m_view.MoveWindow(0, 0, 100, 70);
  ASSERT_EQ(m_view.Surface()->image.size(), QSize(100, 70));
  EXPECT_EQ(SurfacePixel(m_view, 0, 0), m_view.BackgroundColour()) << "the old pixels are not kept";
  EXPECT_EQ(SurfacePixel(m_view, 99, 69), m_view.BackgroundColour());
  m_view.m_colour = RGB(10, 200, 10);
  m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(SurfacePixel(m_view, 99, 69), RGB(10, 200, 10));
  // Nothing asks for the surface between this move and the redraw, so the paint itself has to
  // replace the 100 by 70 pixels. Reading the surface here first would hide a failure to do so.
  m_view.MoveWindow(0, 0, 30, 20);
  m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(m_view.Surface()->image.size(), QSize(30, 20)) << "painted after a resize not asked about";
  EXPECT_EQ(SurfacePixel(m_view, 29, 19), RGB(10, 200, 10));
}

TEST_F(CWndHeadlessTest, RedrawWindowPaintsBeforeItReturns) {
  // Counts are compared with this starting value, since creating and sizing the view may already
  // have painted it.
  const int before = m_view.PaintCount();
  m_view.m_colour = RGB(200, 10, 10);
  m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(m_view.PaintCount(), before + 1);
  EXPECT_EQ(SurfacePixel(m_view, 63, 47), RGB(200, 10, 10));

  // Without RDW_UPDATENOW the area is only marked. UpdateWindow then paints once and clears the
  // mark, which is why a second call paints nothing.
  m_view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
  EXPECT_EQ(m_view.PaintCount(), before + 1) << "invalidating alone paints later";
  m_view.UpdateWindow();
  EXPECT_EQ(m_view.PaintCount(), before + 2);
  m_view.UpdateWindow();
  EXPECT_EQ(m_view.PaintCount(), before + 2) << "nothing left to paint";
}

TEST_F(CWndHeadlessTest, PaintOfAnAreaDrawsOnlyThere) {
  // Fills the whole view with the starting colour first, so that a pixel the partial paint leaves
  // alone can be recognised.
  m_view.RedrawWindow();
  m_view.m_colour = RGB(0, 200, 0);
  RECT cell{10, 10, 20, 20};
  m_view.RedrawWindow(&cell, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(SurfacePixel(m_view, 15, 15), RGB(0, 200, 0));
  // Right and bottom edges are exclusive: the area from 10 to 20 covers pixels 10 to 19, so x = 20
  // is the first one outside.
  EXPECT_EQ(SurfacePixel(m_view, 20, 15), RGB(0, 128, 255)) << "outside the area";
  EXPECT_EQ(CRect(m_view.PaintArea()), CRect(10, 10, 20, 20));
}

TEST_F(CWndHeadlessTest, TitleIsKept) {
  m_view.SetWindowText("Gravelorn - 街");
  CString title;
  m_view.GetWindowText(title);
  EXPECT_EQ(title, "Gravelorn - 街");
}

TEST_F(CWndHeadlessTest, PostMessageIsQueuedAndDroppedForAGoneWindow) {
  ASSERT_TRUE(m_view.PostMessage(WM_USER, 0, 0));
  EXPECT_TRUE(m_view.m_userMessages.empty()) << "not handled inside the caller";
  EXPECT_EQ(PumpPostedTasks(), 1);
  ASSERT_EQ(m_view.m_userMessages.size(), 1u);

  auto* gone = new RecordingView;
  gone->Create(nullptr, "", WS_CHILD, RECT{0, 0, 4, 4}, nullptr, 1);
  gone->PostMessage(WM_USER + 1);
  // The window goes while its message is still queued. The task stays in the queue and is counted
  // by the pump, but it must find out that its window is gone and not touch the deleted object.
  delete gone;
  EXPECT_EQ(PumpPostedTasks(), 1) << "the task runs and does nothing";
}

TEST_F(CWndHeadlessTest, MessageBoxesGoThroughTheRoutingPoint) {
  // Constructing the recorder is enough to route boxes to it; no separate call installs it.
  RecordingMessageBoxRouter boxes;
  // The answer is set before the box is asked for. IDYES differs from the default button, No, so
  // the result can only come from the script.
  boxes.ScriptAnswer(IDYES);
  EXPECT_EQ(m_view.MessageBox("ゲームを終了しますか？", "アプリケーションの終了",
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
            IDYES);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].owner, &m_view);
  EXPECT_EQ(boxes.Records()[0].caption, "アプリケーションの終了");
  EXPECT_EQ(boxes.Records()[0].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

TEST_F(CWndHeadlessTest, BoxAskedForDuringAPaintIsShownAfterIt) {
  RecordingMessageBoxRouter boxes;
  m_view.m_askDuringPaint = true;
  m_view.RedrawWindow();
  EXPECT_EQ(m_view.m_boxDuringPaint, IDOK) << "the caller gets the default answer at once";
  EXPECT_TRUE(boxes.Records().empty()) << "no box inside the paint";
  // Cleared before pumping, so that a repaint caused by the pump cannot ask for a second box and
  // spoil the count of one.
  m_view.m_askDuringPaint = false;
  PumpPostedTasks();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].text, "描画中");
  EXPECT_EQ(boxes.Records()[0].owner, &m_view);
  EXPECT_EQ(DeferredMessageBoxes::Pending(), 0);
}

// Requests to a window that is gone fail quietly with FALSE, including a second DestroyWindow. The
// C++ object lives on in the fixture, so calling it is still valid.
TEST_F(CWndHeadlessTest, DestroyedWindowIgnoresRequests) {
  ASSERT_TRUE(m_view.DestroyWindow());
  EXPECT_EQ(m_view.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(m_view.RedrawWindow());
  EXPECT_FALSE(m_view.PostMessage(WM_USER));
  EXPECT_FALSE(m_view.DestroyWindow());
}

class EdgedView : public RecordingView {
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    // Set before creation so the edge is already part of the first client size; the OR keeps any
    // other extended styles.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
  }
};

TEST(CWndChildrenTest, ClientEdgeTakesTwoPixelsOnEachSide) {
  CWnd frame;
  frame.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 100, 50}, nullptr, 0);
  EdgedView view;
  view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, &frame, AFX_IDW_PANE_FIRST);
  view.MoveWindow(0, 0, 100, 50);
  CRect client;
  view.GetClientRect(&client);
  // Two pixels on each side take four from each dimension: 100 - 4 = 96 and 50 - 4 = 46. The
  // client origin moves in by two as well, so client (5, 5) is (7, 7) on the screen.
  EXPECT_EQ(client, CRect(0, 0, 96, 46));
  ASSERT_FALSE(view.m_sizes.empty());
  EXPECT_EQ(view.m_sizes.back(), CSize(96, 46));
  POINT p{5, 5};
  view.ClientToScreen(&p);
  EXPECT_EQ(CPoint(p), CPoint(7, 7));
}

TEST(CWndChildrenTest, ChildrenAreFoundByIdAndDestroyedWithTheParent) {
  CWnd parent;
  parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0);
  RecordingView a, b;
  a.Create(nullptr, "a", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &parent, 1001);
  b.Create(nullptr, "b", WS_CHILD, RECT{0, 0, 10, 10}, &parent, 1002);
  EXPECT_EQ(parent.GetDlgItem(1002), &b);
  EXPECT_EQ(parent.GetDlgItem(1003), nullptr);
  parent.SetDlgItemText(1001, "新しい");
  CString text;
  parent.GetDlgItemText(1001, text);
  EXPECT_EQ(text, "新しい");
  EXPECT_TRUE(a.IsWindowVisible());
  EXPECT_FALSE(b.IsWindowVisible());
  parent.ShowWindow(SW_HIDE);
  // Visibility depends on the ancestors too: a keeps its own visible style but counts as hidden
  // while the parent is.
  EXPECT_FALSE(a.IsWindowVisible()) << "hidden with its parent";
  // Only the windows of a and b go with the parent. The objects are locals of the test and can
  // still be asked for their handles.
  parent.DestroyWindow();
  EXPECT_EQ(a.GetSafeHwnd(), nullptr);
  EXPECT_EQ(b.GetSafeHwnd(), nullptr);
}

class CommandApp : public CWinApp {
 public:
  // Notes each command offered and claims only ID_APP_ABOUT. The TRUE returned here is what the
  // frame's SendMessage gives back.
  BOOL OnCmdMsg(UINT nID, int, void*, AFX_CMDHANDLERINFO*) override {
    m_commands.push_back(nID);
    return nID == ID_APP_ABOUT;
  }
  std::vector<UINT> m_commands;
};

TEST(CFrameWndTest, UnhandledCommandsReachTheApplicationAndTheMainWindowsEndEndsIt) {
  CommandApp app;
  // Made with new because closing deletes it; after WM_CLOSE the pointer must not be used, and the
  // test looks only at app.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->LoadFrame(128));
  app.m_pMainWnd = frame;
  EXPECT_EQ(frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0)), TRUE);
  EXPECT_EQ(app.m_commands, std::vector<UINT>{ID_APP_ABOUT});
  frame->SendMessage(WM_CLOSE);  // the default close destroys and deletes the frame
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(AfxGetApp(), &app);
}

}  // namespace
