// The progress window: range, centring over its owner's parent, and deleting itself.
#include "DialogTestSupport.h"
#include "frontend/dialogs/CProgressDlg.h"

namespace {

// The dialog deletes itself, so a test can learn of it only through a flag set in the destructor.
// The flag belongs to the test and must outlive the window.
class WatchedProgressDlg : public CProgressDlg {
 public:
  WatchedProgressDlg(int nMin, int nMax, CWnd* pOwner, bool* deleted)
      : CProgressDlg(nMin, nMax, 0, pOwner), m_deleted(deleted) {}
  ~WatchedProgressDlg() override { *m_deleted = true; }

 private:
  bool* m_deleted;
};

class ProgressDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    // The frame's centre is (600, 390) in whole numbers. The view fills only a corner of it, so
    // centring on the view would give other figures.
    m_frame.Create(nullptr, "", WS_VISIBLE, RECT{100, 40, 1101, 741}, nullptr, 0);
    m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 401, 301}, &m_frame, AFX_IDW_PANE_FIRST);
  }
  CWnd m_frame, m_view;
};

TEST_F(ProgressDlgTest, OpensShownAtItsMinimumAndCentredOnTheOwnersParent) {
  bool deleted = false;
  // Never deleted by the test: DestroyWindow below does it, and dlg must not be used after that.
  auto* dlg = new WatchedProgressDlg(3, 9, &m_view, &deleted);
  ASSERT_NE(dlg->GetSafeHwnd(), nullptr);
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_GT(dlg->PaintCount(), 0) << "painted before the constructor returned";
  int lower = 0, upper = 0;
  dlg->m_progress.GetRange(lower, upper);
  EXPECT_EQ(lower, 3);
  EXPECT_EQ(upper, 9);
  EXPECT_EQ(dlg->m_progress.GetPos(), 3);
  CString wait;
  for (CWnd* c : dlg->Children()) {
    CString t;
    c->GetWindowText(t);
    if (t == "しばらくお待ち下さい...") wait = t;
  }
  EXPECT_EQ(wait, "しばらくお待ち下さい...");
  CRect r;
  dlg->GetWindowRect(&r);
  // With even sides, left + right and top + bottom are even, so the halving below loses nothing on
  // the dialog's side.
  EXPECT_EQ(r.Width() % 2, 0);
  EXPECT_EQ(r.Height() % 2, 0);
  EXPECT_EQ(r.Height(), 62 + 16) << "no room under the bar for the buttons nothing shows";
  EXPECT_EQ((r.left + r.right) / 2, (100 + 1101) / 2) << "centred on the frame, not on the view";
  EXPECT_EQ((r.top + r.bottom) / 2, (40 + 741) / 2);

  dlg->m_progress.SendMessage(PBM_SETPOS, 5);
  EXPECT_EQ(dlg->m_progress.GetPos(), 5);
  dlg->DialogKey(VK_ESCAPE);
  EXPECT_TRUE(dlg->IsWindowVisible()) << "only its owner ends it";
  EXPECT_FALSE(deleted);
  dlg->DestroyWindow();
  EXPECT_TRUE(deleted);
}

TEST_F(ProgressDlgTest, AnOwnerWithoutParentIsTheReferenceAndGoesWithIt) {
  bool deleted = false;
  // On the heap so that the test can delete it while the dialog is still open. That takes the
  // dialog along, so dlg is not touched afterwards.
  CWnd* owner = new CWnd;
  owner->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
  auto* dlg = new WatchedProgressDlg(0, 4, owner, &deleted);
  CRect r;
  dlg->GetWindowRect(&r);
  EXPECT_EQ((r.left + r.right) / 2, 400);
  EXPECT_EQ((r.top + r.bottom) / 2, 300);
  delete owner;
  EXPECT_TRUE(deleted) << "destroyed and deleted with the window that owns it";
}

}  // namespace
