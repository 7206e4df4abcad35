// The maze choice: template 235, building and listing the candidates, and the purchase.
#include "frontend/dialogs/CMazeSelectDlg.h"

#include "TRVLib/maze/TRV_Block.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/CProgressDlg.h"
#include "frontend/dialogs/DialogLayout.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"

namespace {

// Sells one of several generated mazes as the next floor. OnInitDialog has BuildCandidates derive
// and build a floor for every slot, and the list lines carry the slot index as item data. OnOK
// reads that index back, charges the price and drops the other slots, after which the caller
// collects the floor with TakeChosenFloor. OnCancel refuses to close while something is
// affordable, and otherwise undoes the change made to the current floor's refiner cells. Floors
// and map memories are owned by the slot arrays until taken.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "迷路選択";
  t.width = 600;
  t.height = 360;
  t.controls = {
      LabelControl(IDC_STATIC, "迷路を選択してください。", CRect(12, 10, 588, 30)),
      ListBoxControl(CMazeSelectDlg::IDC_CANDIDATES, CRect(12, 34, 588, 262), true),
      LabelControl(CMazeSelectDlg::IDC_SELECTED_LINE, "", CRect(12, 268, 588, 288), WS_BORDER),
      LabelControl(IDC_STATIC, "所持金", CRect(12, 304, 72, 324)),
      LabelControl(CMazeSelectDlg::IDC_MONEY, "", CRect(76, 304, 236, 324)),
      PushButton(CMazeSelectDlg::IDC_HINT, "ヒント", CRect(316, 300, 396, 326)),
      PushButton(IDOK, "OK", CRect(408, 300, 488, 326), true),
      HiddenButton(IDCANCEL, "キャンセル", CRect(500, 300, 580, 326)),
      HiddenButton(CMazeSelectDlg::IDC_LIST_OUTPUT, "リスト出力", CRect(500, 330, 580, 354)),
  };
  return t;
}

// Null when the cell is empty or holds something other than a TRV_DLay, so callers test the
// result.
TRV_DLay* CellContent(const TRV_FieldFloor& floor, int index) {
  return dynamic_cast<TRV_DLay*>(floor.m_cells[index].m_lay);
}

}  // namespace

CMazeSelectDlg::CMazeSelectDlg(ZQV_Data* pData, TRV_FieldFloor* pCurrentFloor, CWnd* pParent)
    : CDialog(IDD, pParent), m_pData(pData), m_pCurrentFloor(pCurrentFloor) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

CMazeSelectDlg::~CMazeSelectDlg() { DeleteCandidates(-1); }

BOOL CMazeSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Frees what an earlier opening left in the slots, since BuildCandidates overwrites the pointers
  // without deleting them.
  DeleteCandidates(-1);
  m_chosen = -1;
  BuildCandidates();
  m_money.Format("$%I64d", m_pData->m_money);
  UpdateData(FALSE);
  return TRUE;
}

void CMazeSelectDlg::BuildCandidates() {
  // The refiner cells are noted before any CreateFloor call, because building on this floor turns
  // them into cells that lead down and they could no longer be found by kind.
  m_refinerCells.clear();
  if (m_pCurrentFloor && m_pCurrentFloor->HasCells()) {
    const int cells = m_pCurrentFloor->GetWidth() * m_pCurrentFloor->GetHeight();
    for (int i = 0; i < cells; ++i) {
      const TRV_DLay* lay = CellContent(*m_pCurrentFloor, i);
      if (lay && lay->GetCellKind() == CellRefiner) m_refinerCells.push_back(i);
    }
  }

  // Used below as an index limit for the slot arrays, so it must not exceed MaxMazeCandidates.
  m_count = MazeCandidateCount(m_pData->m_deepestFloor, m_pData->m_fame);
  auto* progress = new CProgressDlg(0, m_count, 0, this);
  // Without a window the build simply goes on with no progress display.
  if (!progress->GetSafeHwnd()) {
    delete progress;
    progress = nullptr;
  }
  for (int i = 0; i < m_count; ++i) {
    ZQV_FloorCreator& candidate = m_candidates[i];
    DeriveMazeCandidate(i, m_pData->m_lastMaze, m_pData->m_fame, candidate);
    m_floors[i] = candidate.CreateFloor(m_pCurrentFloor, &m_mapMemories[i]);
    // A last maze damaged beyond repair may give a candidate no floor; it is not offered.
    if (m_floors[i]) {
      const int at = m_list.AddString(MazeCandidateLine(i, candidate, *m_floors[i]));
      // Line and slot can differ: if slot 1 has no floor, slot 2 stands on an earlier line but
      // still carries 2.
      m_list.SetItemData(at, static_cast<DWORD_PTR>(i));
    }
    if (progress) {
      // Counts finished candidates: with 5 of them the bar goes from 1 to 5, its maximum. The
      // repaint is forced because this loop handles no paint messages.
      progress->m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(i + 1));
      progress->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
  }
  if (progress) progress->DestroyWindow();  // deletes it
}

void CMazeSelectDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_LIST_OUTPUT, m_listOutput);
  DDX_Control(pDX, IDC_CANDIDATES, m_list);
  DDX_Text(pDX, IDC_MONEY, m_money);
  DDX_Text(pDX, IDC_SELECTED_LINE, m_selectedLine);
}

BOOL CMazeSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == IDC_CANDIDATES && code == LBN_SELCHANGE) {
    OnSelectCandidate();
    return TRUE;
  }
  if (id == IDC_HINT && code == BN_CLICKED) {
    OnHint();
    return TRUE;
  }
  if (id == IDC_LIST_OUTPUT) return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

void CMazeSelectDlg::OnSelectCandidate() {
  const int selected = m_list.GetCurSel();
  if (selected == LB_ERR) return;
  // Reads the money text back first, so that the UpdateData(FALSE) below rewrites it unchanged
  // along with the new line.
  UpdateData(TRUE);
  m_list.GetText(selected, m_selectedLine);
  UpdateData(FALSE);
}

void CMazeSelectDlg::OnHint() {
  CDescriptionDlg hint("迷路の選択の前に", HintTextId, this);
  hint.DoModal();
}

void CMazeSelectDlg::OnOK() {
  const int selected = m_list.GetCurSel();
  if (selected == LB_ERR) return;
  const int index = static_cast<int>(m_list.GetItemData(selected));
  if (index < 0 || index >= m_count || !m_floors[index]) return;
  // Priced before DeleteCandidates, while the floor the price depends on is certain to exist.
  const LONGLONG price = MazeCandidatePrice(index, m_candidates[index], *m_floors[index]);
  // Money equal to the price is enough: 500 buys a maze at 500 and leaves 0. A refusal leaves the
  // dialog open with nothing changed.
  if (m_pData->m_money < price) {
    MessageBox("お金が足りません。", "資金不足", MB_ICONEXCLAMATION);
    return;
  }
  m_pData->m_money -= price;
  m_chosen = index;
  DeleteCandidates(index);
  EndDialog(IDOK);
}

void CMazeSelectDlg::OnCancel() {
  // Leaving the refiner without a floor would leave its cells leading down to nothing,
  // so the dialog stays while one can be bought; the beginner floor is always free.
  if (AnyCandidateAffordable()) return;
  if (m_pCurrentFloor && m_pCurrentFloor->HasCells()) {
    for (int cell : m_refinerCells)
      if (TRV_DLay* lay = CellContent(*m_pCurrentFloor, cell)) lay->SetCellKind(CellRefiner);
  }
  DeleteCandidates(-1);
  m_chosen = -1;
  EndDialog(IDCANCEL);
}

// Uses the same price and the same limit as OnOK, so a candidate that blocks cancelling is one
// that OnOK will sell.
bool CMazeSelectDlg::AnyCandidateAffordable() const {
  for (int i = 0; i < m_count; ++i)
    if (m_floors[i] && MazeCandidatePrice(i, m_candidates[i], *m_floors[i]) <= m_pData->m_money) return true;
  return false;
}

// Points into the dialog's own array, so it is valid only while the dialog lives. Taking the floor
// does not affect it.
const ZQV_FloorCreator* CMazeSelectDlg::GetChosenCreator() const {
  return m_chosen >= 0 ? &m_candidates[m_chosen] : nullptr;
}

TRV_FieldFloor* CMazeSelectDlg::TakeChosenFloor(TRV_RecordField** ppMapMemory) {
  if (ppMapMemory) *ppMapMemory = nullptr;
  if (m_chosen < 0) return nullptr;
  TRV_FieldFloor* floor = m_floors[m_chosen];
  if (ppMapMemory) *ppMapMemory = m_mapMemories[m_chosen];
  else delete m_mapMemories[m_chosen];
  // Clearing the slots passes ownership on: the destructor then deletes nothing here, and a second
  // call returns null.
  m_floors[m_chosen] = nullptr;
  m_mapMemories[m_chosen] = nullptr;
  return floor;
}

void CMazeSelectDlg::DeleteCandidates(int keep) {
  // Covers the whole array rather than m_count, so it also works before the first build. The slots
  // are nulled because this runs repeatedly.
  for (int i = 0; i < MaxMazeCandidates; ++i) {
    if (i == keep) continue;
    delete m_floors[i];
    delete m_mapMemories[i];
    m_floors[i] = nullptr;
    m_mapMemories[i] = nullptr;
  }
}
