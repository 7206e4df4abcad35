// The floor choice: template 164, the return-point list and the chosen floor.
#include "frontend/dialogs/CFloorSelectDlg.h"

#include "frontend/dialogs/DialogLayout.h"
#include "game/ZQV_Data.h"

namespace {

// Builds the floor choice, which the constructor registers under IDD. OnInitDialog fills the list
// from the return floors, OnCommand enables or disables it as the radio buttons are clicked, and
// OnOK reads that enabled state back as the choice made.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "迷宮移動";
  t.width = 300;
  t.height = 300;
  t.controls = {
      LabelControl(IDC_STATIC, "移動先を指定してください。", CRect(14, 12, 286, 32)),
      RadioButton(CFloorSelectDlg::IDC_TO_UP_STAIRS, "地下一階の上階段に移動", CRect(14, 40, 286, 60), true),
      RadioButton(CFloorSelectDlg::IDC_TO_RETURN_POINT, "帰還ポイントに移動", CRect(14, 64, 286, 84), false),
      ListBoxControl(CFloorSelectDlg::IDC_RETURN_FLOORS, CRect(34, 90, 286, 250), false),
      PushButton(IDOK, "OK", CRect(112, 262, 192, 288), true),
      PushButton(IDCANCEL, "キャンセル", CRect(204, 262, 284, 288)),
  };
  return t;
}

}  // namespace

CFloorSelectDlg::CFloorSelectDlg(ZQV_Data* pData, CWnd* pParent) : CDialog(IDD, pParent), m_pData(pData) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

BOOL CFloorSelectDlg::OnInitDialog() {
  // Has to run first: its data exchange attaches m_list to the list box that the lines below fill.
  CDialog::OnInitDialog();
  const TRV_IntArray& floors = m_pData->m_returnFloors;
  // Runs backwards, so the last return floor in the array is added first.
  for (INT_PTR i = floors.GetSize() - 1; i >= 0; --i) {
    const int floor = floors.GetAt(i);
    CString line;
    // Floors are stored from 0 and shown from 1, so index 4 reads as 5. The unsigned sum avoids
    // signed overflow on an extreme value.
    line.Format("地下 %d 階", static_cast<int>(static_cast<unsigned>(floor) + 1u));
    const int at = m_list.AddString(line);
    // The row carries its floor index, so OnOK needs neither the row's text nor its place in the
    // array.
    m_list.SetItemData(at, static_cast<DWORD_PTR>(static_cast<INT_PTR>(floor)));
  }
  if (m_list.GetCount() > 0) {
    CheckRadioButton(IDC_TO_UP_STAIRS, IDC_TO_RETURN_POINT, IDC_TO_RETURN_POINT);
    m_list.EnableWindow(TRUE);
    m_list.SetCurSel(0);
  } else {
    // With no return points, the up stairs are the one choice left, and the other radio button is
    // disabled so that the empty list cannot be enabled.
    CheckRadioButton(IDC_TO_UP_STAIRS, IDC_TO_RETURN_POINT, IDC_TO_UP_STAIRS);
    m_list.EnableWindow(FALSE);
    if (CWnd* toReturnPoint = GetDlgItem(IDC_TO_RETURN_POINT)) toReturnPoint->EnableWindow(FALSE);
  }
  return TRUE;
}

void CFloorSelectDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RETURN_FLOORS, m_list);
}

BOOL CFloorSelectDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_TO_UP_STAIRS) {
    m_list.EnableWindow(FALSE);
    return TRUE;
  }
  if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_TO_RETURN_POINT) {
    m_list.EnableWindow(TRUE);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CFloorSelectDlg::OnOK() {
  const int selected = m_list.GetCurSel();
  // A disabled list means the up stairs, even though a row may still be selected in it. An enabled
  // list without a selection also falls back to UpStairs.
  if (m_list.IsWindowEnabled() && selected != LB_ERR)
    m_chosenFloor = static_cast<int>(static_cast<INT_PTR>(m_list.GetItemData(selected)));
  else
    m_chosenFloor = UpStairs;
  EndDialog(IDOK);
}
