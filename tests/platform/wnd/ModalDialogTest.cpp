// A modal dialog blocks its owner: the owner is disabled for the run, its Qt peer is
// application-modal from its creation, and keys, clicks and the close box sent to the owner's
// widgets reach nothing until the dialog ends (offscreen Qt peers).
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "WndTestSupport.h"
#include "platform/wnd/CButton.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CFrameWnd.h"

namespace {

// Each test sets a modal driver, a callback that DoModal hands the running dialog to. The checks
// therefore run inside DoModal while the owner is blocked, and the callback has to call EndDialog
// itself. Input goes straight to the Qt widgets, and counters in the view, the frame and the
// dialog show what got through. The fixture builds a fresh frame with its view for each test.
constexpr UINT kTemplate = 9101;
constexpr int kPress = 1005;

void RegisterTemplate() {
  DialogTemplate t;
  t.caption = "ステータス・回復";
  // The first test expects this 200 x 120 as both the minimum and maximum size of the dialog's
  // widget.
  t.width = 200;
  t.height = 120;
  t.controls = {
      {WndKind::Button, kPress, "薬草使用", CRect(10, 80, 80, 100), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {WndKind::Button, IDOK, "OK", CRect(110, 80, 190, 100), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  RegisterDialogTemplate(kTemplate, t);
}

class CountingDialog : public CDialog {
 public:
  explicit CountingDialog(CWnd* parent) : CDialog(kTemplate, parent) {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word of wParam is the control's id. Only kPress is counted and consumed; IDOK and
    // the rest go on to CDialog.
    if (LOWORD(wParam) == kPress) {
      ++m_presses;
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
  int m_presses = 0;
};

class ViewFrame : public CFrameWnd {
 public:
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this, AFX_IDW_PANE_FIRST) ? 0 : -1;
  }
  // The base is not called, so a close request is counted and the frame survives for later checks.
  void OnClose() override { ++m_closes; }
  RecordingView m_view;
  int m_closes = 0;
};

class ModalDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplate();
    m_frame = new ViewFrame;  // deletes itself when destroyed
    ASSERT_TRUE(m_frame->LoadFrame(128));
    m_frame->ShowWindow(SW_SHOW);
    m_frame->MoveWindow(0, 0, 400, 300);
  }
  void TearDown() override {
    // The driver may hold references to locals of the finished test body, so it is dropped first.
    // The frame goes next, and its posted tasks run while m_qt still has the Qt factory installed.
    CDialog::SetModalDriver(nullptr);
    if (m_frame && m_frame->GetSafeHwnd()) m_frame->DestroyWindow();
    PumpPostedTasks();
  }
  // Keys, a click and the close box as the owner's widgets would get them from Qt.
  void InputToOwner() {
    // sendEvent delivers at once and skips the modality filter Qt applies to window-system input,
    // so the refusal must come from the widgets and the window layer.
    QWidget* view = m_frame->m_view.Peer()->Widget();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &key);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(20, 20), QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(view, &click);
    QCloseEvent close;
    QCoreApplication::sendEvent(m_frame->Peer()->Widget(), &close);
  }
  int Reached() const {
    // One unblocked InputToOwner gives 1 key + 1 click + 1 close = 3.
    return static_cast<int>(m_frame->m_view.m_keys.size() + m_frame->m_view.m_clicks.size()) + m_frame->m_closes;
  }

  // Constructed before SetUp and destroyed after TearDown, so the application and factory exist
  // for the frame's whole life.
  QtPeersInstalled m_qt;
  ViewFrame* m_frame = nullptr;
};

TEST_F(ModalDialogTest, TheOwnerTakesNoInputUntilTheDialogEnds) {
  // The parent is the view, not the frame, so OwnerWindow has to climb to the top-level window.
  CountingDialog dlg(&m_frame->m_view);
  CDialog::SetModalDriver([&](CDialog& d) {
    EXPECT_EQ(d.OwnerWindow(), m_frame) << "the top-level window above the parent";
    EXPECT_FALSE(m_frame->IsWindowEnabled());
    EXPECT_FALSE(m_frame->m_view.AcceptsInput()) << "a child of a disabled window";
    EXPECT_TRUE(d.AcceptsInput());
    QWidget* w = d.Peer()->Widget();
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal) << "modal before it was shown";
    EXPECT_TRUE(w->isEnabled()) << "the disabled owner does not disable its dialog";
    EXPECT_EQ(w->minimumSize(), QSize(200, 120)) << "a dialog has no sizing border: its size is fixed";
    EXPECT_EQ(w->maximumSize(), QSize(200, 120)) << "so a window manager gives it no resize handle";
    EXPECT_NE(m_frame->Peer()->Widget()->maximumSize(), m_frame->Peer()->Widget()->minimumSize())
        << "the frame with its sizing border stays resizable";
    InputToOwner();
    EXPECT_EQ(Reached(), 0) << "nothing reached the owner or its view";
    // click() does nothing on a disabled button, so the count also shows that the button is
    // enabled.
    static_cast<QPushButton*>(d.GetDlgItem(kPress)->Peer()->Widget())->click();
    EXPECT_EQ(static_cast<CountingDialog&>(d).m_presses, 1) << "the dialog's own buttons work";
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(m_frame->IsWindowEnabled()) << "enabled again when the dialog ends";
  InputToOwner();
  // VK_F1 + 4 is VK_F5, the key sent. Exactly one entry also shows that no blocked key was kept
  // and delivered late.
  EXPECT_EQ(m_frame->m_view.m_keys, std::vector<UINT>{VK_F1 + 4});
  EXPECT_EQ(m_frame->m_view.m_clicks.size(), 1u);
  EXPECT_EQ(m_frame->m_closes, 1);
}

TEST_F(ModalDialogTest, ANestedDialogBlocksTheOneBelowAndLeavesTheFrameToIt) {
  CountingDialog outer(&m_frame->m_view);
  CountingDialog inner(&outer);
  bool innerRan = false;
  CDialog::SetModalDriver([&](CDialog& d) {
    // One driver serves both dialogs: the outer's call runs inner.DoModal, which enters this
    // lambda again with the inner dialog. Their different results, IDCANCEL and IDOK, cannot be
    // confused.
    if (&d == &outer) {
      EXPECT_EQ(inner.DoModal(), IDCANCEL);
      EXPECT_TRUE(outer.IsWindowEnabled()) << "the outer dialog takes input again";
      EXPECT_FALSE(m_frame->IsWindowEnabled()) << "the frame waits for the outer dialog";
      d.EndDialog(IDOK);
      return;
    }
    innerRan = true;
    EXPECT_EQ(d.OwnerWindow(), &outer);
    EXPECT_FALSE(outer.IsWindowEnabled());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(outer.Peer()->Widget(), &escape);
    EXPECT_FALSE(outer.HasEnded()) << "Escape to the blocked dialog is not taken";
    static_cast<QPushButton*>(outer.GetDlgItem(kPress)->Peer()->Widget())->click();
    EXPECT_EQ(outer.m_presses, 0) << "nor a click on its button";
    QCloseEvent close;
    QCoreApplication::sendEvent(outer.Peer()->Widget(), &close);
    EXPECT_FALSE(outer.HasEnded()) << "nor its close box";
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(outer.DoModal(), IDOK);
  // Without this flag the inner checks could be skipped unnoticed.
  EXPECT_TRUE(innerRan);
  EXPECT_TRUE(m_frame->IsWindowEnabled());
}

TEST_F(ModalDialogTest, AnOwnerDisabledBeforeStaysDisabledAfter) {
  // DoModal must restore the state it found, not simply enable the owner: disabled before means
  // disabled after.
  m_frame->EnableWindow(FALSE);
  CountingDialog dlg(&m_frame->m_view);
  CDialog::SetModalDriver([](CDialog& d) { d.EndDialog(IDOK); });
  dlg.DoModal();
  EXPECT_FALSE(m_frame->IsWindowEnabled());
}

}  // namespace
