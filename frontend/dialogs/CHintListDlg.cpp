// The hint list: template 132, the floor and hint lists, the done marks, and the small map.
#include "frontend/dialogs/CHintListDlg.h"

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/dialogs/DialogLayout.h"
#include "game/ScaleToRect.h"
#include "game/TRV_FieldMapAppear.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_HintArray.h"

// Shows the collected hints in two linked lists and lets the player mark them as done. Control
// runs one way: FillFloorList fills the floors and calls FillHintList, which lists the selected
// floor's hints and calls ShowSelectedHint for the text and the map area. The map itself is drawn
// only in OnPaint, which asks the list again for the selected hint. Each hint line carries a
// pointer to its hint as item data, so a line must go before its hint is deleted. The two statics
// outlive the window: one tells openers that a list exists, the other keeps the check box's state.
int CHintListDlg::s_open = 0;
int CHintListDlg::s_hideDone = 0;

namespace {

using D = CHintListDlg;

constexpr char kStarFace[] = "ＭＳ ゴシック";

DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "ヒント一覧";
  t.width = 720;
  t.height = 430;
  t.controls = {
      LabelControl(IDC_STATIC, "これまでに取得したヒント", CRect(12, 10, 400, 28)),
      ListBoxControl(D::IDC_FLOORS, CRect(12, 32, 112, 262), true),
      ListBoxControl(D::IDC_HINTS, CRect(120, 32, 708, 262), true),
      LabelControl(D::IDC_HINT_TEXT, "", CRect(12, 270, 540, 352), WS_BORDER),
      LabelControl(D::IDC_MAP_FRAME, "", CRect(552, 270, 704, 422), SS_BLACKFRAME),
      {WndKind::Button, D::IDC_HIDE_DONE, "チェック非表示", CRect(12, 360, 200, 380),
       WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
      PushButton(D::IDC_MARK, "チェック", CRect(12, 392, 102, 418)),
      PushButton(D::IDC_MARK_NUMBER, "同番ﾁｪｯｸ", CRect(108, 392, 198, 418)),
      PushButton(D::IDC_REFRESH, "一覧更新", CRect(204, 392, 294, 418)),
      PushButton(IDCANCEL, "閉じる", CRect(450, 392, 540, 418), true),
      HiddenButton(IDOK, "OK", CRect(354, 392, 444, 418)),
      HiddenButton(D::IDC_DELETE, "削除", CRect(300, 360, 390, 386)),
      HiddenButton(D::IDC_DELETE_NUMBER, "同番号削除", CRect(396, 360, 486, 386)),
  };
  return t;
}

// The done mark is a bit inside m_number, next to the hint's number, so it is tested with a mask
// and not by comparing the field.
bool IsDone(const ZQV_Hint& hint) { return (static_cast<DWORD>(hint.m_number) & ZQV_HintDoneMark) != 0; }

bool HasSmallMap(const ZQV_Hint& hint) {
  return hint.m_hintKind == ZQV_HintPlace || hint.m_hintKind == ZQV_HintGround;
}

// The dot belongs to the list line only; the text box below shows GetText() without it.
CString LineOf(const ZQV_Hint& hint) { return IsDone(hint) ? CString("●") + hint.GetText() : hint.GetText(); }

}  // namespace

CHintListDlg::CHintListDlg(ZQV_HintArray* pHints, ZQV_Data* pData, CWnd* pParent)
    : CDialog(IDD, pParent), m_pHints(pHints), m_pData(pData) {
  s_open = 1;
  // The template must be known before Create looks for it. Create also runs OnInitDialog before it
  // returns, so both data pointers have to be set by then, as the initializer list does.
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
  if (Create(IDD, pParent)) ShowWindow(SW_SHOW);
}

CHintListDlg::~CHintListDlg() { s_open = 0; }

BOOL CHintListDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the list boxes and the check box to their
  // members; filling them earlier would have no window to work on.
  CDialog::OnInitDialog();
  FillFloorList(m_pData->m_currentFloor);
  return TRUE;
}

void CHintListDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MAP_FRAME, m_mapFrame);
  DDX_Control(pDX, IDC_HIDE_DONE, m_hideDone);
  DDX_Control(pDX, IDC_FLOORS, m_floorList);
  DDX_Control(pDX, IDC_DELETE, m_delete);
  DDX_Control(pDX, IDC_HINTS, m_hintList);
  DDX_Text(pDX, IDC_HINT_TEXT, m_hintText);
}

BOOL CHintListDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == LBN_SELCHANGE && id == IDC_FLOORS) {
    FillHintList();
    return TRUE;
  }
  if (code == LBN_SELCHANGE && id == IDC_HINTS) {
    ShowSelectedHint();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_REFRESH: FillFloorList(m_pData->m_currentFloor); return TRUE;
      case IDC_MARK: ToggleSelected(); return TRUE;
      case IDC_MARK_NUMBER: ToggleSelectedNumber(); return TRUE;
      case IDC_HIDE_DONE:
        // The box is what the fills read; the static only carries its state to the next opening.
        s_hideDone = m_hideDone.GetCheck() == BST_CHECKED ? 1 : 0;
        FillHintList();
        return TRUE;
      case IDC_DELETE: DeleteSelected(false); return TRUE;
      case IDC_DELETE_NUMBER: DeleteSelected(true); return TRUE;
      default: break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

// A modeless dialog has to be destroyed here: the base versions call EndDialog, which would only
// hide it and leave the object alive.
void CHintListDlg::OnOK() { DestroyWindow(); }

void CHintListDlg::OnCancel() { DestroyWindow(); }

// The last call the window makes on the object, so nothing may touch a member after it.
void CHintListDlg::PostNcDestroy() { delete this; }

void CHintListDlg::FillFloorList(int floor) {
  m_floorList.ResetContent();
  m_hintList.ResetContent();
  int last = -1;  // hints lie on floor 0 and deeper
  for (INT_PTR i = 0; i < m_pHints->GetSize(); ++i) {
    const int f = m_pHints->GetHint(i)->m_floor;
    // Relies on the array being in ascending floor order: a floor gets a line only when it is
    // deeper than the last one seen. Floors 0, 0, 2, 5 give three lines, and as each goes in at
    // the top they read 6, 3, 1 from above.
    if (f <= last) continue;
    last = f;
    CString line;
    // Floors count from 0 but are shown from 1. The addition is unsigned so that the largest int
    // does not overflow.
    line.Format("地下%d階", static_cast<int>(static_cast<unsigned>(f) + 1u));
    m_floorList.InsertString(0, line);
    m_floorList.SetItemData(0, static_cast<DWORD_PTR>(static_cast<INT_PTR>(f)));
    if (f == floor) m_floorList.SetCurSel(0);
  }
  // Must come before FillHintList, which looks at the box and not at the static.
  if (s_hideDone) m_hideDone.SetCheck(BST_CHECKED);
  // No hint lies on the wanted floor: the deepest floor is taken. With no hints at all both lists
  // stay empty and FillHintList returns at once.
  if (m_floorList.GetCurSel() == LB_ERR && m_floorList.GetCount() > 0) m_floorList.SetCurSel(0);
  FillHintList();
}

void CHintListDlg::FillHintList() {
  const int selected = m_floorList.GetCurSel();
  if (selected == LB_ERR) return;
  const int floor = static_cast<int>(static_cast<INT_PTR>(m_floorList.GetItemData(selected)));
  const bool hideDone = m_hideDone.GetCheck() == BST_CHECKED;
  m_hintList.ResetContent();
  for (INT_PTR i = 0; i < m_pHints->GetSize(); ++i) {
    ZQV_Hint* hint = m_pHints->GetHint(i);
    if (hint->m_floor != floor || (hideDone && IsDone(*hint))) continue;
    // The returned index is used for the item data, so the pointer lands on the right line
    // wherever the list box put it.
    const int at = m_hintList.AddString(LineOf(*hint));
    m_hintList.SetItemData(at, reinterpret_cast<DWORD_PTR>(hint));
  }
  if (m_hintList.GetCount() == 0) {
    ClearShownHint();
    return;
  }
  // SetCurSel sends no LBN_SELCHANGE, so the hint has to be shown by a direct call.
  m_hintList.SetCurSel(0);
  ShowSelectedHint();
}

void CHintListDlg::ShowSelectedHint() {
  const ZQV_Hint* hint = SelectedHint();
  if (!hint) return;
  m_hintText = hint->GetText();
  UpdateData(FALSE);
  ShowSmallMapOf(hint);
}

void CHintListDlg::ShowSmallMapOf(const ZQV_Hint* hint) {
  const bool shown = hint && HasSmallMap(*hint);
  m_mapFrame.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  CRect area = MapFrameRect();
  area.right -= 1;
  area.bottom -= 1;
  // RDW_UPDATENOW runs OnPaint before this returns, so the list's selection must already be the
  // new one. The background is erased only when the map goes away.
  RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (shown ? 0 : RDW_ERASE));
}

void CHintListDlg::ClearShownHint() {
  m_hintText.Empty();
  UpdateData(FALSE);
  ShowSmallMapOf(nullptr);
}

void CHintListDlg::ToggleSelected() {
  const int selected = m_hintList.GetCurSel();
  if (HintAt(selected)) ToggleLine(selected);
}

void CHintListDlg::ToggleSelectedNumber() {
  const ZQV_Hint* selected = SelectedHint();
  if (!selected) return;
  const int number = selected->GetNumber();
  for (int line = m_hintList.GetCount() - 1; line >= 0; --line)
    if (HintAt(line)->GetNumber() == number) ToggleLine(line);
}

void CHintListDlg::ToggleLine(int line) {
  ZQV_Hint* hint = HintAt(line);
  // The exclusive or flips the mark alone and keeps the number's other bits.
  hint->m_number = static_cast<int>(static_cast<DWORD>(hint->m_number) ^ ZQV_HintDoneMark);
  if (IsDone(*hint) && m_hideDone.GetCheck() == BST_CHECKED) {
    m_hintList.DeleteString(static_cast<UINT>(line));
    ClearShownHint();
    return;
  }
  // The rewritten line stays selected when it was, so the mark can be flipped back.
  const bool wasSelected = m_hintList.GetCurSel() == line;
  // A list box cannot change a line's text, so the line is replaced. The new one starts without
  // item data and unselected, hence the two calls after it.
  m_hintList.DeleteString(static_cast<UINT>(line));
  m_hintList.InsertString(line, LineOf(*hint));
  m_hintList.SetItemData(line, reinterpret_cast<DWORD_PTR>(hint));
  if (wasSelected) m_hintList.SetCurSel(line);
}

void CHintListDlg::DeleteSelected(bool bAllOfNumber) {
  const int selected = m_hintList.GetCurSel();
  const ZQV_Hint* chosen = HintAt(selected);
  if (!chosen) return;
  const char* question = bAllOfNumber ? "このヒントと同じ番号のヒントを全て削除してもよろしいですか？"
                                      : "このヒントを削除してもよろしいですか？";
  if (MessageBox(question, "削除確認", MB_YESNO | MB_DEFBUTTON2) != IDYES) return;
  // Copied now, because the chosen hint itself may be deleted before the loop ends.
  const int number = chosen->GetNumber();
  for (int line = m_hintList.GetCount() - 1; line >= 0; --line) {
    ZQV_Hint* hint = HintAt(line);
    if (bAllOfNumber ? hint->GetNumber() != number : line != selected) continue;
    m_hintList.DeleteString(static_cast<UINT>(line));
    // The line is already gone, so no line points to the hint when it is freed. The search stops
    // there, as RemoveAt has shifted the later entries.
    for (INT_PTR i = 0; i < m_pHints->GetSize(); ++i) {
      if (m_pHints->GetHint(i) != hint) continue;
      m_pHints->RemoveAt(i);
      delete hint;
      break;
    }
  }
  ClearShownHint();
}

ZQV_Hint* CHintListDlg::HintAt(int line) const {
  // Also catches LB_ERR (-1), so callers may pass GetCurSel() unchecked.
  if (line < 0 || line >= m_hintList.GetCount()) return nullptr;
  return reinterpret_cast<ZQV_Hint*>(m_hintList.GetItemData(line));
}

CRect CHintListDlg::MapFrameRect() const {
  CRect r;
  m_mapFrame.GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

void CHintListDlg::OnPaint() {
  // Needed even when there is no map to draw: it validates the area, without which WM_PAINT would
  // keep coming.
  CPaintDC dc(this);
  const ZQV_Hint* hint = SelectedHint();
  if (hint && HasSmallMap(*hint)) DrawSmallMap(&dc, *hint);
}

void CHintListDlg::DrawSmallMap(CDC* dc, const ZQV_Hint& hint) const {
  if (!hint.m_smallMap) return;
  CRect rect = MapFrameRect();
  rect.OffsetRect(1, 1);
  // A 7 x 7 excerpt shows its inner 5 x 5 cells, a 5 x 5 one its inner 3 x 3: the find
  // lies in the middle cell either way.
  const bool large = hint.m_smallMap->GetWidth() > 6;
  const int cells = large ? 5 : 3;
  TRV_FieldMapAppear map;
  map.m_rect = rect;
  map.m_floor = hint.m_smallMap;
  // Right and bottom are exclusive. A 7 x 7 excerpt gives {1, 1, 6, 6}, cells 1 to 5 with 3 in the
  // middle; a 5 x 5 one gives {1, 1, 4, 4}, cells 1 to 3 with 2 in the middle.
  map.m_window = RECT{1, 1, 1 + cells, 1 + cells};
  // A rectangle 152 wide gives 152 / 5 - 1 = 29 for five cells and 152 / 3 - 1 = 49 for three.
  map.m_cellWidth = rect.Width() / cells - 1;
  map.m_cellHeight = rect.Height() / cells - 1;
  map.m_confine = 1;
  map.m_margin = 0;
  map.Draw(dc, 0);

  dc->SaveDC();
  CFont font;
  font.CreatePointFont(ScaleToRect(rect, large ? 3000 : 5000), kStarFace, dc);
  dc->SelectObject(&font);
  dc->SetTextColor(RGB(255, 255, 255));
  dc->SetBkMode(TRANSPARENT);
  CRect star = rect;
  star.OffsetRect(-2, large ? -2 : 0);
  dc->DrawText("★", &star, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // Takes the font out of the device context before its destructor runs; GDI does not delete a
  // font that is still selected.
  dc->RestoreDC(-1);
}
