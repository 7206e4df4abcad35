// The pending finds: its template, one line per find sorted by text, and nothing changed.
#include <vector>

#include "DialogTestSupport.h"
#include "frontend/dialogs/CPendingFindsDlg.h"
#include "game/ZQV_ItemArray.h"

namespace {

using D = CPendingFindsDlg;

class PendingFindsDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApp(); }

  // Runs the dialog modally, notes its lines and their items, then does `act`.
  INT_PTR Run(const std::function<void(CPendingFindsDlg&)>& act) {
    // Lives for one run, so lines and items are copied out for the tests to look at afterwards.
    CPendingFindsDlg dlg(&m_finds);
    ModalDriverGuard driver([&](CDialog& d) {
      auto& finds = static_cast<CPendingFindsDlg&>(d);
      d.GetWindowText(m_caption);
      for (int i = 0; i < finds.m_list.GetCount(); ++i) {
        // Appended to what is already there, so a test with several runs has to clear both vectors
        // in between.
        m_lines.push_back(finds.m_list.LineText(i));
        m_items.push_back(reinterpret_cast<ZQV_Item*>(finds.m_list.GetItemData(i)));
      }
      act(finds);
    });
    return dlg.DoModal();
  }

  ZQV_ItemArray m_finds;
  CString m_caption;
  std::vector<CString> m_lines;
  std::vector<ZQV_Item*> m_items;
};

TEST_F(PendingFindsDlgTest, EachFindIsALineOrderedByItsCodePageBytes) {
  auto* ring = new ZQV_Item(ZQV_ItemJewel, 0, MakeGrade(ZQV_FormRing, 1), 3);
  auto* pot = new ZQV_Item(ZQV_ItemAntique, 0, 0, 10);
  // The last argument is the depth of the find. With 0 the line begins with 宝箱から instead of a
  // depth.
  auto* boxed = new ZQV_Item(ZQV_ItemAntique, 2, 0, 0);
  auto* rough = new ZQV_Item(ZQV_ItemJewel, 0, 0, 2);
  for (ZQV_Item* find : {ring, pot, boxed, rough}) m_finds.Add(find);
  ASSERT_EQ(Run([](CPendingFindsDlg& d) { Press(d, IDOK); }), IDOK);
  EXPECT_EQ(m_caption, "保留中の取得埋蔵品一覧");
  // 深 is 0x905B and 宝 0x95F3; after "深さ " the digit '1' sorts before '2' and '3'.
  EXPECT_EQ(m_lines, (std::vector<CString>{"深さ 10 で取得した壷", "深さ 2 で取得したシルバーの原石",
                                           "深さ 3 で取得したシルバーの指輪", "宝箱から取得した絵画"}));
  // The pointers have to come in the sorted order too, so an item has to move along with its text.
  EXPECT_EQ(m_items, (std::vector<ZQV_Item*>{pot, rough, ring, boxed})) << "each line holds its find";
  EXPECT_EQ(m_finds.GetSize(), 4);
  // The ring was added first but stands third in the list, so sorting the array itself would show
  // here.
  EXPECT_EQ(m_finds.GetItem(0), ring) << "the array is left as it was";
}

TEST_F(PendingFindsDlgTest, TheTemplateAndItsWaysOut) {
  m_finds.Add(new ZQV_Item(ZQV_ItemJewel, 1, 0, 1));
  // Each row opens a new dialog on the same single find, acts on it and names the result DoModal
  // has to return.
  struct Row {
    std::function<void(CPendingFindsDlg&)> act;
    INT_PTR result;
    const char* what;
  } rows[] = {
      {[](CPendingFindsDlg& d) { Press(d, IDOK); }, IDOK, "OK"},
      {[](CPendingFindsDlg& d) { d.DialogKey(VK_RETURN); }, IDOK, "Enter"},
      {[](CPendingFindsDlg& d) { d.DialogKey(VK_ESCAPE); }, IDCANCEL, "Escape"},
      {[](CPendingFindsDlg& d) {
         Press(d, D::IDC_DISCARD);  // hidden and disabled: no press reaches it
         d.m_list.UserSelect(0);
         EXPECT_FALSE(d.HasEnded());
         Press(d, IDOK);
       },
       IDOK, "捨てる and a selection do nothing"},
  };
  for (const Row& row : rows) {
    m_lines.clear();
    m_items.clear();
    EXPECT_EQ(Run([&](CPendingFindsDlg& d) {
                // The template is checked before the row's own steps, because those end the
                // dialog.
                EXPECT_EQ(ControlText(d, D::IDC_DISCARD), "捨てる");
                EXPECT_FALSE(d.GetDlgItem(D::IDC_DISCARD)->IsWindowVisible());
                EXPECT_FALSE(d.GetDlgItem(D::IDC_DISCARD)->IsWindowEnabled());
                EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
                EXPECT_TRUE(static_cast<CButton*>(d.GetDlgItem(IDOK))->IsDefault());
                bool label = false;
                // The label is looked for by its text among the children, and one match is enough.
                // The |= style of the flag keeps an earlier match when later children differ.
                for (CWnd* c : d.Children()) {
                  CString t;
                  c->GetWindowText(t);
                  label = label || t == "掘り起こした埋蔵品の一覧";
                }
                EXPECT_TRUE(label);
                row.act(d);
              }),
              row.result)
        << row.what;
    EXPECT_EQ(m_lines, (std::vector<CString>{"深さ 1 で取得したべっこうの原石"})) << row.what;
  }
  // The find is still there after all four runs, the one with the press on 捨てる included.
  EXPECT_EQ(m_finds.GetSize(), 1);
}

}  // namespace
