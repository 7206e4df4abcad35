// CDescriptionDlg: a box that shows one string-table text under a caption given by its opener.
#pragma once

#include "platform/wnd/CDialog.h"

class CDescriptionDlg : public CDialog {
 public:
  enum { IDD = 242 };
  enum : int { IDC_DESCRIPTION_TEXT = 1047 };

  // Run modally; the text is loaded from the string table when the dialog opens.
  CDescriptionDlg(LPCTSTR lpszCaption, UINT nStringId, CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CString m_text;
  CString m_caption;
  UINT m_stringId;
};
