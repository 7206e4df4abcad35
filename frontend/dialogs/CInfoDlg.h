// CInfoDlg: the information dialog (F6): money, fame and the collection rates.
#pragma once

#include "platform/wnd/CDialog.h"

class ZQV_Data;

class CInfoDlg : public CDialog {
 public:
  enum { IDD = 151 };
  enum : int {
    IDC_INFO_MONEY = 1021,
    IDC_INFO_FAME = 1022,
    IDC_INFO_JEWELS = 1023,
    IDC_INFO_ANTIQUES = 1024,
    IDC_INFO_RARE = 1025,  // hidden, and left empty
  };
  // The kinds of jewel and of antique there are to collect.
  static constexpr int JewelKinds = 216;
  static constexpr int AntiqueKinds = 24;

  // pData is read, never changed, and must outlive the dialog.
  CInfoDlg(ZQV_Data* pData, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  ZQV_Data* m_pData;
  CString m_fame;
  CString m_money;
  CString m_rare;
  CString m_jewels;
  CString m_antiques;
};
