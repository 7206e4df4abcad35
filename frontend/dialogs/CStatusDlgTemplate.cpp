// Template 152 of the status dialog: three columns of belongings, supplies and equipment.
#include "frontend/dialogs/CStatusDlg.h"

#include "frontend/dialogs/DialogLayout.h"

namespace {

// Lays out the status dialog on a grid of 26-unit rows and three columns, and returns the result
// as one DialogTemplate. RowTop turns a row number into a y position, and the Label, Value, Button
// and Combo helpers turn a column and a row into a rectangle. MakeTemplate combines them, so a row
// is moved by changing its row number and a column by changing its three x values. The value
// fields start empty; their text comes later from the dialog.
constexpr DWORD kShown = WS_VISIBLE | WS_TABSTOP;
// Buttons and combo boxes are 22 high, which leaves a gap of 4 between rows.
constexpr int kRowHeight = 26;
constexpr int kTop = 12;

// Each column is a button or label on the left and a value on the right.
struct Column {
  int left, split, right;
};
// The columns are 16 apart: this one ends at 206 and the next starts at 222.
constexpr Column kBelongings{12, 96, 206};
constexpr Column kSupplies{222, 306, 416};
constexpr Column kEquipment{432, 500, 664};

// Row 0 starts at 12 and row 3 at 12 + 3 * 26 = 90.
int RowTop(int row) { return kTop + row * kRowHeight; }

// The text sits 3 below the row top and is 18 high, so that it lines up with the 22-high button or
// combo box of the same row. It ends 4 before the split, clear of the value.
ControlTemplate Label(UINT id, LPCTSTR text, const Column& c, int row) {
  return LabelControl(id, text, CRect(c.left, RowTop(row) + 3, c.split - 4, RowTop(row) + 21));
}

ControlTemplate Value(UINT id, const Column& c, int row) {
  return LabelControl(id, "", CRect(c.split, RowTop(row) + 3, c.right, RowTop(row) + 21));
}

ControlTemplate Button(UINT id, LPCTSTR text, const Column& c, int row) {
  return PushButton(id, text, CRect(c.left, RowTop(row), c.split - 6, RowTop(row) + 22));
}

ControlTemplate Combo(UINT id, const Column& c, int row) {
  // CBS_DROPDOWNLIST allows a choice from the list but no typed text.
  return {WndKind::ComboBox, id, "", CRect(c.split, RowTop(row), c.right, RowTop(row) + 22),
          kShown | CBS_DROPDOWNLIST};
}

}  // namespace

// Builds a new template on each call and keeps no state.
DialogTemplate CStatusDlg::MakeTemplate() {
  using D = CStatusDlg;
  const Column& a = kBelongings;
  const Column& b = kSupplies;
  const Column& c = kEquipment;
  DialogTemplate t;
  t.caption = "ステータス・回復";
  // The right edge of the equipment column, 664, plus the same margin of 12 as on the left.
  t.width = 676;
  // Rows 0 to 13 are in use, so this gives 12 + 14 * 26 + 4 = 380. RegisterDialogTemplateOnce
  // replaces it with the fitted height.
  t.height = RowTop(14) + 4;
  // Labels that no code addresses share IDC_STATIC, while the mole label has its own id. In the
  // equipment column the description text fills rows 2 to 7, so nothing else may be placed there.
  t.controls = {
      Label(IDC_STATIC, "所持金", a, 0), Value(D::IDC_MONEY, a, 0),
      Label(IDC_STATIC, "総資産", a, 1), Value(D::IDC_ASSETS, a, 1),
      Label(IDC_STATIC, "体力", a, 2), Value(D::IDC_HIT_POINTS, a, 2),
      Button(D::IDC_USE_HERB, "薬草使用", a, 3), Value(D::IDC_HERBS, a, 3),
      Label(IDC_STATIC, "ランタン", a, 4), Value(D::IDC_LANTERN, a, 4),
      Button(D::IDC_REFILL, "燃料補給", a, 5), Value(D::IDC_SPARE_FUEL, a, 5),
      Button(D::IDC_EAT_PURPLE, "紫茸使用", a, 6), Value(D::IDC_PURPLE_COUNT, a, 6),
      Button(D::IDC_BLUE_INFO, "青キノコ", a, 7), Value(D::IDC_BLUE_COUNT, a, 7),
      Button(D::IDC_FOOD_INFO, "食料", a, 8), Value(D::IDC_FOOD, a, 8),
      Button(D::IDC_ARROWS_INFO, "矢", a, 9), Value(D::IDC_ARROWS, a, 9),
      Label(IDC_STATIC, "シャベル", a, 10), Value(D::IDC_PICKAXE, a, 10),
      Label(IDC_STATIC, "掘削機", a, 11), Value(D::IDC_DIGGER, a, 11),
      Label(IDC_STATIC, "剛硫酸", a, 12), Value(D::IDC_ACID, a, 12),
      Button(D::IDC_BOMB_INFO, "爆弾", a, 13), Value(D::IDC_BOMBS, a, 13),

      Label(D::IDC_MOLE, "掘削モグラ", b, 0), Value(D::IDC_MOLE_COUNT, b, 0),
      Button(D::IDC_HEAVY_BOMB, "重爆弾", b, 1), Value(D::IDC_HEAVY_BOMB_COUNT, b, 1),
      Button(D::IDC_SHATTER_BOMB, "大爆弾", b, 2), Value(D::IDC_SHATTER_BOMB_COUNT, b, 2),
      Button(D::IDC_SLEEPING_PILL, "睡眠薬", b, 3), Value(D::IDC_SLEEPING_PILL_COUNT, b, 3),
      Button(D::IDC_REPAIR_KIT, "修理具材", b, 4), Value(D::IDC_REPAIR_KIT_COUNT, b, 4),
      Button(D::IDC_BIRD_LIME, "とりもち", b, 5), Value(D::IDC_BIRD_LIME_COUNT, b, 5),
      Button(D::IDC_GRENADE, "手榴弾", b, 6), Value(D::IDC_GRENADE_COUNT, b, 6),
      Button(D::IDC_JELLY, "すり抜け", b, 7), Value(D::IDC_JELLY_COUNT, b, 7),
      Button(D::IDC_CURTAIN, "敷居ｶｰﾃﾝ", b, 8), Value(D::IDC_CURTAIN_COUNT, b, 8),
      Button(D::IDC_AIR_GUARD, "空圧ｶﾞｰﾄﾞ", b, 9), Value(D::IDC_AIR_GUARD_COUNT, b, 9),
      Button(D::IDC_DECOY, "分身くん", b, 10), Value(D::IDC_DECOY_COUNT, b, 10),
      Button(D::IDC_DETECTOR, "探知機", b, 11), Value(D::IDC_DETECTOR_COUNT, b, 11),

      Label(IDC_STATIC, "近接武器", c, 0), Combo(D::IDC_WEAPON, c, 0),
      Label(IDC_STATIC, "間接武器", c, 1), Combo(D::IDC_BOW, c, 1),
      LabelControl(D::IDC_WEAPON_TEXT, "", CRect(c.left, RowTop(2) + 4, c.right, RowTop(8) - 4)),
      Label(IDC_STATIC, "鎧", c, 8), Value(D::IDC_ARMOUR, c, 8),
      {WndKind::Button, D::IDC_GUIDANCE, "誘導メッセージ", CRect(c.left, RowTop(10), c.right, RowTop(10) + 22),
       kShown | BS_AUTOCHECKBOX},
      HiddenButton(D::IDC_ADD_MONEY, "所持金加算", CRect(c.left, RowTop(12), c.split + 30, RowTop(12) + 22)),
      PushButton(IDOK, "OK", CRect(c.split, RowTop(13), c.split + 80, RowTop(13) + 24), true),
      HiddenButton(IDCANCEL, "キャンセル", CRect(c.right - 80, RowTop(13), c.right, RowTop(13) + 24)),
  };
  return t;
}
