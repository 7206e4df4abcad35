// The floor choice from town: the return points listed newest first, the radio buttons and the result.
#include <vector>

#include "DialogTestSupport.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "game/ZQV_Data.h"
#include "platform/wnd/CListBox.h"

namespace {

using Act = std::function<void(CFloorSelectDlg&)>;

// A snapshot of the controls, taken inside the modal run before the test's action can change or
// close anything. Each default differs from what a shown return point gives, so a driver that
// never ran cannot pass for one.
struct Opened {
  std::vector<CString> lines;
  int selection = LB_ERR;
  bool listEnabled = false;
  bool returnPointEnabled = false;
  UINT upStairsChecked = 0;
  UINT returnPointChecked = 0;
};

// Run does the work of each test: it fills the return points, opens a new dialog and keeps both
// the snapshot and the dialog for the checks that follow.
class FloorSelectDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApp(); }

  // Opens the dialog on the return points, notes what it shows, then runs `act`.
  INT_PTR Run(std::vector<int> returnFloors, const Act& act) {
    // Emptied first because a test may call Run several times on the same data; the points of the
    // earlier call would otherwise be listed too.
    m_data.m_returnFloors.RemoveAll();
    for (int f : returnFloors) m_data.m_returnFloors.Add(f);
    // Held in a member so that GetChosenFloor can still be asked after DoModal has returned.
    m_dlg = std::make_unique<CFloorSelectDlg>(&m_data);
    m_opened = Opened();
    // The driver runs within DoModal, and the guard puts the previous driver back when Run
    // returns. Each `act` has to end the dialog itself, here with OK, Cancel or Escape.
    ModalDriverGuard driver([&](CDialog& d) {
      auto& dlg = static_cast<CFloorSelectDlg&>(d);
      for (int i = 0; i < dlg.m_list.GetCount(); ++i) m_opened.lines.push_back(dlg.m_list.LineText(i));
      m_opened.selection = dlg.m_list.GetCurSel();
      m_opened.listEnabled = dlg.m_list.IsWindowEnabled();
      m_opened.returnPointEnabled = dlg.GetDlgItem(CFloorSelectDlg::IDC_TO_RETURN_POINT)->IsWindowEnabled();
      m_opened.upStairsChecked = dlg.IsDlgButtonChecked(CFloorSelectDlg::IDC_TO_UP_STAIRS);
      m_opened.returnPointChecked = dlg.IsDlgButtonChecked(CFloorSelectDlg::IDC_TO_RETURN_POINT);
      act(dlg);
    });
    return m_dlg->DoModal();
  }

  ZQV_Data m_data;
  std::unique_ptr<CFloorSelectDlg> m_dlg;
  Opened m_opened;
};

TEST_F(FloorSelectDlgTest, ReturnPointsAreListedNewestFirstWithTheListChosen) {
  // Floors count from 0 and the lines from 1, so floor 9 reads as 10. The array order 0, 4, 9
  // turns round in the list.
  ASSERT_EQ(Run({0, 4, 9}, [](CFloorSelectDlg& d) { Press(d, IDOK); }), IDOK);
  EXPECT_EQ(m_opened.lines, (std::vector<CString>{"地下 10 階", "地下 5 階", "地下 1 階"}));
  EXPECT_EQ(m_opened.selection, 0);
  EXPECT_TRUE(m_opened.listEnabled);
  EXPECT_TRUE(m_opened.returnPointEnabled);
  EXPECT_EQ(m_opened.returnPointChecked, 1u);
  EXPECT_EQ(m_opened.upStairsChecked, 0u);
  EXPECT_EQ(m_dlg->GetChosenFloor(), 9) << "the first line is the return point added last";
}

TEST_F(FloorSelectDlgTest, TheChosenFloorFollowsTheRadioButtonsAndTheList) {
  struct Row {
    Act act;
    int floor;
    const char* what;
  } rows[] = {
      {[](CFloorSelectDlg& d) { d.m_list.UserSelect(2), Press(d, IDOK); }, 0, "the last line"},
      {[](CFloorSelectDlg& d) { d.m_list.UserSelect(1), Press(d, IDOK); }, 4, "a middle line"},
      {[](CFloorSelectDlg& d) { Press(d, CFloorSelectDlg::IDC_TO_UP_STAIRS), Press(d, IDOK); }, -1,
       "the up stairs disable the list"},
      {[](CFloorSelectDlg& d) {
         Press(d, CFloorSelectDlg::IDC_TO_UP_STAIRS);
         EXPECT_FALSE(d.m_list.IsWindowEnabled());
         Press(d, CFloorSelectDlg::IDC_TO_RETURN_POINT);
         d.m_list.UserSelect(1);
         Press(d, IDOK);
       },
       4, "the return point enables the list again"},
      {[](CFloorSelectDlg& d) { d.m_list.UserSelect(-1), Press(d, IDOK); }, -1, "no line selected"},
  };
  for (const Row& row : rows) {
    ASSERT_EQ(Run({0, 4, 9}, row.act), IDOK) << row.what;
    EXPECT_EQ(m_dlg->GetChosenFloor(), row.floor) << row.what;
  }
}

TEST_F(FloorSelectDlgTest, WithoutAReturnPointOnlyTheUpStairsAreOffered) {
  ASSERT_EQ(Run({}, [](CFloorSelectDlg& d) {
              // The button exists, so Press finds it, but its click must have no effect while it
              // is disabled; OK then still returns the up stairs.
              Press(d, CFloorSelectDlg::IDC_TO_RETURN_POINT);
              Press(d, IDOK);
            }),
            IDOK);
  EXPECT_TRUE(m_opened.lines.empty());
  EXPECT_EQ(m_opened.upStairsChecked, 1u);
  EXPECT_FALSE(m_opened.listEnabled);
  EXPECT_FALSE(m_opened.returnPointEnabled);
  EXPECT_EQ(m_dlg->GetChosenFloor(), CFloorSelectDlg::UpStairs) << "the disabled radio button took no press";
}

TEST_F(FloorSelectDlgTest, CancelEndsWithoutAChoice) {
  EXPECT_EQ(Run({3}, [](CFloorSelectDlg& d) { Press(d, IDCANCEL); }), IDCANCEL);
  EXPECT_EQ(m_opened.lines, (std::vector<CString>{"地下 4 階"}));
  // Escape has to give the same result as the cancel button.
  EXPECT_EQ(Run({3}, [](CFloorSelectDlg& d) { d.DialogKey(VK_ESCAPE); }), IDCANCEL);
}

}  // namespace
