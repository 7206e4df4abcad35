// The status dialog: what it shows, the herb, lantern, mushroom and repair-kit uses, OK.
#include "frontend/dialogs/CStatusDlg.h"

#include <algorithm>

#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/DialogLayout.h"
#include "game/ZQV_Data.h"

namespace {

// Shows the player's condition and supplies, and lets some of them be used on the spot. Refresh
// turns the game data into texts, button states and visible rows, and the use handlers change the
// data at once and call it again. Weapon, bow and guidance choices wait in the controls until OnOK
// stores them. OnCommand routes combo changes and clicks, with tables tying supplies and
// description buttons to their controls. Changes that concern the view behind the dialog are
// announced to it by a posted message.
constexpr int kMaxHitPoints = 30;
// Both the limit for refilling and the 100 percent mark of the lantern text.
constexpr int kMaxLanternFuel = 600;
constexpr int kFullDiggerFuel = 20;     // one can of digging-machine fuel
constexpr int kFullDetectorCharge = 30;
constexpr int kHerbHealing = 15;
constexpr int kPurpleMushroomHealing = 12;
// Half a full lantern, so two cans fill an empty one.
constexpr int kSpareCanFuel = 300;
constexpr LPCTSTR kNone = "なし";

// Computed in 64 bits: counts read from a game file are not bounded.
LONGLONG Percent(int value, int full) { return static_cast<LONGLONG>(value) * 100 / full; }

// The format must hold exactly one %I64d, because the value is passed as a 64-bit argument
// whatever type the caller had.
CString Formatted(LPCTSTR format, LONGLONG value) {
  CString text;
  text.Format(format, value);
  return text;
}

// "残り %d 個" with the count, "なし" when there is none.
CString CountText(int count) { return count > 0 ? Formatted("残り %I64d 個", count) : CString(kNone); }

// The division drops the fraction, so 29 of 30 shows 96 percent. Values at or above full read as
// the maximum and never as more than 100.
CString FullOrPercent(int value, int full) {
  return value >= full ? CString("最大") : Formatted("残り %I64d ％", Percent(value, full));
}

// A supply row: its label (a description button but for the mole) and its count.
struct SupplyRow {
  int countEntry;  // entry of ZQV_Data::m_supplyCounts, or kBirdLimeCount
  // Entry of ZQV_Data::m_itemKnown that keeps the row visible once the supply has been seen.
  int knownEntry;
  int label;
  int countStatic;
};
// Negative so that it cannot coincide with an index; RefreshSupplyRows tests for it before
// indexing m_supplyCounts.
constexpr int kBirdLimeCount = -1;

// Each label except the mole and the repair kit also has an entry in kItemDescriptions, which is
// what makes a click on it open a text.
constexpr SupplyRow kSupplyRows[] = {
    {SupplyCountMoles, KnownMole, CStatusDlg::IDC_MOLE, CStatusDlg::IDC_MOLE_COUNT},
    {SupplyCountHeavyBombs, KnownHeavyBomb, CStatusDlg::IDC_HEAVY_BOMB, CStatusDlg::IDC_HEAVY_BOMB_COUNT},
    {SupplyCountShatterBombs, KnownShatterBomb, CStatusDlg::IDC_SHATTER_BOMB, CStatusDlg::IDC_SHATTER_BOMB_COUNT},
    {SupplyCountUnfilled, KnownUnfilled, CStatusDlg::IDC_SLEEPING_PILL, CStatusDlg::IDC_SLEEPING_PILL_COUNT},
    {SupplyCountRepairKits, KnownRepairKit, CStatusDlg::IDC_REPAIR_KIT, CStatusDlg::IDC_REPAIR_KIT_COUNT},
    {kBirdLimeCount, KnownBirdLime, CStatusDlg::IDC_BIRD_LIME, CStatusDlg::IDC_BIRD_LIME_COUNT},
    {SupplyCountGrenades, KnownGrenade, CStatusDlg::IDC_GRENADE, CStatusDlg::IDC_GRENADE_COUNT},
    {SupplyCountJellies, KnownJelly, CStatusDlg::IDC_JELLY, CStatusDlg::IDC_JELLY_COUNT},
    {SupplyCountCurtains, KnownCurtain, CStatusDlg::IDC_CURTAIN, CStatusDlg::IDC_CURTAIN_COUNT},
    {SupplyCountAirGuards, KnownAirGuard, CStatusDlg::IDC_AIR_GUARD, CStatusDlg::IDC_AIR_GUARD_COUNT},
    {SupplyCountDecoys, KnownDecoy, CStatusDlg::IDC_DECOY, CStatusDlg::IDC_DECOY_COUNT},
    {SupplyCountDetectorCharge, KnownDetector, CStatusDlg::IDC_DETECTOR, CStatusDlg::IDC_DETECTOR_COUNT},
};

struct ItemDescription {
  int button;
  LPCTSTR caption;
  UINT textId;
};

// The repair kit has no entry because OnCommand handles its button earlier, assigning a kit
// instead of describing it.
constexpr ItemDescription kItemDescriptions[] = {
    {CStatusDlg::IDC_BOMB_INFO, "爆弾", 160},         {CStatusDlg::IDC_BLUE_INFO, "青キノコ", 161},
    {CStatusDlg::IDC_HEAVY_BOMB, "重爆弾", 162},      {CStatusDlg::IDC_SHATTER_BOMB, "木っ端微塵爆弾", 163},
    {CStatusDlg::IDC_FOOD_INFO, "食料", 164},         {CStatusDlg::IDC_ARROWS_INFO, "矢", 165},
    {CStatusDlg::IDC_SLEEPING_PILL, "睡眠薬", 166},   {CStatusDlg::IDC_BIRD_LIME, "とりもち", 167},
    {CStatusDlg::IDC_JELLY, "すり抜けゼリー", 168},   {CStatusDlg::IDC_CURTAIN, "敷居カーテン", 169},
    {CStatusDlg::IDC_AIR_GUARD, "空圧ガード", 170},   {CStatusDlg::IDC_DECOY, "分身くん", 171},
    {CStatusDlg::IDC_GRENADE, "手榴弾", 172},         {CStatusDlg::IDC_DETECTOR, "探知機", 173},
};

// Money plus the jewel and antique collections at their value times their count; the
// sum wraps rather than overflows.
LONGLONG TotalAssets(const ZQV_Data& data) {
  // Added as unsigned because signed overflow is undefined in C++, while unsigned sums wrap in a
  // defined way.
  const ULONGLONG total = static_cast<ULONGLONG>(data.m_money) +
                          static_cast<ULONGLONG>(data.m_ownedJewels.GetTotalValue(TRUE)) +
                          static_cast<ULONGLONG>(data.m_ownedAntiques.GetTotalValue(TRUE));
  return static_cast<LONGLONG>(total);
}

// Filling only an empty combo lets Refresh run again after each use without resetting a selection
// the player has not yet confirmed. Lines are added in array order, and DescriptionOf and OnOK
// rely on that when they use a line number as an item index.
void FillOnce(CComboBox& combo, const ZQV_ItemArray& items, int choice) {
  if (combo.GetCount() != 0) return;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) combo.AddString(items.GetItem(i)->GetName());
  combo.SetCurSel(choice);
}

}  // namespace

// pView serves both as the dialog's parent and as the window that RequestRedraw notifies.
CStatusDlg::CStatusDlg(ZQV_Data* pData, CWnd* pView) : CDialog(IDD, pView), m_pData(pData), m_pView(pView) {
  RegisterDialogTemplateOnce(IDD, &CStatusDlg::MakeTemplate);
}

BOOL CStatusDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Comes after the base call, since Refresh works on combos and buttons that the data exchange
  // must first have attached.
  Refresh();
  return TRUE;
}

void CStatusDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_USE_HERB, m_useHerb);
  DDX_Control(pDX, IDC_REFILL, m_refill);
  DDX_Control(pDX, IDC_EAT_PURPLE, m_eatPurple);
  DDX_Control(pDX, IDC_PURPLE_COUNT, m_purpleCount);
  DDX_Control(pDX, IDC_BLUE_INFO, m_blueInfo);
  DDX_Control(pDX, IDC_BLUE_COUNT, m_blueCount);
  DDX_Control(pDX, IDC_WEAPON, m_weaponCombo);
  DDX_Control(pDX, IDC_BOW, m_bowCombo);
  DDX_Text(pDX, IDC_ACID, m_acidText);
  DDX_Text(pDX, IDC_BOMBS, m_bombsText);
  DDX_Text(pDX, IDC_DIGGER, m_diggerText);
  DDX_Text(pDX, IDC_LANTERN, m_lanternText);
  DDX_Text(pDX, IDC_HERBS, m_herbsText);
  DDX_Text(pDX, IDC_HIT_POINTS, m_hitPointsText);
  DDX_Text(pDX, IDC_PICKAXE, m_pickaxeText);
  DDX_Text(pDX, IDC_SPARE_FUEL, m_spareFuelText);
  DDX_Text(pDX, IDC_FOOD, m_foodText);
  DDX_Text(pDX, IDC_ARROWS, m_arrowsText);
  DDX_Text(pDX, IDC_MONEY, m_moneyText);
  DDX_Text(pDX, IDC_ASSETS, m_assetsText);
  DDX_Text(pDX, IDC_ARMOUR, m_armourText);
  DDX_Text(pDX, IDC_WEAPON_TEXT, m_weaponText);
  DDX_Check(pDX, IDC_GUIDANCE, m_guidanceCheck);
}

void CStatusDlg::Refresh() {
  ZQV_Data& d = *m_pData;
  m_moneyText.Format("$%I64d", d.m_money);
  m_assetsText.Format("$%I64d", TotalAssets(d));
  m_guidanceCheck = d.m_guidance;
  m_hitPointsText = FullOrPercent(d.m_hitPoints, kMaxHitPoints);
  m_lanternText = FullOrPercent(d.m_lanternFuel, kMaxLanternFuel);
  m_herbsText = CountText(d.m_herbs);
  // Follows the same condition as the handler's own check, so the button is enabled only when a
  // herb is left to use.
  m_useHerb.EnableWindow(d.m_herbs > 0);
  m_spareFuelText = CountText(d.m_spareFuel);
  m_refill.EnableWindow(d.m_spareFuel > 0);
  // Label and count of a mushroom appear together, and only while at least one is held. With none
  // left the row disappears instead of showing a zero.
  const int showPurple = d.m_purpleMushrooms > 0 ? SW_SHOW : SW_HIDE;
  m_eatPurple.ShowWindow(showPurple);
  m_purpleCount.ShowWindow(showPurple);
  if (d.m_purpleMushrooms > 0) m_purpleCount.SetWindowText(CountText(d.m_purpleMushrooms));
  const int showBlue = d.m_blueMushrooms > 0 ? SW_SHOW : SW_HIDE;
  m_blueInfo.ShowWindow(showBlue);
  m_blueCount.ShowWindow(showBlue);
  if (d.m_blueMushrooms > 0) m_blueCount.SetWindowText(CountText(d.m_blueMushrooms));
  m_foodText = d.m_food > 0 ? Formatted("%I64d 食", d.m_food) : CString(kNone);
  m_arrowsText = d.m_arrows > 0 ? Formatted("%I64d 本", d.m_arrows) : CString(kNone);
  FillOnce(m_weaponCombo, d.m_weapons, d.m_weaponChoice);
  FillOnce(m_bowCombo, d.m_bows, d.m_bowChoice);
  // Describes the line now selected in the combo, which may differ from the stored m_weaponChoice
  // until OK is pressed.
  m_weaponText = DescriptionOf(m_weaponCombo, d.m_weapons);
  const int durability = d.m_armour.GetDurability();
  // m_count is the wear so far: with a durability of 50 the armour is named up to 49 and counts as
  // none from 50 on. A durability of 0 means no armour.
  m_armourText = durability > 0 && d.m_armour.m_count < durability ? d.m_armour.GetName() : CString(kNone);
  m_pickaxeText = d.m_pickaxeUses > 0 ? "ピックアックスあり" : "ピックアックスなし";
  // 5 units of 20 show as 25 percent. Unlike the lantern text, this one has no upper cap.
  m_diggerText = d.m_diggerFuel > 0 ? Formatted("燃料 %I64d ％", Percent(d.m_diggerFuel, kFullDiggerFuel))
                                    : CString("燃料なし");
  m_acidText = CountText(d.m_acid);
  m_bombsText = CountText(d.m_bombs);
  RefreshSupplyRows();
  // Sends the texts gathered above to their controls; those set through control members are
  // already on screen.
  UpdateData(FALSE);
}

void CStatusDlg::RefreshSupplyRows() {
  ZQV_Data& d = *m_pData;
  for (const SupplyRow& row : kSupplyRows) {
    const int count = row.countEntry == kBirdLimeCount ? d.m_birdLime : d.m_supplyCounts[row.countEntry];
    CWnd* label = GetDlgItem(row.label);
    CWnd* countStatic = GetDlgItem(row.countStatic);
    if (!label || !countStatic) continue;
    // A supply appears once it is held or has been known before. Marking it known below keeps its
    // row, showing none, after the last one is used, so merely opening the dialog can change the
    // game data.
    const bool shown = d.m_itemKnown[row.knownEntry] == 1 || count > 0;
    label->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    countStatic->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!shown) continue;
    d.m_itemKnown[row.knownEntry] = 1;
    // The detector's entry holds charge rather than pieces: 15 of 30 shows as 50 percent. An empty
    // one takes the other branch and reads as none.
    if (row.countEntry == SupplyCountDetectorCharge && count > 0) {
      countStatic->SetWindowText(Formatted("残燃料 %I64d ％", Percent(count, kFullDetectorCharge)));
    } else {
      countStatic->SetWindowText(CountText(count));
    }
  }
}

CString CStatusDlg::DescriptionOf(const CComboBox& combo, const ZQV_ItemArray& items) {
  const int line = combo.GetCurSel();
  CString text;
  // No selection gives -1, and an empty array has no valid line, so both yield an empty text.
  if (line < 0 || line >= items.GetSize()) return text;
  const ZQV_Item* item = items.GetItem(line);
  const ZQV_EquipDef* def = GetEquipDef(item->m_kind, item->m_index);
  // A textId of 0 means the equipment has no description.
  if (def && def->textId != 0) text.LoadString(static_cast<UINT>(def->textId));
  return text;
}

BOOL CStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // Combo notifications are handled first because everything after the BN_CLICKED test deals with
  // clicks alone.
  if (code == CBN_SELCHANGE && (id == IDC_WEAPON || id == IDC_BOW)) {
    if (id == IDC_WEAPON) OnWeaponChanged();
    else OnBowChanged();
    return TRUE;
  }
  if (code != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_USE_HERB: OnUseHerb(); return TRUE;
    case IDC_REFILL: OnRefillLantern(); return TRUE;
    case IDC_EAT_PURPLE: OnEatPurpleMushroom(); return TRUE;
    case IDC_REPAIR_KIT: OnAssignRepairKit(); return TRUE;
    case IDC_ADD_MONEY: return TRUE;  // kept on the template; does nothing
    default: break;
  }
  // Reached only by ids the switch did not take, so a button listed in both places would never
  // open its description.
  for (const ItemDescription& item : kItemDescriptions) {
    if (item.button == id) {
      CDescriptionDlg description(item.caption, item.textId, this);
      description.DoModal();
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CStatusDlg::OnOK() {
  // Needed for the guidance check alone; the combos are asked directly for their selection.
  UpdateData(TRUE);
  // A combo without a selection (-1) keeps the choice: the game file refuses a choice that
  // names no weapon or bow held.
  const int weapon = m_weaponCombo.GetCurSel();
  if (weapon >= 0 && weapon < m_pData->m_weapons.GetSize()) m_pData->m_weaponChoice = weapon;
  const int bow = m_bowCombo.GetCurSel();
  if (bow >= 0 && bow < m_pData->m_bows.GetSize()) m_pData->m_bowChoice = bow;
  m_pData->m_guidance = m_guidanceCheck;
  EndDialog(IDOK);
}

void CStatusDlg::OnUseHerb() {
  ZQV_Data& d = *m_pData;
  if (d.m_herbs <= 0) return;
  if (d.m_hitPoints >= kMaxHitPoints) {
    MessageBox("体力は最大値です。薬草を使用する必要はありません", "体力回復", MB_ICONEXCLAMATION);
    return;
  }
  // No is the default button, so pressing Enter by habit does not spend the herb.
  if (MessageBox("薬草を１つ使用します。よろしいですか？", "体力回復", MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
  UpdateData(TRUE);
  // Capped at the maximum: 10 points become 25, while 20 become 30 and not 35.
  d.m_hitPoints = std::min(d.m_hitPoints + kHerbHealing, kMaxHitPoints);
  --d.m_herbs;
  Refresh();
}

void CStatusDlg::OnRefillLantern() {
  ZQV_Data& d = *m_pData;
  if (d.m_spareFuel <= 0) return;
  // A full lantern is refused before the question, so a can is never spent for nothing.
  if (d.m_lanternFuel >= kMaxLanternFuel) {
    MessageBox("ランタン燃料は満杯です。補給する必要はありません", "燃料補給", MB_ICONEXCLAMATION);
    return;
  }
  if (MessageBox("ランタンの予備燃料を１つ使用します。よろしいですか？", "燃料補給", MB_YESNO | MB_DEFBUTTON2) != IDYES)
    return;
  UpdateData(TRUE);
  // Fuel beyond the limit is lost: 200 becomes 500, but 500 becomes 600 and the can is still used
  // up.
  d.m_lanternFuel = std::min(d.m_lanternFuel + kSpareCanFuel, kMaxLanternFuel);
  --d.m_spareFuel;
  Refresh();
  // The lantern fuel has changed, so the view is asked to catch up while the dialog is still open.
  RequestRedraw();
}

void CStatusDlg::OnEatPurpleMushroom() {
  ZQV_Data& d = *m_pData;
  if (d.m_purpleMushrooms <= 0) return;
  if (d.m_hitPoints >= kMaxHitPoints) {
    MessageBox("体力は最大値です。紫キノコを食べる必要はありません", "紫キノコを食す", MB_ICONEXCLAMATION);
    return;
  }
  if (MessageBox("紫キノコを食べます。よろしいですか？", "紫キノコを食す", MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
  // Weaker than a herb: 10 points become 22, and 25 stop at 30.
  d.m_hitPoints = std::min(d.m_hitPoints + kPurpleMushroomHealing, kMaxHitPoints);
  --d.m_purpleMushrooms;
  Refresh();
  RequestRedraw();
}

void CStatusDlg::OnAssignRepairKit() {
  ZQV_Data& d = *m_pData;
  const int line = m_weaponCombo.GetCurSel();
  // The kit goes to the weapon selected in the combo, even if that choice is not yet stored.
  // Without a valid line or a kit the click does nothing.
  if (line < 0 || line >= d.m_weapons.GetSize() || d.m_supplyCounts[SupplyCountRepairKits] <= 0) return;
  ZQV_Item& weapon = *d.m_weapons.GetItem(line);
  const CString name = weapon.GetName();
  const LPCTSTR caption = "修理具材の割り当て";
  // The tests run from permanent to temporary reasons for refusal, and the question comes only
  // when none applies. A weapon takes one kit at a time, and none once it has been repaired.
  if (weapon.GetFlags() & ZQV_EquipNeverWears) {
    MessageBox(name + "は壊れません。修理不要です", caption, MB_ICONEXCLAMATION);
  } else if (weapon.m_flags & ZQV_ItemProtected) {
    MessageBox("現在の" + name + "には、既に修理具材が使用されています", caption, MB_ICONEXCLAMATION);
  } else if (weapon.m_flags & ZQV_ItemRepaired) {
    MessageBox("現在の" + name +
                   "は、既に修理されたことがあります\n二度以上修理することはできません。可能であれば新品を調達して下さい",
               caption, MB_ICONEXCLAMATION);
  } else if (MessageBox(name + "に修理具材を使用しますか？", caption, MB_YESNO | MB_DEFBUTTON2) == IDYES) {
    // Kit and mark change together before Refresh, so the row already shows the new count when the
    // confirmation appears.
    --d.m_supplyCounts[SupplyCountRepairKits];
    weapon.m_flags |= ZQV_ItemProtected;
    Refresh();
    MessageBox(name + "に修理具材を使用しました", caption, MB_ICONINFORMATION);
  }
}

void CStatusDlg::OnWeaponChanged() {
  // Fetches the guidance check as it stands on screen; otherwise the UpdateData(FALSE) below would
  // put back its old state.
  UpdateData(TRUE);
  m_weaponText = DescriptionOf(m_weaponCombo, m_pData->m_weapons);
  UpdateData(FALSE);
}

// Weapon and bow share one description field, so the text belongs to whichever combo was changed
// last, until Refresh shows the weapon's again.
void CStatusDlg::OnBowChanged() {
  UpdateData(TRUE);
  m_weaponText = DescriptionOf(m_bowCombo, m_pData->m_bows);
  UpdateData(FALSE);
}

void CStatusDlg::RequestRedraw() {
  // Posted rather than sent, so the handler finishes without waiting and the view acts when it
  // next processes its messages. A dialog made without a view skips this.
  if (m_pView) m_pView->PostMessage(WM_USER, 0, 0);
}
