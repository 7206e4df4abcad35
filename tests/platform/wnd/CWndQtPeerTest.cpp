// The same windows with Qt peers: titles, immediate repaints, keys, clicks, the close box
// and Qt message boxes (headless, offscreen).
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "WndTestSupport.h"
#include "platform/wnd/CFrameWnd.h"
#include "platform/wnd/QtMessageBoxRouter.h"

namespace {

// Runs a frame and its edged view on real Qt widgets, sending Qt events in and checking which
// window messages, pixels and boxes come out. The fixture installs the peers, opens a 320 by 200
// frame whose view fills it, and tears the frame down unless the test has closed it. Closing is
// decided by TestFrame, which counts requests in the fixture because the frame deletes itself when
// it agrees. Posted messages and delayed boxes arrive when Qt's event loop runs, so tests call
// processEvents to let them through.
class EdgedView : public RecordingView {
 public:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
  }
};

class TestFrame : public CFrameWnd {
 public:
  explicit TestFrame(int* closes) : m_closes(closes) {}
  int OnCreate(LPCREATESTRUCT cs) override {
    // A result of -1 stops the creation, so a failure of the base class or of the view makes
    // LoadFrame fail. The view is created empty; as the frame's first pane it is then stretched
    // over the client area.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this, AFX_IDW_PANE_FIRST) ? 0 : -1;
  }
  // Not calling the base class is how the frame refuses: the window stays open. The request is
  // counted first, because the base call destroys and deletes this object.
  void OnClose() override {
    ++*m_closes;
    if (m_allowClose) CFrameWnd::OnClose();
  }
  EdgedView m_view;
  bool m_allowClose = false;
  // Points into the fixture, so the count can still be read after the frame is deleted.
  int* m_closes;
};

class CWndQtPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetAppName("Gravelorn");
    m_frame = new TestFrame(&m_closes);
    ASSERT_TRUE(m_frame->LoadFrame(128));
    m_frame->ShowWindow(SW_SHOW);
    m_frame->MoveWindow(0, 0, 320, 200);
    QApplication::processEvents();
  }
  // A test that let the frame close sets m_frame to null, which keeps this from touching a deleted
  // object. Pumping afterwards keeps leftover tasks out of the next test.
  void TearDown() override {
    if (m_frame && m_frame->GetSafeHwnd()) {
      m_frame->m_allowClose = true;
      m_frame->DestroyWindow();  // deletes the frame
    }
    PumpPostedTasks();
  }
  QWidget* FrameWidget() { return m_frame->Peer()->Widget(); }
  QWidget* ViewWidget() { return m_frame->m_view.Peer()->Widget(); }

  // A member and not a local of SetUp, so the peers are installed before the frame is created and
  // stay until TearDown has destroyed it.
  QtPeersInstalled m_qt;
  TestFrame* m_frame = nullptr;
  int m_closes = 0;
};

TEST_F(CWndQtPeerTest, FrameShowsTitleAndItsPaneFillsTheClientArea) {
  ASSERT_NE(FrameWidget(), nullptr);
  EXPECT_EQ(FrameWidget()->windowTitle(), QStringLiteral("Gravelorn"));
  m_frame->SetWindowText("Gravelorn - 地下1階 [北] ( X:0, Y:0 ) / ( X:11, Y:11 )");
  EXPECT_EQ(FrameWidget()->windowTitle(), QStringLiteral("Gravelorn - 地下1階 [北] ( X:0, Y:0 ) / ( X:11, Y:11 )"));
  CRect client;
  m_frame->m_view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 316, 196)) << "the view's client edge takes two pixels a side";
  // The widget covers the whole window including the edge, 320 by 200, while the client area is
  // four pixels less each way.
  EXPECT_EQ(ViewWidget()->size(), QSize(320, 200));
}

TEST_F(CWndQtPeerTest, RedrawWindowPaintsTheWidgetBeforeItReturns) {
  RecordingView& view = m_frame->m_view;
  view.m_colour = RGB(250, 20, 40);
  const int before = view.PaintCount();
  view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Only an increase is asked for, since Qt may add paints of its own to the one requested.
  EXPECT_GT(view.PaintCount(), before);
  EXPECT_EQ(SurfacePixel(view, 100, 100), RGB(250, 20, 40));
  const QImage shown = ViewWidget()->grab().toImage();
  // The widget's image includes the edge, so client pixel (100, 100) appears at (102, 102). Pixels
  // 0 and 1 are the two edge rings, and (319, 199) is the last pixel of the outer one.
  EXPECT_EQ(FromQRgb(shown.pixel(102, 102)), RGB(250, 20, 40)) << "the widget shows the window's pixels";
  EXPECT_EQ(FromQRgb(shown.pixel(2, 2)), RGB(250, 20, 40)) << "client pixel (0, 0)";
  EXPECT_EQ(FromQRgb(shown.pixel(0, 0)), RGB(160, 160, 160)) << "outer edge, above and left";
  EXPECT_EQ(FromQRgb(shown.pixel(1, 1)), RGB(105, 105, 105)) << "inner edge, above and left";
  EXPECT_EQ(FromQRgb(shown.pixel(319, 199)), RGB(255, 255, 255)) << "outer edge, below and right";
}

TEST_F(CWndQtPeerTest, KeysReachTheViewAsVirtualKeysExceptWithAlt) {
  QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
  QKeyEvent pad(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier, "8");
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_Z, Qt::AltModifier, "z");
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "");
  for (QKeyEvent* e : {&z, &pad, &alt, &ctrl}) QApplication::sendEvent(ViewWidget(), e);
  // Letters arrive as their capital and the keypad's 8 as 104, the code of VK_NUMPAD8 and not of
  // '8'. The Ctrl+C event carries no text, so the key is taken from its key code. The Alt press
  // leaves no entry.
  EXPECT_EQ(m_frame->m_view.m_keys, (std::vector<UINT>{'Z', 104, 'C'}));
}

TEST_F(CWndQtPeerTest, ClicksCarryModifiersAndTheSecondPressOfADoubleClickIsSwallowed) {
  const QPointF at(30, 40);
  QMouseEvent press(QEvent::MouseButtonPress, at, ViewWidget()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::ControlModifier);
  // Qt reports the second press of a quick pair as an event of its own kind. Only the first press
  // may reach the view, so one click is expected from the two events.
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, ViewWidget()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(ViewWidget(), &press);
  QApplication::sendEvent(ViewWidget(), &twice);
  ASSERT_EQ(m_frame->m_view.m_clicks.size(), 1u);
  EXPECT_EQ(m_frame->m_view.m_clicks[0].first, MK_LBUTTON | MK_CONTROL);
  // Two pixels of edge come off each coordinate: (30, 40) in the widget is (28, 38) in the client
  // area.
  EXPECT_EQ(m_frame->m_view.m_clicks[0].second, CPoint(28, 38)) << "in client coordinates, inside the edge";
}

TEST_F(CWndQtPeerTest, CloseBoxAsksTheFrameAndDestroysOnlyWhenItAgrees) {
  FrameWidget()->close();
  EXPECT_EQ(m_closes, 1);
  ASSERT_NE(m_frame->GetSafeHwnd(), nullptr) << "the frame said no";
  m_frame->m_allowClose = true;
  FrameWidget()->close();
  EXPECT_EQ(m_closes, 2);
  // Without this, TearDown would call into the deleted frame.
  m_frame = nullptr;  // destroyed and deleted itself
}

TEST_F(CWndQtPeerTest, PostedMessagesArriveFromTheEventLoop) {
  m_frame->m_view.PostMessage(WM_USER, 0, 0);
  EXPECT_TRUE(m_frame->m_view.m_userMessages.empty());
  QApplication::processEvents();
  EXPECT_EQ(m_frame->m_view.m_userMessages, std::vector<UINT>{WM_USER});
}

TEST_F(CWndQtPeerTest, QtMessageBoxShowsFlagsAndAnswersTheButtonPressed) {
  QtMessageBoxRouter router;
  // The router is a local, so the earlier one is kept and put back before this one goes out of
  // scope.
  IMessageBoxRouter* previous = AfxSetMessageBoxRouter(&router);
  QString text, title;
  QStringList buttons;
  QString defaultText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int width = 0, titleAdvance = 0;
  // MessageBox blocks in its own event loop, and the zero timer fires inside it. The box's details
  // are copied out here because they cannot be read once the click on No has closed it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    width = box->width();
    titleAdvance = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
    box->button(QMessageBox::No)->click();
  });
  const int answer = m_frame->MessageBox("ゲームを終了しますか？", "アプリケーションの終了",
                                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  AfxSetMessageBoxRouter(previous);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(text, QStringLiteral("ゲームを終了しますか？"));
  EXPECT_EQ(title, QStringLiteral("アプリケーションの終了"));
  EXPECT_EQ(icon, QMessageBox::Question);
  // The buttons are looked up by text and not by position, as their order depends on the
  // platform's style.
  EXPECT_TRUE(buttons.contains(QStringLiteral("はい(&Y)")));
  EXPECT_TRUE(buttons.contains(QStringLiteral("いいえ(&N)")));
  EXPECT_EQ(defaultText, QStringLiteral("いいえ(&N)"));
  EXPECT_GE(width, titleAdvance + 150) << "wide enough for the whole title beside the title bar's buttons";
}

TEST_F(CWndQtPeerTest, BoxAskedForDuringAQtPaintWaitsForTheEventLoop) {
  QtMessageBoxRouter qtRouter;
  RecordingMessageBoxRouter record;  // answers the box once it is really shown
  RecordingView& view = m_frame->m_view;
  view.m_askDuringPaint = true;
  // The Qt router is what the view's paint meets; the recorder then stands for the user.
  IMessageBoxRouter* previous = AfxSetMessageBoxRouter(&qtRouter);
  view.RedrawWindow();
  // Turned off before events are processed, so a further paint does not ask for another box.
  view.m_askDuringPaint = false;
  // The delayed box goes to whichever router is set when it is finally shown. Swapping before
  // processEvents sends it to the recorder; left with the Qt router, it would open a modal box
  // that nobody answers.
  AfxSetMessageBoxRouter(&record);
  EXPECT_TRUE(record.Records().empty());
  QApplication::processEvents();
  ASSERT_EQ(record.Records().size(), 1u);
  EXPECT_EQ(record.Records()[0].caption, "GDI処理失敗");
  AfxSetMessageBoxRouter(previous);
}

}  // namespace
