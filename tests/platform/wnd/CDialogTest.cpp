// Dialogs from templates: modal and modeless runs, data exchange, control operations, the
// default button, Escape and the close box, and controls made hidden and disabled.
#include <QPushButton>
#include <QTimer>

#include "WndTestSupport.h"
#include "platform/wnd/CButton.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CProgressCtrl.h"
#include "platform/wnd/CStatic.h"

namespace {

// Drives dialogs built from one registered ten-control template, with a scripted driver standing
// in for the user while DoModal runs. TestDialog binds and fills its controls in OnInitDialog,
// keeps its data in members through DoDataExchange, and counts button presses in OnCommand; after
// the run the tests read those members, which outlive the window. SelfDeletingDialog covers the
// modeless case and reports its own deletion through a flag in the test. The last tests need no
// fixture dialog run: they check how a template's height is fitted to its controls.
constexpr UINT kTemplate = 9001;
constexpr int kList = 1003, kText = 1002, kCheck = 1032, kHidden = 1001, kRadioA = 1034,
              kRadioB = 1035, kCombo = 1028, kApply = 1005;

void RegisterTestTemplate() {
  DialogTemplate t;
  t.caption = "ヒント一覧";
  t.width = 300;
  t.height = 200;
  // Controls made without this flag pair start hidden or out of the tab order. kHidden and
  // IDCANCEL lack WS_VISIBLE and carry WS_DISABLED, so both are present in the window but cannot
  // be seen or pressed.
  const DWORD shown = WS_VISIBLE | WS_TABSTOP;
  // WS_GROUP on kRadioA opens the radio group and kRadioB, without it, belongs to the same one;
  // giving kRadioB the flag too would stop the two from sharing a check. LBS_SORT makes AddString
  // choose the row, and LBS_NOTIFY is what lets a selection change reach the parent.
  t.controls = {
      {WndKind::ListBox, kList, "", CRect(10, 10, 150, 120), shown | LBS_NOTIFY | LBS_SORT},
      {WndKind::Static, kText, "", CRect(160, 10, 290, 60), WS_VISIBLE},
      {WndKind::Button, kCheck, "チェック非表示", CRect(160, 70, 290, 90), shown | BS_AUTOCHECKBOX},
      {WndKind::Button, kHidden, "削除", CRect(160, 100, 220, 120), WS_DISABLED | BS_PUSHBUTTON},
      {WndKind::Button, kRadioA, "地下一階の上階段に移動", CRect(10, 130, 150, 145), shown | WS_GROUP | BS_AUTORADIOBUTTON},
      {WndKind::Button, kRadioB, "帰還ポイントに移動", CRect(10, 150, 150, 165), shown | BS_AUTORADIOBUTTON},
      {WndKind::ComboBox, kCombo, "", CRect(160, 130, 290, 150), shown | CBS_DROPDOWNLIST},
      {WndKind::Button, kApply, "チェック", CRect(160, 160, 220, 180), shown | BS_PUSHBUTTON},
      {WndKind::Button, IDOK, "OK", CRect(230, 160, 290, 180), shown | BS_DEFPUSHBUTTON},
      {WndKind::Button, IDCANCEL, "閉じる", CRect(230, 180, 290, 198), WS_DISABLED | BS_PUSHBUTTON},
  };
  RegisterDialogTemplate(kTemplate, t);
}

class TestDialog : public CDialog {
 public:
  explicit TestDialog(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  // The base call comes first because m_list and m_combo must be bound to the template's controls
  // before strings can be added to them.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_list.AddString("宝箱から取得した指輪");
    m_list.AddString("深さ 3 で取得した古壺");
    // The row has to come from AddString, since the box sorts: this line is added third but lands
    // at row 0, ahead of the other two. A fixed row of 2 would hang the 77 on another line.
    const int at = m_list.AddString("深さ 1 で取得した首飾り");
    m_list.SetItemData(at, 77);
    m_combo.AddString("レイピア");
    m_combo.AddString("アックス");
    m_combo.SetCurSel(m_weapon);
    CheckRadioButton(kRadioA, kRadioB, kRadioB);
    m_text = "最初の説明";
    UpdateData(FALSE);
    return TRUE;
  }
  // One routine serves both directions: UpdateData(FALSE) copies members to controls, and the save
  // made when OK is pressed copies controls to members. That save is how m_hide and m_weapon hold
  // the user's choices after DoModal returns.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kCombo, m_combo);
    DDX_Text(pDX, kText, m_text);
    DDX_Check(pDX, kCheck, m_hide);
    DDX_CBIndex(pDX, kCombo, m_weapon);
  }
  // The low word of wParam is the control's id and the high word its notification code. Returning
  // TRUE ends the handling here; IDOK, IDCANCEL and the rest must go on to the base class, or the
  // dialog could not be ended by its buttons.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_SELCHANGE) {
      CString line;
      m_list.GetText(m_list.GetCurSel(), line);
      m_text = line;
      UpdateData(FALSE);
      return TRUE;
    }
    if (LOWORD(wParam) == kApply || LOWORD(wParam) == kHidden) {
      ++m_presses[LOWORD(wParam)];
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
  // The cast is unchecked, so the id must name a button that exists in the template while the
  // window is alive.
  CButton& Button(int id) { return *static_cast<CButton*>(GetDlgItem(id)); }

  CListBox m_list;
  CComboBox m_combo;
  CString m_text;
  int m_hide = 0;
  // Index of the combo line chosen at the start; 1 differs from the 0 picked in the modal test, so
  // a choice that was not saved would show.
  int m_weapon = 1;
  std::map<int, int> m_presses;
};

class CDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestTemplate(); }
  // The driver is shared by all dialogs and its lambdas hold references to a test's locals, so it
  // must not outlast the test. The Qt test also relies on finding no driver set.
  void TearDown() override { CDialog::SetModalDriver(nullptr); }
};

TEST_F(CDialogTest, ModalDialogTakesItsDataAndEndsWithOk) {
  TestDialog dlg;
  std::vector<CString> lines;
  DWORD_PTR data = 0;
  // DoModal calls this once the dialog is initialised, so the lists are already filled. The cast
  // holds because the only dialog run here is a TestDialog.
  CDialog::SetModalDriver([&](CDialog& d) {
    auto& t = static_cast<TestDialog&>(d);
    EXPECT_EQ(t.m_list.GetSafeHwnd(), &t.m_list) << "the member took the template's control";
    for (int i = 0; i < t.m_list.GetCount(); ++i) {
      CString s;
      t.m_list.GetText(i, s);
      lines.push_back(s);
    }
    EXPECT_EQ(t.GetDlgItem(kText)->IsWindowVisible(), TRUE);
    // The line is picked before the check box and combo are touched: the selection handler calls
    // UpdateData(FALSE), which rewrites those controls from m_hide and m_weapon and would undo
    // choices not yet saved.
    t.m_list.UserSelect(0);
    data = t.m_list.GetItemData(0);
    t.Button(kCheck).Click();
    t.m_combo.UserSelect(0);
    t.Button(IDOK).Click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // In UTF-8, 宝 begins with E5 and 深 with E6, so a byte sort would put the ring first. The
  // expected order has 深さ 1, then 深さ 3, then 宝箱.
  EXPECT_EQ(lines, (std::vector<CString>{"深さ 1 で取得した首飾り", "深さ 3 で取得した古壺", "宝箱から取得した指輪"}))
      << "sorted as the system sorts Japanese text, not by UTF-8 bytes";
  EXPECT_EQ(data, 77u) << "item data follows its line through sorting";
  EXPECT_EQ(dlg.m_text, "深さ 1 で取得した首飾り") << "selection change reached the dialog";
  EXPECT_EQ(dlg.m_hide, 1);
  EXPECT_EQ(dlg.m_weapon, 0);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr) << "the window is gone after the run";
}

TEST_F(CDialogTest, EscapeEnterAndTheCloseBox) {
  struct Row {
    std::function<void(TestDialog&)> act;
    int result;
    const char* what;
  } rows[] = {
      {[](TestDialog& d) { d.DialogKey(VK_ESCAPE); }, IDCANCEL, "Escape cancels though Cancel is disabled"},
      {[](TestDialog& d) { d.DialogKey(VK_RETURN); }, IDOK, "Enter presses the default button"},
      {[](TestDialog& d) { d.SendMessage(WM_CLOSE); }, IDCANCEL, "the close box cancels"},
      {[](TestDialog&) {}, IDCANCEL, "nobody answering cancels"},
  };
  for (const Row& row : rows) {
    // A fresh dialog for each row, so no end result or control state carries over from the row
    // before.
    TestDialog dlg;
    CDialog::SetModalDriver([&](CDialog& d) { row.act(static_cast<TestDialog&>(d)); });
    EXPECT_EQ(dlg.DoModal(), row.result) << row.what;
  }
}

TEST_F(CDialogTest, HiddenDisabledControlsTakeNoInputAndRadioButtonsShareACheck) {
  TestDialog dlg;
  CDialog::SetModalDriver([&](CDialog& d) {
    auto& t = static_cast<TestDialog&>(d);
    EXPECT_FALSE(t.GetDlgItem(kHidden)->IsWindowVisible());
    EXPECT_FALSE(t.GetDlgItem(kHidden)->IsWindowEnabled());
    // Clicks on disabled buttons must be swallowed before they become commands: otherwise this one
    // would raise m_presses[kHidden] and the next would cancel the dialog.
    t.Button(kHidden).Click();
    t.Button(IDCANCEL).Click();
    EXPECT_FALSE(t.HasEnded()) << "the disabled Cancel does nothing";
    EXPECT_EQ(t.IsDlgButtonChecked(kRadioB), 1u);
    t.Button(kRadioA).Click();
    EXPECT_EQ(t.IsDlgButtonChecked(kRadioA), 1u);
    EXPECT_EQ(t.IsDlgButtonChecked(kRadioB), 0u) << "one check per group";
    t.Button(kApply).Click();
    // kApply only counts its press and leaves the dialog open, so the run is ended directly with
    // the result checked below.
    t.EndDialog(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_presses[kHidden], 0);
  EXPECT_EQ(dlg.m_presses[kApply], 1);
}

// InsertString puts a line where it is told even though the box sorts, and -1 appends. The three
// calls give 3階, 1階, 6階. With row 2 selected, deleting row 0 leaves 1階, 6階 and moves the selection
// to 1. An out-of-range SetCurSel fails and also clears the selection.
TEST_F(CDialogTest, ListBoxOperations) {
  TestDialog dlg;
  CDialog::SetModalDriver([](CDialog& d) {
    CListBox& list = static_cast<TestDialog&>(d).m_list;
    list.ResetContent();
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    list.InsertString(0, "地下1階");
    list.InsertString(0, "地下3階");
    list.InsertString(-1, "地下6階");
    EXPECT_EQ(list.GetCount(), 3);
    CString s;
    list.GetText(0, s);
    EXPECT_EQ(s, "地下3階") << "inserted at the top";
    EXPECT_EQ(list.SetCurSel(2), 2);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCurSel(), 1) << "the selection follows its line";
    EXPECT_EQ(list.SetCurSel(5), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.GetItemData(9), static_cast<DWORD_PTR>(LB_ERR));
    EXPECT_EQ(list.GetText(9, s), LB_ERR);
    d.EndDialog(IDOK);
  });
  dlg.DoModal();
}

// Must be made with new, because PostNcDestroy deletes it. OnCancel destroys the window instead of
// ending a modal run, so closing leads through DestroyWindow to the delete. The flag passed in has
// to outlive the dialog, which writes to it from its destructor.
class SelfDeletingDialog : public CDialog {
 public:
  explicit SelfDeletingDialog(bool* deleted, CWnd* owner = nullptr) : m_deleted(deleted) {
    Create(kTemplate, owner);
  }
  ~SelfDeletingDialog() override { *m_deleted = true; }
  void OnCancel() override { DestroyWindow(); }
  void PostNcDestroy() override { delete this; }
  bool* m_deleted;
};

TEST_F(CDialogTest, ModelessDialogOpensAndDeletesItselfWhenClosed) {
  bool deleted = false;
  auto* dlg = new SelfDeletingDialog(&deleted);
  ASSERT_NE(dlg->GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dlg->IsModal());
  EXPECT_FALSE(dlg->IsWindowVisible()) << "not shown until asked";
  dlg->ShowWindow(SW_SHOW);
  dlg->SetDlgItemText(kText, "選んだヒント");
  CString text;
  dlg->GetDlgItemText(kText, text);
  EXPECT_EQ(text, "選んだヒント");
  // The dialog is deleted inside this call, so dlg dangles afterwards and only the flag may be
  // read.
  dlg->SendMessage(WM_CLOSE);
  EXPECT_TRUE(deleted);
}

TEST_F(CDialogTest, ModelessDialogGoesWithTheWindowThatOwnsIt) {
  CWnd frame, view;
  frame.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 200, 100}, nullptr, 0);
  view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 100}, &frame, AFX_IDW_PANE_FIRST);
  bool deleted = false;
  auto* dlg = new SelfDeletingDialog(&deleted, &view);
  // The dialog was given the child view as owner, yet the frame is recorded. That is why
  // destroying the frame takes the dialog along.
  EXPECT_EQ(dlg->OwnerWindow(), &frame) << "owned by the top-level window above the view";
  frame.DestroyWindow();
  EXPECT_TRUE(deleted);
}

TEST_F(CDialogTest, MissingTemplateFails) {
  // No template is registered under 4242, so both ways of opening fail: -1 from DoModal, which no
  // button id can be mistaken for, and FALSE from Create.
  CDialog dlg(4242);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create(4242));
}

TEST_F(CDialogTest, ProgressBarKeepsItsPositionInRange) {
  CProgressCtrl bar;
  ASSERT_TRUE(bar.Create(nullptr, "", WS_CHILD, RECT{0, 0, 100, 10}, nullptr, 1046));
  bar.SetRange32(0, 7);
  // Setting a position returns the one before it: 0 at first, then 3 when the message asks for 12.
  // The 12 is held to the upper limit, 7. Method and message work on the same position.
  EXPECT_EQ(bar.SetPos(3), 0);
  EXPECT_EQ(bar.SendMessage(PBM_SETPOS, 12), 3);
  EXPECT_EQ(bar.GetPos(), 7);
  int lower = -1, upper = -1;
  bar.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 7);
}

TEST_F(CDialogTest, ModalDialogWithQtPeersRunsUntilItsButtonIsPressed) {
  QtPeersInstalled qt;
  TestDialog dlg;
  QString caption;
  // Starts as true so that the check at the end fails if the timer's code never ran.
  bool hiddenShown = true;
  // A zero timer fires only when an event loop runs, here the one inside DoModal, so the dialog
  // and its widgets exist by then.
  QTimer::singleShot(0, [&] {
    QWidget* w = dlg.Peer()->Widget();
    caption = w->windowTitle();
    hiddenShown = dlg.GetDlgItem(kHidden)->Peer()->Widget()->isVisible();
    auto* ok = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDOK)->Peer()->Widget());
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(caption, QStringLiteral("ヒント一覧"));
  EXPECT_FALSE(hiddenShown);
}

}  // namespace

namespace {

struct FitRow {
  std::vector<ControlTemplate> controls;
  int height;  // fitted
  const char* why;
};

// The fitted height is the lowest counted bottom plus the smallest left margin: 326 + 12 = 338, 62
// + 16 = 78, 90 + 16 = 106. A control is left out only when it is both hidden and disabled; in the
// second row, counting the button that ends at 92 would give 108. With nothing counted, the
// template's own 500 stays.
TEST(DialogTemplateFit, TheDialogEndsOneSideMarginBelowItsLowestControl) {
  constexpr DWORD kShown = WS_VISIBLE | WS_TABSTOP;
  const FitRow rows[] = {
      {{{WndKind::Static, 1, "a", CRect(12, 10, 200, 30), WS_VISIBLE},
        {WndKind::Button, IDOK, "OK", CRect(100, 300, 180, 326), kShown}},
       338, "12 below the button, as the controls stand 12 from the left"},
      {{{WndKind::Button, IDOK, "OK", CRect(16, 40, 96, 62), kShown},
        {WndKind::Button, IDCANCEL, "x", CRect(60, 70, 140, 92), WS_DISABLED | WS_TABSTOP}},
       78, "a button made hidden and disabled leaves no room under it"},
      {{{WndKind::Static, 1, "later", CRect(16, 40, 96, 90), 0},
        {WndKind::Button, IDOK, "OK", CRect(16, 10, 96, 30), kShown}},
       106, "a hidden control that may be shown later keeps its room"},
      {{{WndKind::Button, IDCANCEL, "x", CRect(60, 70, 140, 92), WS_DISABLED}}, 500, "nothing to show: as made"},
      {{}, 500, "no controls: as made"},
  };
  for (const FitRow& row : rows) {
    DialogTemplate t;
    t.width = 400;
    t.height = 500;
    t.controls = row.controls;
    EXPECT_EQ(FittedHeight(t), row.height) << row.why;
  }
}

}  // namespace
