// The explanation box, the information dialog and the quick help: what they show and how they end.
#include <vector>

#include "DialogTestSupport.h"
#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/CInfoDlg.h"
#include "frontend/dialogs/CQuickHelpDlg.h"
#include "game/ZQV_Data.h"

namespace {

// Runs three modal dialogs with a scripted user. Each test fills a string table or game data,
// builds the dialog and installs a ModalDriverGuard whose callback acts while DoModal runs. The
// callback reads captions and controls, partly into locals that are compared once DoModal has
// returned, and ends the dialog by a press of OK or by Escape. The driver therefore has to be in
// place before DoModal. The fixture itself only makes sure that an application exists.
class SmallDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApp(); }
};

TEST_F(SmallDialogsTest, DescriptionShowsItsStringTableTextUnderTheGivenCaption) {
  TestStringTable table({{242, "迷路は基本的に、高価なものほど見返りが多く設定されています。\n\nまた…"},
                         {162, "重爆弾"}});
  struct Row {
    const char* caption;
    UINT id;
    const char* text;
    const char* what;
  } rows[] = {
      {"迷路の選択の前に", 242, "迷路は基本的に、高価なものほど見返りが多く設定されています。\n\nまた…", "a page with line breaks"},
      {"重爆弾", 162, "重爆弾", "a text that is only a name is the whole explanation"},
      {"説明", 999, "", "a number the table lacks shows nothing"},
  };
  for (const Row& row : rows) {
    CDescriptionDlg dlg(row.caption, row.id);
    CString caption, text;
    // Starts as true so that a driver that never ran would fail the check below instead of passing
    // it by default.
    bool cancelShown = true;
    ModalDriverGuard driver([&](CDialog& d) {
      d.GetWindowText(caption);
      text = ControlText(d, CDescriptionDlg::IDC_DESCRIPTION_TEXT);
      cancelShown = d.GetDlgItem(IDCANCEL)->IsWindowVisible();
      Press(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << row.what;
    EXPECT_EQ(caption, row.caption) << row.what;
    EXPECT_EQ(text, row.text) << row.what;
    EXPECT_FALSE(cancelShown) << row.what;
  }
}

TEST_F(SmallDialogsTest, InformationShowsMoneyFameAndCollectionRates) {
  // Rates are whole percentages of 216 jewels and 24 antiques: 54 of 216 gives 25, 215 of 216
  // gives 99.5 and shows 99, 7 of 24 gives 29.1 and shows 29.
  struct Row {
    LONGLONG money;
    int fame, killReward, jewels, antiques;
    const char *moneyText, *fameText, *jewelText, *antiqueText;
    const char* what;
  } rows[] = {
      {15000, 150, 30, 54, 0, "15000", "180", "54種 ( 25% )", "0種 ( 0% )", "fame adds the kill reward"},
      {0, 0, 0, 215, 7, "0", "0", "215種 ( 99% )", "7種 ( 29% )", "rates are truncated"},
      {5000000000LL, 2147483647, 1, 216, 24, "5000000000", "2147483648", "216種 ( 100% )", "24種 ( 100% )",
       "64-bit money, and a fame sum past 32 bits does not wrap"},
      {-250, -10, 0, 1, 1, "-250", "-10", "1種 ( 0% )", "1種 ( 4% )", "debts show their sign"},
  };
  for (const Row& row : rows) {
    ZQV_Data data;
    data.m_money = row.money;
    data.m_fame = row.fame;
    data.m_killReward = row.killReward;
    // The remainder keeps the index below JewelCount however many items a row asks for; the
    // antiques below do the same.
    for (int i = 0; i < row.jewels; ++i) data.m_ownedJewels.Add(new ZQV_Item(ZQV_ItemJewel, i % JewelCount));
    for (int i = 0; i < row.antiques; ++i) data.m_ownedAntiques.Add(new ZQV_Item(ZQV_ItemAntique, i % AntiqueCount));
    CInfoDlg dlg(&data);
    std::vector<CString> shown;
    bool rareShown = true;
    CString caption;
    ModalDriverGuard driver([&](CDialog& d) {
      d.GetWindowText(caption);
      for (int id : {CInfoDlg::IDC_INFO_MONEY, CInfoDlg::IDC_INFO_FAME, CInfoDlg::IDC_INFO_JEWELS,
                     CInfoDlg::IDC_INFO_ANTIQUES, CInfoDlg::IDC_INFO_RARE})
        shown.push_back(ControlText(d, id));
      rareShown = d.GetDlgItem(CInfoDlg::IDC_INFO_RARE)->IsWindowVisible();
      Press(d, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << row.what;
    EXPECT_EQ(caption, "諸情報");
    // The order is that of the id list in the driver. The last entry is the rare line, which must
    // be empty as well as hidden.
    EXPECT_EQ(shown, (std::vector<CString>{row.moneyText, row.fameText, row.jewelText, row.antiqueText, ""}))
        << row.what;
    EXPECT_FALSE(rareShown) << row.what;
    EXPECT_EQ(data.m_money, row.money) << "the dialog changes nothing";
  }
}

// The topics as the help is laid out: button, caption, page number, title, hidden.
struct TopicRow {
  int button;
  const char* caption;
  UINT page;
  const char* title;
  bool hidden;
};
// Hidden topics stay in the table because their buttons must still exist with the right caption.
// The page numbers follow neither the button ids nor the row order, so each is written out.
const TopicRow kTopics[] = {
    {1005, "*移動操作", 129, "■ 移動操作 ■", false},   {1006, "*目的", 132, "■ 目的 ■", false},
    {1007, "移動と時間", 133, "■ 移動と時間 ■", false}, {1008, "発掘", 136, "■ ヒントと発掘 ■", false},
    {1009, "埋蔵物", 134, "■ 埋蔵物・その１ ■", false}, {1012, "埋蔵物２", 135, "■ 埋蔵物・その２ ■", true},
    {1010, "*情報管理", 131, "■ 情報管理 ■", false},   {1015, "*システム", 130, "■ システム ■", false},
    {1014, "戦闘", 137, "■ 戦闘 ■", false},             {1016, "*食事と排便", 138, "■ 食事と排便 ■", false},
    {1021, "街", 156, "■ 街 ■", false},                 {1017, "武器", 152, "■ 武器 ■", false},
    {1018, "資金調達", 154, "■ 資金調達 ■", false},     {1019, "迷路", 155, "■ 迷路 ■", true},
    {1011, "*序盤", 153, "■ 序盤 ■", true},             {1022, "モンスター", 157, "■ モンスター ■", false},
    {1023, "目的２", 158, "■ 目的・追記 ■", true},      {1020, "*行動操作", 159, "■ 行動操作 ■", false},
    {1024, "表示", 259, "■ 表示 ■", false},
};

// The page number is part of the text, so a button that showed another topic's page would fail the
// comparison.
CString PageText(UINT page) {
  CString text;
  text.Format("● ページ %u\n　本文", page);
  return text;
}

TEST_F(SmallDialogsTest, QuickHelpOpensOnMovementAndEachTopicButtonShowsItsPage) {
  std::map<UINT, CString> pages;
  for (const TopicRow& t : kTopics) pages[t.page] = PageText(t.page);
  TestStringTable table(pages);
  CQuickHelpDlg dlg;
  ModalDriverGuard driver([&](CDialog& d) {
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "クイックヘルプ");
    // Checked before any press: the first row leads to this same page and could not prove what the
    // help opens on.
    EXPECT_EQ(ControlText(d, CQuickHelpDlg::IDC_HELP_FRAME), "■ 移動操作 ■") << "opens on the first topic";
    EXPECT_EQ(ControlText(d, CQuickHelpDlg::IDC_HELP_TEXT), PageText(129));
    for (const TopicRow& t : kTopics) {
      CWnd* button = d.GetDlgItem(t.button);
      // Guards the uses of the pointer below. On failure it leaves the driver callback only, not
      // the whole test.
      ASSERT_NE(button, nullptr) << t.caption;
      CString text;
      button->GetWindowText(text);
      EXPECT_EQ(text, t.caption);
      EXPECT_EQ(button->IsWindowVisible(), t.hidden ? FALSE : TRUE) << t.caption;
      // A hidden button is checked for caption and visibility but not pressed.
      if (t.hidden) continue;
      Press(d, t.button);
      EXPECT_EQ(ControlText(d, CQuickHelpDlg::IDC_HELP_FRAME), t.title) << t.caption;
      EXPECT_EQ(ControlText(d, CQuickHelpDlg::IDC_HELP_TEXT), PageText(t.page)) << t.caption;
    }
    EXPECT_FALSE(d.HasEnded()) << "topic buttons do not close the help";
    Press(d, IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(SmallDialogsTest, QuickHelpShowsTheHiddenTopicsThroughOnTopic) {
  TestStringTable table({{158, PageText(158)}});
  CQuickHelpDlg dlg;
  ModalDriverGuard driver([&](CDialog& d) {
    auto& help = static_cast<CQuickHelpDlg&>(d);
    // Called directly because this topic's button is hidden. The table holds page 158 alone, so
    // the text can only come from this call.
    help.OnTopic(158, "■ 目的・追記 ■");
    EXPECT_EQ(ControlText(d, CQuickHelpDlg::IDC_HELP_FRAME), "■ 目的・追記 ■");
    EXPECT_EQ(help.m_helpText, PageText(158));
    d.DialogKey(VK_ESCAPE);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
