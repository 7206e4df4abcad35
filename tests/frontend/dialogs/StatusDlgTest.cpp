// The status dialog's template and what it shows: every value line, the supply rows that
// become known, the combo boxes and the weapon description.
#include <set>

#include "StatusDlgTestSupport.h"
#include "platform/wnd/DialogTemplate.h"

namespace {

using D = CStatusDlg;

// Checks the status dialog in two ways: by running it on a prepared game and reading its controls,
// and by reading its template without running it. FillGame supplies the base state; the table
// tests give every row a fresh copy, change one thing and open the dialog once. Their drivers only
// read and never press OK, so DoModal ends with IDCANCEL. Values are checked as the exact text
// shown, with percentages cut to whole numbers, while supply rows are also checked for visibility
// and for the known flag that opening the dialog leaves in the game.
TEST_F(StatusDlgTest, OpensModallyAndShowsTheGameInMidPlay) {
  // The percentages drop the fraction: 29 * 100 / 30 is 96.6 and shows 96, 450 of 600 gives 75, 7
  // of 20 gives 35. The assets are 15000 + 2 * 1800000 + 140000 = 3755000.
  struct Row {
    int id;
    const char* text;
    const char* what;
  } rows[] = {
      {D::IDC_MONEY, "$15000", "money"},
      {D::IDC_ASSETS, "$3755000", "money + 2 necklaces at 1800000 + a large pot at 140000"},
      {D::IDC_HIT_POINTS, "残り 96 ％", "29 of 30 hit points, rounded down"},
      {D::IDC_LANTERN, "残り 75 ％", "450 of 600 fuel"},
      {D::IDC_HERBS, "残り 2 個", "herbs"},
      {D::IDC_SPARE_FUEL, "残り 1 個", "spare cans"},
      {D::IDC_PURPLE_COUNT, "残り 1 個", "purple mushrooms"},
      {D::IDC_FOOD, "3 食", "food"},
      {D::IDC_ARROWS, "なし", "no arrows"},
      {D::IDC_PICKAXE, "ピックアックスなし", "no pickaxe uses"},
      {D::IDC_DIGGER, "燃料 35 ％", "7 of 20 digger fuel"},
      {D::IDC_ACID, "なし", "no acid"},
      {D::IDC_BOMBS, "残り 4 個", "bombs"},
      {D::IDC_ARMOUR, "革鎧", "armour worn 10 of 30"},
      {D::IDC_WEAPON_TEXT, "レイピアの説明", "the chosen melee weapon's text 193"},
  };
  // Filled inside the driver and compared after the run, so the checks need nothing from the
  // dialog once it has closed.
  std::vector<CString> weapons, bows;
  int weaponLine = -1, bowLine = -1;
  const INT_PTR result = Run([&](CStatusDlg& dlg) {
    EXPECT_TRUE(dlg.IsModal());
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "ステータス・回復");
    for (const Row& row : rows) EXPECT_EQ(ControlText(dlg, row.id), row.text) << row.what;
    EXPECT_EQ(dlg.IsDlgButtonChecked(D::IDC_GUIDANCE), 1u);
    EXPECT_TRUE(Enabled(dlg, D::IDC_USE_HERB));
    EXPECT_TRUE(Enabled(dlg, D::IDC_REFILL));
    EXPECT_TRUE(Shown(dlg, D::IDC_EAT_PURPLE));
    EXPECT_FALSE(Shown(dlg, D::IDC_BLUE_INFO)) << "no blue mushroom: its button is hidden";
    EXPECT_FALSE(Shown(dlg, D::IDC_BLUE_COUNT));
    for (int i = 0; i < dlg.m_weaponCombo.GetCount(); ++i) weapons.push_back(dlg.m_weaponCombo.LineText(i));
    for (int i = 0; i < dlg.m_bowCombo.GetCount(); ++i) bows.push_back(dlg.m_bowCombo.LineText(i));
    // Lines count from 0, so the stored choice 1 is the rapier, the second weapon added.
    weaponLine = dlg.m_weaponCombo.GetCurSel();
    bowLine = dlg.m_bowCombo.GetCurSel();
  });
  EXPECT_EQ(result, IDCANCEL) << "nobody pressed OK";
  EXPECT_EQ(weapons, (std::vector<CString>{"ダガー", "レイピア"}));
  EXPECT_EQ(bows, (std::vector<CString>{"スリング", "ボウ"}));
  EXPECT_EQ(weaponLine, 1);
  EXPECT_EQ(bowLine, 0);
}

TEST_F(StatusDlgTest, LimitsAndEmptyValues) {
  // Large rows need 64-bit arithmetic: 2000000000 * 100 / 20 is 10000000000 percent, and 2000
  // necklaces at 1800000 plus 140000 and 15000 make 3600155000. Small ones show the cut: 1 of 30
  // gives 3, 5 of 600 gives 0. Armour counts wear upwards, so 30 of 30 reads as none and 29 still
  // shows the name.
  struct Row {
    std::function<void(ZQV_Data&)> set;
    int id;
    const char* text;
    const char* what;
  } rows[] = {
      {[](ZQV_Data& d) { d.m_hitPoints = 30; }, D::IDC_HIT_POINTS, "最大", "30 hit points"},
      {[](ZQV_Data& d) { d.m_hitPoints = 1; }, D::IDC_HIT_POINTS, "残り 3 ％", "1 hit point"},
      {[](ZQV_Data& d) { d.m_lanternFuel = 600; }, D::IDC_LANTERN, "最大", "a full lantern"},
      {[](ZQV_Data& d) { d.m_lanternFuel = 5; }, D::IDC_LANTERN, "残り 0 ％", "5 fuel rounds to 0"},
      {[](ZQV_Data& d) { d.m_diggerFuel = 20; }, D::IDC_DIGGER, "燃料 100 ％", "a full can"},
      {[](ZQV_Data& d) { d.m_diggerFuel = 0; }, D::IDC_DIGGER, "燃料なし", "no digger fuel"},
      {[](ZQV_Data& d) { d.m_diggerFuel = 2000000000; }, D::IDC_DIGGER, "燃料 10000000000 ％",
       "an unbounded count from a file does not overflow"},
      {[](ZQV_Data& d) { d.m_pickaxeUses = 1; }, D::IDC_PICKAXE, "ピックアックスあり", "pickaxe"},
      {[](ZQV_Data& d) { d.m_food = 0; }, D::IDC_FOOD, "なし", "no food"},
      {[](ZQV_Data& d) { d.m_arrows = 30; }, D::IDC_ARROWS, "30 本", "arrows"},
      {[](ZQV_Data& d) { d.m_herbs = 0; }, D::IDC_HERBS, "なし", "no herbs"},
      {[](ZQV_Data& d) { d.m_acid = -3; }, D::IDC_ACID, "なし", "a negative count reads as none"},
      {[](ZQV_Data& d) { d.m_armour.m_count = 30; }, D::IDC_ARMOUR, "なし", "armour worn to its durability"},
      {[](ZQV_Data& d) { d.m_armour.m_kind = ZQV_ItemNone; }, D::IDC_ARMOUR, "なし", "no armour"},
      {[](ZQV_Data& d) { d.m_armour.m_index = 2, d.m_armour.m_count = 29; }, D::IDC_ARMOUR, "頑丈な革鎧",
       "one use left"},
      {[](ZQV_Data& d) { d.m_ownedJewels.GetItem(0)->m_count = 2000; }, D::IDC_ASSETS, "$3600155000",
       "value times count past 2^31 is not wrapped"},
      {[](ZQV_Data& d) { d.m_money = 10000000000LL; }, D::IDC_MONEY, "$10000000000", "64-bit money"},
      {[](ZQV_Data& d) { d.m_weaponChoice = 0; }, D::IDC_WEAPON_TEXT, "ダガーの説明", "the dagger's text"},
      {[](ZQV_Data& d) { d.m_weapons.GetItem(1)->m_index = 9; }, D::IDC_WEAPON_TEXT, "",
       "text 201 missing from the string table"},
  };
  for (const Row& row : rows) {
    // A new game for each row keeps one row's change out of the next. The change goes in after
    // FillGame, which would otherwise overwrite it.
    ZQV_Data fresh;
    FillGame(fresh);
    row.set(fresh);
    CStatusDlg dlg(&fresh, &m_view);
    CString shown;
    // The callback refers to locals of this pass. The next pass installs its own, and TearDown
    // clears the last one.
    CDialog::SetModalDriver([&](CDialog& d) { shown = ControlText(d, row.id); });
    dlg.DoModal();
    EXPECT_EQ(shown, row.text) << row.what;
  }
}

// The two kinds of use differ when the count is zero: herb and refill buttons are checked for
// being disabled, the mushroom button and its count for being hidden.
TEST_F(StatusDlgTest, UseButtonsFollowTheCounts) {
  m_data.m_herbs = 0;
  m_data.m_spareFuel = 0;
  m_data.m_purpleMushrooms = 0;
  m_data.m_blueMushrooms = 3;
  Run([&](CStatusDlg& dlg) {
    EXPECT_FALSE(Enabled(dlg, D::IDC_USE_HERB)) << "no herb";
    EXPECT_FALSE(Enabled(dlg, D::IDC_REFILL)) << "no spare can";
    EXPECT_FALSE(Shown(dlg, D::IDC_EAT_PURPLE)) << "no purple mushroom";
    EXPECT_FALSE(Shown(dlg, D::IDC_PURPLE_COUNT));
    EXPECT_TRUE(Shown(dlg, D::IDC_BLUE_INFO));
    EXPECT_EQ(ControlText(dlg, D::IDC_BLUE_COUNT), "残り 3 個");
  });
}

// A row shows when its count is above zero or its known flag is already set. Opening the dialog
// also sets the flag for a held supply, so the row will remain after the last one is used.
TEST_F(StatusDlgTest, SupplyRowsAppearOnceKnownAndMakeTheirItemKnown) {
  // The detector count is a charge shown against 30: 16 * 100 / 30 is 53.3 and shows 53. A known
  // detector with charge 0 keeps its row but reads as none.
  struct Row {
    std::function<void(ZQV_Data&)> set;
    int label;
    int count;
    int known;
    const char* text;  // null: the row is hidden
    const char* what;
  } rows[] = {
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountMoles] = 1; }, D::IDC_MOLE, D::IDC_MOLE_COUNT, KnownMole,
       "残り 1 個", "a mole held"},
      {[](ZQV_Data& d) { d.m_itemKnown[KnownHeavyBomb] = 1; }, D::IDC_HEAVY_BOMB, D::IDC_HEAVY_BOMB_COUNT,
       KnownHeavyBomb, "なし", "a heavy bomb once held keeps its row"},
      {[](ZQV_Data&) {}, D::IDC_SHATTER_BOMB, D::IDC_SHATTER_BOMB_COUNT, KnownShatterBomb, nullptr,
       "a bomb never held has no row"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountUnfilled] = 2; }, D::IDC_SLEEPING_PILL,
       D::IDC_SLEEPING_PILL_COUNT, KnownUnfilled, "残り 2 個", "the count no supply fills"},
      {[](ZQV_Data&) {}, D::IDC_REPAIR_KIT, D::IDC_REPAIR_KIT_COUNT, KnownRepairKit, "残り 2 個",
       "repair kits, known from the start"},
      {[](ZQV_Data& d) { d.m_birdLime = 3; }, D::IDC_BIRD_LIME, D::IDC_BIRD_LIME_COUNT, KnownBirdLime, "残り 3 個",
       "bird-lime has a field of its own"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountMoles] = 2; }, D::IDC_GRENADE, D::IDC_GRENADE_COUNT,
       KnownGrenade, nullptr, "another supply's count shows no grenade row"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountJellies] = 10; }, D::IDC_JELLY, D::IDC_JELLY_COUNT, KnownJelly,
       "残り 10 個", "jellies"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountCurtains] = 1; }, D::IDC_CURTAIN, D::IDC_CURTAIN_COUNT,
       KnownCurtain, "残り 1 個", "curtains"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountAirGuards] = 4; }, D::IDC_AIR_GUARD, D::IDC_AIR_GUARD_COUNT,
       KnownAirGuard, "残り 4 個", "air guards"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountDecoys] = 1; }, D::IDC_DECOY, D::IDC_DECOY_COUNT, KnownDecoy,
       "残り 1 個", "decoys"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountDetectorCharge] = 30; }, D::IDC_DETECTOR,
       D::IDC_DETECTOR_COUNT, KnownDetector, "残燃料 100 ％", "a full detector"},
      {[](ZQV_Data& d) { d.m_supplyCounts[SupplyCountDetectorCharge] = 16; }, D::IDC_DETECTOR,
       D::IDC_DETECTOR_COUNT, KnownDetector, "残燃料 53 ％", "a detector part used"},
      {[](ZQV_Data& d) { d.m_itemKnown[KnownDetector] = 1; }, D::IDC_DETECTOR, D::IDC_DETECTOR_COUNT, KnownDetector,
       "なし", "a spent detector"},
  };
  for (const Row& row : rows) {
    ZQV_Data fresh;
    FillGame(fresh);
    row.set(fresh);
    CStatusDlg dlg(&fresh, &m_view);
    // Both start as true so that the hidden rows cannot pass if the driver never runs; for the
    // shown rows the text comparison catches that case.
    bool labelShown = true, countShown = true;
    CString text;
    CDialog::SetModalDriver([&](CDialog& d) {
      labelShown = Shown(d, row.label);
      countShown = Shown(d, row.count);
      text = ControlText(d, row.count);
    });
    dlg.DoModal();
    EXPECT_EQ(labelShown, row.text != nullptr) << row.what;
    EXPECT_EQ(countShown, row.text != nullptr) << row.what;
    // A hidden row's text is left unchecked, as only its visibility matters.
    if (row.text) {
      EXPECT_EQ(text, row.text) << row.what;
    }
    // Works in both directions: a shown row must end with the flag at 1, and a hidden one must not
    // be made known merely by opening the dialog.
    EXPECT_EQ(fresh.m_itemKnown[row.known], row.text ? 1 : 0) << row.what << ": the known flag after the run";
  }
}

// Reads the template only; the dialog is built but never run, so the styles checked are those
// before any game value changes them.
TEST_F(StatusDlgTest, TemplateHoldsTheControlsWithTheirCaptions) {
  CStatusDlg dlg(&m_data, &m_view);
  const DialogTemplate* t = FindDialogTemplate(D::IDD);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->caption, "ステータス・回復");
  // Holds pointers into the template's own control list, so nothing is copied and the list must
  // stay unchanged while the map is in use.
  std::map<UINT, const ControlTemplate*> byId;
  // Plain labels share the id 0xFFFF and cannot be keyed by it. A multiset compares their texts
  // regardless of order and still notices a label that appears twice.
  std::multiset<CString> labels;
  for (const ControlTemplate& c : t->controls) {
    // For any other id, emplace reports false when the id is already taken, which makes a
    // duplicate fail here.
    if (c.id == 0xFFFF) labels.insert(c.text);
    else EXPECT_TRUE(byId.emplace(c.id, &c).second) << "id " << c.id << " once";
  }
  EXPECT_EQ(labels, (std::multiset<CString>{"所持金", "総資産", "体力", "ランタン", "シャベル", "掘削機", "剛硫酸",
                                            "近接武器", "間接武器", "鎧"}));
  // The visibility column holds the full expected state of two style bits. WS_DISABLED alone
  // therefore means disabled and not visible, as for Cancel and the add-money button.
  struct Row {
    UINT id;
    WndKind kind;
    const char* caption;  // null: any
    DWORD visibility;
  } rows[] = {
      {IDOK, WndKind::Button, nullptr, WS_VISIBLE},
      {IDCANCEL, WndKind::Button, nullptr, WS_DISABLED},
      {D::IDC_ADD_MONEY, WndKind::Button, "所持金加算", WS_DISABLED},
      {D::IDC_USE_HERB, WndKind::Button, "薬草使用", WS_VISIBLE},
      {D::IDC_REFILL, WndKind::Button, "燃料補給", WS_VISIBLE},
      {D::IDC_EAT_PURPLE, WndKind::Button, "紫茸使用", WS_VISIBLE},
      {D::IDC_REPAIR_KIT, WndKind::Button, "修理具材", WS_VISIBLE},
      {D::IDC_MOLE, WndKind::Static, "掘削モグラ", WS_VISIBLE},
      {D::IDC_HEAVY_BOMB, WndKind::Button, "重爆弾", WS_VISIBLE},
      {D::IDC_SHATTER_BOMB, WndKind::Button, "大爆弾", WS_VISIBLE},
      {D::IDC_SLEEPING_PILL, WndKind::Button, "睡眠薬", WS_VISIBLE},
      {D::IDC_BIRD_LIME, WndKind::Button, "とりもち", WS_VISIBLE},
      {D::IDC_GRENADE, WndKind::Button, "手榴弾", WS_VISIBLE},
      {D::IDC_JELLY, WndKind::Button, "すり抜け", WS_VISIBLE},
      {D::IDC_CURTAIN, WndKind::Button, "敷居ｶｰﾃﾝ", WS_VISIBLE},
      {D::IDC_AIR_GUARD, WndKind::Button, "空圧ｶﾞｰﾄﾞ", WS_VISIBLE},
      {D::IDC_DECOY, WndKind::Button, "分身くん", WS_VISIBLE},
      {D::IDC_DETECTOR, WndKind::Button, "探知機", WS_VISIBLE},
      {D::IDC_BOMB_INFO, WndKind::Button, nullptr, WS_VISIBLE},
      {D::IDC_BLUE_INFO, WndKind::Button, nullptr, WS_VISIBLE},
      {D::IDC_FOOD_INFO, WndKind::Button, nullptr, WS_VISIBLE},
      {D::IDC_ARROWS_INFO, WndKind::Button, nullptr, WS_VISIBLE},
      {D::IDC_WEAPON, WndKind::ComboBox, nullptr, WS_VISIBLE},
      {D::IDC_BOW, WndKind::ComboBox, nullptr, WS_VISIBLE},
      {D::IDC_GUIDANCE, WndKind::Button, nullptr, WS_VISIBLE},
  };
  for (const Row& row : rows) {
    const auto it = byId.find(row.id);
    // Has to stop the test, because the iterator is dereferenced on the next line.
    ASSERT_NE(it, byId.end()) << row.id;
    const ControlTemplate& c = *it->second;
    EXPECT_EQ(c.kind, row.kind) << row.id;
    if (row.caption) {
      EXPECT_EQ(c.text, row.caption) << row.id;
    }
    // Masking with both bits and comparing for equality also proves that the other bit is off.
    EXPECT_EQ(c.style & (WS_VISIBLE | WS_DISABLED), row.visibility) << row.id;
  }
  // Button types are values within a masked field, not separate flags, so the field is compared
  // whole instead of testing a bit.
  EXPECT_EQ(byId.at(D::IDC_GUIDANCE)->style & BS_TYPEMASK, BS_AUTOCHECKBOX);
  EXPECT_EQ(byId.at(IDOK)->style & BS_TYPEMASK, BS_DEFPUSHBUTTON) << "Enter presses OK";
  // These ids are only required to exist and to be static; their captions and visibility are left
  // open.
  for (int id : {1021, 1022, 1024, 1025, 1027, 1030, 1031, 1032, 1033, 1034, 1036, 1037, 1038, 1039, 1040, 1041,
                 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050, 1065, 1067, 1069}) {
    // Stops before at(), which would throw for a missing id.
    ASSERT_TRUE(byId.count(id)) << id;
    EXPECT_EQ(byId.at(id)->kind, WndKind::Static) << id;
  }
}

// Covers every control in the template, including those that start hidden, so a row that appears
// later cannot cover its neighbour.
TEST_F(StatusDlgTest, TemplateControlsFitTheDialogWithoutOverlapping) {
  CStatusDlg dlg(&m_data, &m_view);
  const DialogTemplate* t = FindDialogTemplate(D::IDD);
  ASSERT_NE(t, nullptr);
  // Strict comparisons let controls touch: with a.right and b.left both 50, b.left < a.right is
  // false and there is no overlap.
  auto overlap = [](const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  for (size_t i = 0; i < t->controls.size(); ++i) {
    const ControlTemplate& a = t->controls[i];
    // Right and bottom may equal the dialog's size, since a rectangle's far edges lie just outside
    // it.
    EXPECT_TRUE(a.rect.left >= 0 && a.rect.top >= 0 && a.rect.right <= t->width && a.rect.bottom <= t->height)
        << a.id << " " << a.text.GetString() << " lies inside the dialog";
    // Starting at i + 1 compares each pair once and never a control with itself.
    for (size_t j = i + 1; j < t->controls.size(); ++j) {
      const ControlTemplate& b = t->controls[j];
      EXPECT_FALSE(overlap(a.rect, b.rect)) << a.id << " " << a.text.GetString() << " overlaps " << b.id << " "
                                            << b.text.GetString();
    }
  }
}

}  // namespace
