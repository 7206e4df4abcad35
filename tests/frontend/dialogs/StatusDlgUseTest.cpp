// The status dialog's uses: herb, lantern refill, purple mushroom and repair kit with their
// questions, limits and refusals; the redraw request; OK and cancel; the item descriptions.
#include "StatusDlgTestSupport.h"
#include "game/SaveFileCheck.h"

namespace {

using D = CStatusDlg;
// Presses the status dialog's buttons and compares the game, the message boxes and the posted
// messages with what each use should leave behind. Uses write to the game at once and survive a
// cancel, whereas the combo boxes and the guidance switch reach it only through OK. Answers to
// questions must be scripted before the dialog runs. A redraw request is queued at the press and
// recorded by the view once the posted tasks are pumped after DoModal. The type defined here is
// that of the yes/no questions, with No as the default button.
constexpr UINT kQuestion = MB_YESNO | MB_DEFBUTTON2;

// The part of the game a use may change.
struct Belongings {
  // The order of the members matters: the table below fills them by position, as in {30, 1, 450,
  // 1, 1, 2, 0}.
  int hitPoints, herbs, fuel, spareCans, purple, repairKits, rapierFlags;
  // Compares every member, so a use that also changed something unrelated would fail.
  bool operator==(const Belongings&) const = default;
};

// Reads the flags of weapon 1, so the game must hold at least two weapons, as FillGame provides.
Belongings Take(const ZQV_Data& d) {
  return {d.m_hitPoints, d.m_herbs,  d.m_lanternFuel, d.m_spareFuel, d.m_purpleMushrooms,
          d.m_supplyCounts[SupplyCountRepairKits], d.m_weapons.GetItem(1)->m_flags};
}

// GoogleTest finds this through the type's namespace and prints named values when a comparison
// fails, in place of raw bytes.
void PrintTo(const Belongings& b, std::ostream* os) {
  *os << "{hp " << b.hitPoints << ", herbs " << b.herbs << ", fuel " << b.fuel << ", cans " << b.spareCans
      << ", purple " << b.purple << ", kits " << b.repairKits << ", rapier flags " << b.rapierFlags << "}";
}

struct Box {
  const char* text;
  const char* caption;
  UINT type;
};

// Each row is one press on a fresh game. Herbs add 15 and purple mushrooms 12, up to 30 hit
// points; a spare can adds 300, up to 600 fuel. From 10 hit points that gives 25 or 22, and from
// 100 fuel 400. At the limit nothing is consumed and a notice replaces the question.
TEST_F(StatusDlgTest, EachUseChangesTheGameOrSaysWhyNot) {
  const Belongings start{29, 2, 450, 1, 1, 2, 0};  // FillGame
  const char* kRapierRepaired =
      "現在のレイピアは、既に修理されたことがあります\n二度以上修理することはできません。可能であれば新品を調達して下さい";
  // Boxes are listed in the order shown. A successful repair has two boxes but one scripted
  // answer, since the second only informs. Redraws is 1 for a completed refill or mushroom and 0
  // for herbs, repairs and refusals.
  struct Row {
    const char* what;
    std::function<void(ZQV_Data&)> set;
    int button;
    std::vector<int> answers;
    Belongings after;
    std::vector<Box> boxes;
    int redraws;
  } rows[] = {
      {"herb, yes: 29 + 15 stops at 30", [](ZQV_Data&) {}, D::IDC_USE_HERB, {IDYES}, {30, 1, 450, 1, 1, 2, 0},
       {{"薬草を１つ使用します。よろしいですか？", "体力回復", kQuestion}}, 0},
      {"herb, yes, from 10", [](ZQV_Data& d) { d.m_hitPoints = 10; }, D::IDC_USE_HERB, {IDYES},
       {25, 1, 450, 1, 1, 2, 0}, {{"薬草を１つ使用します。よろしいですか？", "体力回復", kQuestion}}, 0},
      {"herb, no", [](ZQV_Data&) {}, D::IDC_USE_HERB, {IDNO}, start,
       {{"薬草を１つ使用します。よろしいですか？", "体力回復", kQuestion}}, 0},
      {"herb at full health", [](ZQV_Data& d) { d.m_hitPoints = 30; }, D::IDC_USE_HERB, {},
       {30, 2, 450, 1, 1, 2, 0}, {{"体力は最大値です。薬草を使用する必要はありません", "体力回復", MB_ICONEXCLAMATION}}, 0},
      {"lantern, yes: 450 + 300 stops at 600", [](ZQV_Data&) {}, D::IDC_REFILL, {IDYES}, {29, 2, 600, 0, 1, 2, 0},
       {{"ランタンの予備燃料を１つ使用します。よろしいですか？", "燃料補給", kQuestion}}, 1},
      {"lantern, yes, from 100", [](ZQV_Data& d) { d.m_lanternFuel = 100; }, D::IDC_REFILL, {IDYES},
       {29, 2, 400, 0, 1, 2, 0}, {{"ランタンの予備燃料を１つ使用します。よろしいですか？", "燃料補給", kQuestion}}, 1},
      {"lantern, no", [](ZQV_Data&) {}, D::IDC_REFILL, {IDNO}, start,
       {{"ランタンの予備燃料を１つ使用します。よろしいですか？", "燃料補給", kQuestion}}, 0},
      {"lantern already full", [](ZQV_Data& d) { d.m_lanternFuel = 600; }, D::IDC_REFILL, {},
       {29, 2, 600, 1, 1, 2, 0},
       {{"ランタン燃料は満杯です。補給する必要はありません", "燃料補給", MB_ICONEXCLAMATION}}, 0},
      {"purple mushroom, yes: 29 + 12 stops at 30", [](ZQV_Data&) {}, D::IDC_EAT_PURPLE, {IDYES},
       {30, 2, 450, 1, 0, 2, 0}, {{"紫キノコを食べます。よろしいですか？", "紫キノコを食す", kQuestion}}, 1},
      {"purple mushroom, yes, from 10", [](ZQV_Data& d) { d.m_hitPoints = 10; }, D::IDC_EAT_PURPLE, {IDYES},
       {22, 2, 450, 1, 0, 2, 0}, {{"紫キノコを食べます。よろしいですか？", "紫キノコを食す", kQuestion}}, 1},
      {"purple mushroom, no", [](ZQV_Data&) {}, D::IDC_EAT_PURPLE, {IDNO}, start,
       {{"紫キノコを食べます。よろしいですか？", "紫キノコを食す", kQuestion}}, 0},
      {"purple mushroom at full health", [](ZQV_Data& d) { d.m_hitPoints = 30; }, D::IDC_EAT_PURPLE, {},
       {30, 2, 450, 1, 1, 2, 0},
       {{"体力は最大値です。紫キノコを食べる必要はありません", "紫キノコを食す", MB_ICONEXCLAMATION}}, 0},
      {"repair kit on the rapier, yes", [](ZQV_Data&) {}, D::IDC_REPAIR_KIT, {IDYES},
       {29, 2, 450, 1, 1, 1, ZQV_ItemProtected},
       {{"レイピアに修理具材を使用しますか？", "修理具材の割り当て", kQuestion},
        {"レイピアに修理具材を使用しました", "修理具材の割り当て", MB_ICONINFORMATION}},
       0},
      {"repair kit on the rapier, no", [](ZQV_Data&) {}, D::IDC_REPAIR_KIT, {IDNO}, start,
       {{"レイピアに修理具材を使用しますか？", "修理具材の割り当て", kQuestion}}, 0},
      {"the dagger never wears", [](ZQV_Data& d) { d.m_weaponChoice = 0; }, D::IDC_REPAIR_KIT, {}, start,
       {{"ダガーは壊れません。修理不要です", "修理具材の割り当て", MB_ICONEXCLAMATION}}, 0},
      {"a second kit", [](ZQV_Data& d) { d.m_weapons.GetItem(1)->m_flags = ZQV_ItemProtected; }, D::IDC_REPAIR_KIT,
       {}, {29, 2, 450, 1, 1, 2, ZQV_ItemProtected},
       {{"現在のレイピアには、既に修理具材が使用されています", "修理具材の割り当て", MB_ICONEXCLAMATION}}, 0},
      {"a weapon repaired once", [](ZQV_Data& d) { d.m_weapons.GetItem(1)->m_flags = ZQV_ItemRepaired; },
       D::IDC_REPAIR_KIT, {}, {29, 2, 450, 1, 1, 2, ZQV_ItemRepaired},
       {{kRapierRepaired, "修理具材の割り当て", MB_ICONEXCLAMATION}}, 0},
      {"no repair kit", [](ZQV_Data& d) { d.m_supplyCounts[SupplyCountRepairKits] = 0; }, D::IDC_REPAIR_KIT, {},
       {29, 2, 450, 1, 1, 0, 0}, {}, 0},
  };
  for (const Row& row : rows) {
    ZQV_Data data;
    FillGame(data);
    row.set(data);
    // A router for this row alone, so its records hold only the boxes of this press.
    RecordingMessageBoxRouter boxes;
    for (int answer : row.answers) boxes.ScriptAnswer(answer);
    PostRecordingView view;
    view.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0);
    CStatusDlg dlg(&data, &view);
    CDialog::SetModalDriver([&](CDialog& d) {
      Press(d, row.button);
      // Checked inside the driver, while the dialog is still open: a message sent directly would
      // already have been recorded.
      EXPECT_TRUE(view.m_posted.empty()) << row.what << ": the request is posted, not sent";
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << row.what;
    // Delivers the queued request. Without this the view's record would still be empty at the
    // comparison below.
    PumpPostedTasks();
    EXPECT_EQ(Take(data), row.after) << row.what << ": kept though the dialog was cancelled";
    // Equal sizes are required before the loop indexes both lists.
    ASSERT_EQ(boxes.Records().size(), row.boxes.size()) << row.what;
    for (size_t i = 0; i < row.boxes.size(); ++i) {
      const auto& shown = boxes.Records()[i];
      EXPECT_EQ(shown.text, row.boxes[i].text) << row.what;
      EXPECT_EQ(shown.caption, row.boxes[i].caption) << row.what;
      EXPECT_EQ(shown.type, row.boxes[i].type) << row.what;
      EXPECT_EQ(shown.owner, &dlg) << row.what << ": owned by the dialog";
    }
    // Parentheses choose the count-and-value constructor: 1 gives one WM_USER entry, 0 gives an
    // empty list.
    const std::vector<std::tuple<UINT, WPARAM, LPARAM>> redraw(row.redraws, {WM_USER, 0, 0});
    EXPECT_EQ(view.m_posted, redraw) << row.what;
  }
}

TEST_F(StatusDlgTest, LinesFollowAUseAtOnce) {
  // One yes for each of the three uses below, which all ask first.
  m_boxes.ScriptAnswer(IDYES);
  m_boxes.ScriptAnswer(IDYES);
  m_boxes.ScriptAnswer(IDYES);
  Run([&](CStatusDlg& dlg) {
    Press(dlg, D::IDC_USE_HERB);
    EXPECT_EQ(ControlText(dlg, D::IDC_HIT_POINTS), "最大") << "29 + a herb";
    EXPECT_EQ(ControlText(dlg, D::IDC_HERBS), "残り 1 個");
    Press(dlg, D::IDC_REFILL);
    EXPECT_EQ(ControlText(dlg, D::IDC_LANTERN), "最大");
    EXPECT_EQ(ControlText(dlg, D::IDC_SPARE_FUEL), "なし");
    EXPECT_FALSE(Enabled(dlg, D::IDC_REFILL)) << "the last can is gone";
    // The herb has filled the hit points to 30, where the mushroom would be refused. From 15 it
    // gives 27, and 27 of 30 is 90 percent.
    m_data.m_hitPoints = 15;
    Press(dlg, D::IDC_EAT_PURPLE);
    EXPECT_FALSE(Shown(dlg, D::IDC_EAT_PURPLE)) << "the last mushroom is eaten";
    EXPECT_FALSE(Shown(dlg, D::IDC_PURPLE_COUNT));
    EXPECT_EQ(ControlText(dlg, D::IDC_HIT_POINTS), "残り 90 ％") << "15 + a mushroom";
  });
}

TEST_F(StatusDlgTest, UsedButtonsTakeNoMorePresses) {
  // A single herb, so one use brings the count to zero and must disable the button.
  m_data.m_herbs = 1;
  m_data.m_spareFuel = 0;
  m_data.m_purpleMushrooms = 0;
  m_boxes.ScriptAnswer(IDYES);
  Run([&](CStatusDlg& dlg) {
    m_data.m_hitPoints = 5;
    Press(dlg, D::IDC_USE_HERB);
    ASSERT_EQ(m_data.m_herbs, 0);
    EXPECT_FALSE(Enabled(dlg, D::IDC_USE_HERB));
    Press(dlg, D::IDC_USE_HERB);
    // Direct calls bypass the disabled or hidden buttons and reach the uses themselves, which must
    // also stop at a count of zero.
    dlg.OnUseHerb();
    dlg.OnRefillLantern();
    dlg.OnEatPurpleMushroom();
  });
  // 5 + 15 = 20 shows that exactly one herb took effect.
  EXPECT_EQ(m_data.m_hitPoints, 20);
  EXPECT_EQ(m_boxes.Records().size(), 1u) << "with none left, no question: the disabled button takes no press, and the uses ask nothing";
}

// The game starts with weapon 1, bow 0 and guidance 1, and the driver changes all three. A stored
// result is thus 0, 1, 0 and an untouched one 1, 0, 1, with no value that fits both.
TEST_F(StatusDlgTest, OkStoresTheChoicesAndCancelLeavesThem) {
  struct Row {
    const char* what;
    std::function<void(CStatusDlg&)> close;
    INT_PTR result;
    int weapon, bow, guidance;
  } rows[] = {
      {"OK", [](CStatusDlg& d) { Press(d, IDOK); }, IDOK, 0, 1, 0},
      {"Enter", [](CStatusDlg& d) { d.DialogKey(VK_RETURN); }, IDOK, 0, 1, 0},
      {"Escape reaches the hidden Cancel", [](CStatusDlg& d) { d.DialogKey(VK_ESCAPE); }, IDCANCEL, 1, 0, 1},
      {"the close box", [](CStatusDlg& d) { d.SendMessage(WM_CLOSE); }, IDCANCEL, 1, 0, 1},
  };
  for (const Row& row : rows) {
    ZQV_Data data;
    FillGame(data);
    CStatusDlg dlg(&data, &m_view);
    CDialog::SetModalDriver([&](CDialog& d) {
      auto& s = static_cast<CStatusDlg&>(d);
      s.m_weaponCombo.UserSelect(0);
      s.m_bowCombo.UserSelect(1);
      // The press toggles the automatic check box from 1 to 0; the game's own value changes only
      // if the dialog closes with OK.
      Press(s, D::IDC_GUIDANCE);
      row.close(s);
    });
    EXPECT_EQ(dlg.DoModal(), row.result) << row.what;
    EXPECT_EQ(data.m_weaponChoice, row.weapon) << row.what;
    EXPECT_EQ(data.m_bowChoice, row.bow) << row.what;
    EXPECT_EQ(data.m_guidance, row.guidance) << row.what;
  }
}

// An empty combo selection must not reach the game as a choice. Each list is handled separately:
// clearing the weapon line keeps weapon 1 while the bow still moves to 1.
TEST_F(StatusDlgTest, OkWithAnEmptySelectionKeepsAChoiceTheGameFileTakes) {
  struct Row {
    const char* what;
    bool clearWeapon, clearBow;
    int weapon, bow;
  } rows[] = {
      {"no melee line selected", true, false, 1, 1},
      {"no bow line selected", false, true, 0, 0},
      {"neither", true, true, 1, 0},
  };
  for (const Row& row : rows) {
    ZQV_Data data;
    FillGame(data);  // the rapier (1) and the sling (0) in use
    CStatusDlg dlg(&data, &m_view);
    CDialog::SetModalDriver([&](CDialog& d) {
      auto& s = static_cast<CStatusDlg&>(d);
      // Other lines are selected before the clearing, so a kept value proves that the game's old
      // choice stayed and not the last line picked.
      s.m_weaponCombo.UserSelect(0);
      s.m_bowCombo.UserSelect(1);
      if (row.clearWeapon) s.m_weaponCombo.SetCurSel(-1);
      if (row.clearBow) s.m_bowCombo.SetCurSel(-1);
      Press(s, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK) << row.what;
    EXPECT_EQ(data.m_weaponChoice, row.weapon) << row.what;
    EXPECT_EQ(data.m_bowChoice, row.bow) << row.what;
    EXPECT_TRUE(SaveFileCheck::IsValidGame(data)) << row.what << ": the next start loads this game";
  }
}

TEST_F(StatusDlgTest, AUseUndoesAnUnconfirmedGuidanceSwitchButKeepsTheCombos) {
  m_boxes.ScriptAnswer(IDYES);
  Run([&](CStatusDlg& dlg) {
    dlg.m_weaponCombo.UserSelect(0);
    Press(dlg, D::IDC_GUIDANCE);
    // Confirms that the switch really moved; otherwise its return to 1 after the herb would prove
    // nothing.
    ASSERT_EQ(dlg.IsDlgButtonChecked(D::IDC_GUIDANCE), 0u);
    // A completed use refreshes the dialog from the game, where guidance is still 1. The weapon
    // choice exists only in the combo box at this point and must survive.
    Press(dlg, D::IDC_USE_HERB);
    EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_GUIDANCE), 1u) << "Refresh shows the stored switch again";
    EXPECT_EQ(dlg.m_weaponCombo.GetCurSel(), 0) << "the combo boxes are filled once";
    EXPECT_EQ(dlg.m_weaponCombo.GetCount(), 2);
    EXPECT_EQ(ControlText(dlg, D::IDC_WEAPON_TEXT), "ダガーの説明");
    Press(dlg, IDOK);
  });
  EXPECT_EQ(m_data.m_weaponChoice, 0);
  // OK stores what the box shows, and the refresh had already set it back to 1.
  EXPECT_EQ(m_data.m_guidance, 1);
}

TEST_F(StatusDlgTest, ChoosingAWeaponOrBowShowsItsText) {
  m_data.m_weapons.Add(new ZQV_Item(ZQV_ItemSupply, SupplyBomb));
  // Neighbouring rows expect different texts, so a text left over from the previous selection
  // would fail.
  struct Row {
    bool bow;
    int line;
    const char* text;
    const char* what;
  } rows[] = {
      {false, 0, "ダガーの説明", "text 192"},
      {true, 1, "ボウの説明", "a bow's text 213"},
      {true, 0, "スリングの説明", "text 212"},
      {false, 2, "", "an item of another kind has none"},
      {false, 1, "レイピアの説明", "text 193"},
  };
  Run([&](CStatusDlg& dlg) {
    for (const Row& row : rows) {
      (row.bow ? dlg.m_bowCombo : dlg.m_weaponCombo).UserSelect(row.line);
      EXPECT_EQ(ControlText(dlg, D::IDC_WEAPON_TEXT), row.text) << row.what;
      // The member must agree with the control, so both the stored text and the displayed one are
      // checked.
      EXPECT_EQ(dlg.m_weaponText, row.text) << row.what;
    }
  });
}

TEST_F(StatusDlgTest, ItemButtonsShowTheirDescriptions) {
  m_data.m_blueMushrooms = 1;
  // Supply rows show only when held or known, and a hidden button takes no press; setting every
  // flag makes their buttons usable. The blue mushroom depends on its count instead, hence the
  // line above.
  for (int& known : m_data.m_itemKnown) known = 1;
  // The position in this list decides the text: entry i must show string 160 + i, so the food
  // button at position 4 shows 164. Reordering the entries would break the match.
  const std::vector<std::pair<int, const char*>> buttons = {
      {1058, "爆弾"},           {1059, "青キノコ"},     {1060, "重爆弾"},     {1061, "木っ端微塵爆弾"},
      {1016, "食料"},           {1051, "矢"},           {1052, "睡眠薬"},     {1053, "とりもち"},
      {1054, "すり抜けゼリー"}, {1055, "敷居カーテン"}, {1056, "空圧ガード"}, {1057, "分身くん"},
      {1062, "手榴弾"},         {1068, "探知機"},
  };
  // Kept for comparison only. The dialog is gone once Run returns, so the pointer must not be
  // dereferenced afterwards.
  CWnd* dialog = nullptr;
  Run([&](CStatusDlg& dlg) {
    dialog = &dlg;
    for (const auto& [id, caption] : buttons) Press(dlg, id);
    // This button is hidden and disabled. Its press must add neither a description nor a message
    // box, which the size check and the last line confirm.
    Press(dlg, D::IDC_ADD_MONEY);
  });
  ASSERT_EQ(m_descriptions.size(), buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    CString text;
    text.Format("説明 %u", static_cast<UINT>(160 + i));
    EXPECT_EQ(m_descriptions[i].caption, buttons[i].second) << buttons[i].first;
    EXPECT_EQ(m_descriptions[i].text, text) << buttons[i].first;
    EXPECT_EQ(m_descriptions[i].owner, dialog) << "over the status dialog";
  }
  EXPECT_TRUE(m_boxes.Records().empty());
}

TEST_F(StatusDlgTest, HiddenRowsTakeNoPress) {
  Run([&](CStatusDlg& dlg) {
    // FillGame leaves no blue mushrooms and no known grenades, so these two presses must do
    // nothing. The bomb's press shows that a visible button does respond in the same run.
    Press(dlg, D::IDC_BLUE_INFO);
    Press(dlg, D::IDC_GRENADE);
    Press(dlg, D::IDC_BOMB_INFO);
  });
  ASSERT_EQ(m_descriptions.size(), 1u) << "only the bomb's button is shown";
  EXPECT_EQ(m_descriptions[0].caption, "爆弾");
}

}  // namespace
