// CPendingFindsDlg: the modal list of the finds that wait for the next refiner visit.
#pragma once

#include "platform/wnd/CDialog.h"
#include "platform/wnd/CListBox.h"

class ZQV_ItemArray;

// Run modally on the pending jewels or antiques; reads the array, never changes it.
class CPendingFindsDlg : public CDialog {
 public:
  enum { IDD = 135 };
  enum : int { IDC_DISCARD = 1001, IDC_FINDS = 1003 };  // 1001 hidden and disabled, no handler

  // pItems is not owned and must outlive the dialog.
  CPendingFindsDlg(ZQV_ItemArray* pItems, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CListBox m_list;  // sorted by text; each line's data is its ZQV_Item

 private:
  ZQV_ItemArray* m_pItems;
};
