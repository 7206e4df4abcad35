// The status dialog's test bench: a game in mid-play, a view that records what is posted
// to it, recorded message boxes, a small string table and one modal run at a time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "frontend/dialogs/CStatusDlg.h"
#include "game/ZQV_Data.h"
#include "platform/afx/MessageBox.h"
#include "platform/wnd/PostedTasks.h"

// A game view that keeps every private message posted to it.
class PostRecordingView : public CWnd {
 public:
  std::vector<std::tuple<UINT, WPARAM, LPARAM>> m_posted;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) m_posted.emplace_back(message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

inline const std::map<UINT, CString>& TestStrings() {
  static const std::map<UINT, CString> strings = {
      {160, "爆弾の説明"},   {162, "重爆弾"},         {163, "木っ端微塵場宇弾"},
      {192, "ダガーの説明"}, {193, "レイピアの説明"}, {212, "スリングの説明"},
      {213, "ボウの説明"},
  };
  return strings;
}

inline bool LookupTestString(UINT nID, CString& rText) {
  const auto it = TestStrings().find(nID);
  if (it == TestStrings().end()) return false;
  rText = it->second;
  return true;
}

// A player some way into the game: hurt, lantern part used, a few supplies, a rapier
// chosen over the dagger, a jewel and an antique collected.
inline void FillGame(ZQV_Data& d) {
  d.m_money = 15000;
  d.m_hitPoints = 29;
  d.m_lanternFuel = 450;
  d.m_spareFuel = 1;
  d.m_herbs = 2;
  d.m_purpleMushrooms = 1;
  d.m_blueMushrooms = 0;
  d.m_food = 3;
  d.m_arrows = 0;
  d.m_bombs = 4;
  d.m_pickaxeUses = 0;
  d.m_diggerFuel = 7;
  d.m_acid = 0;
  d.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
  d.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 1));
  d.m_weaponChoice = 1;
  d.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
  d.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 1));
  d.m_bowChoice = 0;
  d.m_armour.m_kind = ZQV_ItemArmour;
  d.m_armour.m_index = 0;
  d.m_armour.m_count = 10;  // wear, of durability 30
  auto* necklace = new ZQV_Item(ZQV_ItemJewel, 14, MakeGrade(ZQV_FormNecklace, 2));  // 1800000 each
  necklace->m_count = 2;
  d.m_ownedJewels.Add(necklace);
  auto* pot = new ZQV_Item(ZQV_ItemAntique, 0, MakeGrade(ZQV_FormLarge, 1));  // 140000
  pot->m_count = 1;
  d.m_ownedAntiques.Add(pot);
  d.m_itemKnown[KnownFood] = d.m_itemKnown[KnownArrows] = d.m_itemKnown[KnownBomb] = 1;
  d.m_itemKnown[KnownRepairKit] = 1;
  d.m_supplyCounts[SupplyCountRepairKits] = 2;
  d.m_guidance = 1;
}

class StatusDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AfxSetStringTable(&LookupTestString);
    ASSERT_TRUE(m_view.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
    FillGame(m_data);
  }
  void TearDown() override {
    CDialog::SetModalDriver(nullptr);
    AfxSetStringTable(nullptr);
  }

  // Runs the dialog modally with act as the user, then delivers what was posted.
  INT_PTR Run(const std::function<void(CStatusDlg&)>& act) {
    CStatusDlg dlg(&m_data, &m_view, [this](const CString& caption, UINT id, CWnd* parent) {
      m_descriptions.push_back({caption, id, parent});
    });
    CDialog::SetModalDriver([&](CDialog& d) { act(static_cast<CStatusDlg&>(d)); });
    const INT_PTR result = dlg.DoModal();
    PumpPostedTasks();
    return result;
  }

  static CString Text(const CWnd& dlg, int id) {
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
  }
  static bool Shown(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible() != FALSE; }
  static bool Enabled(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static void Click(CWnd& dlg, int id) { static_cast<CButton*>(dlg.GetDlgItem(id))->Click(); }

  struct Description {
    CString caption;
    UINT id;
    CWnd* parent;
  };

  RecordingMessageBoxRouter m_boxes;
  PostRecordingView m_view;
  ZQV_Data m_data;
  std::vector<Description> m_descriptions;
};
