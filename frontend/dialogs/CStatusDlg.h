// CStatusDlg: the status and item-use dialog (F5) over the game view.
#pragma once

#include "platform/wnd/CButton.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CStatic.h"

class ZQV_Data;
class ZQV_ItemArray;

// Item uses change the game data at once and stay when the dialog is cancelled; the
// weapon choices and the guidance switch are stored only by OK. Neither the data nor
// the view is owned. GUI thread only.
class CStatusDlg : public CDialog {
 public:
  enum { IDD = 152 };
  enum : int {
    IDC_FOOD_INFO = 1016,
    IDC_MONEY = 1021,
    IDC_HIT_POINTS = 1022,
    IDC_USE_HERB = 1023,
    IDC_HERBS = 1024,
    IDC_LANTERN = 1025,
    IDC_REFILL = 1026,
    IDC_SPARE_FUEL = 1027,
    IDC_WEAPON = 1028,
    IDC_BOW = 1029,
    IDC_DIGGER = 1030,
    IDC_PICKAXE = 1031,
    IDC_ACID = 1032,
    IDC_BOMBS = 1033,
    IDC_FOOD = 1034,
    IDC_EAT_PURPLE = 1035,
    IDC_PURPLE_COUNT = 1036,
    IDC_BLUE_COUNT = 1037,
    IDC_MOLE_COUNT = 1038,
    IDC_ARROWS = 1039,
    IDC_ASSETS = 1040,
    IDC_BIRD_LIME_COUNT = 1041,
    IDC_HEAVY_BOMB_COUNT = 1042,
    IDC_SHATTER_BOMB_COUNT = 1043,
    IDC_GRENADE_COUNT = 1044,
    IDC_ARMOUR = 1045,
    IDC_AIR_GUARD_COUNT = 1046,
    IDC_JELLY_COUNT = 1047,
    IDC_DECOY_COUNT = 1048,
    IDC_CURTAIN_COUNT = 1049,
    IDC_SLEEPING_PILL_COUNT = 1050,
    IDC_ARROWS_INFO = 1051,
    IDC_SLEEPING_PILL = 1052,
    IDC_BIRD_LIME = 1053,
    IDC_JELLY = 1054,
    IDC_CURTAIN = 1055,
    IDC_AIR_GUARD = 1056,
    IDC_DECOY = 1057,
    IDC_BOMB_INFO = 1058,
    IDC_BLUE_INFO = 1059,
    IDC_HEAVY_BOMB = 1060,
    IDC_SHATTER_BOMB = 1061,
    IDC_GRENADE = 1062,
    IDC_ADD_MONEY = 1063,
    IDC_MOLE = 1064,
    IDC_WEAPON_TEXT = 1065,
    IDC_REPAIR_KIT = 1066,
    IDC_REPAIR_KIT_COUNT = 1067,
    IDC_DETECTOR = 1068,
    IDC_DETECTOR_COUNT = 1069,
    IDC_GUIDANCE = 1070,
  };

  // pView is the game view: it gets WM_USER (0, 0) after each use that changes its bars.
  CStatusDlg(ZQV_Data* pData, CWnd* pView);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // Writes every value of the game data into the controls; the combo boxes are filled
  // only while empty, and supplies shown here become known for good.
  void Refresh();

  void OnUseHerb();
  void OnRefillLantern();
  void OnEatPurpleMushroom();
  void OnAssignRepairKit();
  void OnWeaponChanged();
  void OnBowChanged();

  CString m_acidText;
  CString m_bombsText;
  CString m_diggerText;
  CString m_lanternText;
  CString m_herbsText;
  CString m_hitPointsText;
  CString m_pickaxeText;
  CString m_spareFuelText;
  CString m_foodText;
  CString m_arrowsText;
  CString m_moneyText;
  CString m_assetsText;
  CString m_armourText;
  CString m_weaponText;
  int m_guidanceCheck = 0;

  CButton m_useHerb;
  CButton m_refill;
  CButton m_eatPurple;
  CStatic m_purpleCount;
  CButton m_blueInfo;
  CStatic m_blueCount;
  CComboBox m_weaponCombo;
  CComboBox m_bowCombo;

 private:
  static DialogTemplate MakeTemplate();  // template 152
  // The description of the line selected in combo, whose lines are the items of items.
  static CString DescriptionOf(const CComboBox& combo, const ZQV_ItemArray& items);
  void RefreshSupplyRows();
  void RequestRedraw();

  ZQV_Data* m_pData;
  CWnd* m_pView;
};
