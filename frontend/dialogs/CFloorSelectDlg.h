// CFloorSelectDlg: where to enter the maze from town: the first floor's up stairs or a return point.
#pragma once

#include "platform/wnd/CDialog.h"
#include "platform/wnd/CListBox.h"

class ZQV_Data;

class CFloorSelectDlg : public CDialog {
 public:
  enum { IDD = 164 };
  enum : int { IDC_TO_UP_STAIRS = 1034, IDC_TO_RETURN_POINT = 1035, IDC_RETURN_FLOORS = 1036 };
  // The chosen floor when the up stairs of the first floor were chosen.
  static constexpr int UpStairs = -1;

  // pData is read, never changed, and must outlive the dialog.
  CFloorSelectDlg(ZQV_Data* pData, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // After IDOK: a floor index with a return point, or UpStairs.
  int GetChosenFloor() const { return m_chosenFloor; }

  ZQV_Data* m_pData;
  CListBox m_list;
  int m_chosenFloor = UpStairs;
};
