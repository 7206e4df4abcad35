// CProgressDlg: the modeless "please wait" window with a progress bar, moved by its owner.
#pragma once

#include "platform/wnd/CDialog.h"
#include "platform/wnd/CProgressCtrl.h"

// Made with new; it shows itself at once, and deletes itself when its window is
// destroyed (by the owner with DestroyWindow, or with the window that owns it).
class CProgressDlg : public CDialog {
 public:
  enum { IDD = 241 };
  enum : int { IDC_PROGRESS_BAR = 1046 };

  // The bar runs from nMin to nMax; nValue is kept and read by nothing.
  CProgressDlg(int nMin, int nMax, int nValue, CWnd* pOwner);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Escape, Enter and the close box leave the window to its owner.
  void OnOK() override {}
  void OnCancel() override {}
  void PostNcDestroy() override;

  // Moves the window so that its centre is the centre of the owner's parent window
  // (the owner itself when it has no parent), its size rounded down to even numbers.
  void CentreOnOwner(CWnd* pOwner);

  CProgressCtrl m_progress;  // the owner sets its position and repaints it
  int m_min;
  int m_max;
  int m_value;
};
