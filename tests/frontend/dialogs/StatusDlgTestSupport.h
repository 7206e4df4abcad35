// The status dialog's test bench: a game in mid-play, a view that records what is posted
// to it, recorded message boxes, a small string table and one modal run at a time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "DialogTestSupport.h"
#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/CStatusDlg.h"
#include "game/ZQV_Data.h"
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

// The item texts 160 to 173 read "説明 <number>".
inline std::map<UINT, CString> StatusTestStrings() {
  std::map<UINT, CString> texts = {
      {192, "ダガーの説明"},
      {193, "レイピアの説明"},
      // One of the longest texts the weapon text box shows, as the game holds it.
      {196,
       "近接武器。五本の第三関節にはめて、拳で殴って使用する金属製ナックル。\n\nダメージは小さく、命中率そこそこ、"
       "反撃可能。\n\n命中すると、敵を奧へ吹っ飛ばす特殊能力がある。"},
      {212, "スリングの説明"},
      {213, "ボウの説明"},
  };
  for (UINT id = 160; id <= 173; ++id) texts[id].Format("説明 %u", id);
  return texts;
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
    ASSERT_TRUE(m_view.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
    FillGame(m_data);
  }
  void TearDown() override { CDialog::SetModalDriver(nullptr); }

  // Runs the dialog modally with act as the user, then delivers what was posted. A
  // description box opened on the way is read and closed.
  INT_PTR Run(const std::function<void(CStatusDlg&)>& act) {
    CStatusDlg dlg(&m_data, &m_view);
    ModalDriverGuard driver([&](CDialog& d) {
      if (auto* description = dynamic_cast<CDescriptionDlg*>(&d)) {
        CString caption;
        description->GetWindowText(caption);
        m_descriptions.push_back({caption, ControlText(d, CDescriptionDlg::IDC_DESCRIPTION_TEXT), d.Owner()});
        description->EndDialog(IDOK);
        return;
      }
      act(static_cast<CStatusDlg&>(d));
    });
    const INT_PTR result = dlg.DoModal();
    PumpPostedTasks();
    return result;
  }

  static bool Shown(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible() != FALSE; }
  static bool Enabled(const CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  struct Description {
    CString caption;
    CString text;
    CWnd* owner;
  };

  TestStringTable m_strings{StatusTestStrings()};
  RecordingMessageBoxRouter m_boxes;
  PostRecordingView m_view;
  ZQV_Data m_data;
  std::vector<Description> m_descriptions;
};
