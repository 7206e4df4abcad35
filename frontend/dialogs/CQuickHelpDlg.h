// CQuickHelpDlg: the quick help (F1): topic buttons, each showing one help page of the string table.
#pragma once

#include "platform/wnd/CButton.h"
#include "platform/wnd/CDialog.h"

struct QuickHelpTopic {
  int buttonId;
  LPCTSTR caption;  // "*" marks the important topics
  UINT stringId;
  LPCTSTR title;    // shown on the frame around the page
  bool hidden;      // the button is made hidden and disabled
};

inline constexpr int QuickHelpTopicCount = 19;
// In the order of the buttons; the first is shown when the dialog opens.
extern const QuickHelpTopic QuickHelpTopics[QuickHelpTopicCount];

class CQuickHelpDlg : public CDialog {
 public:
  enum { IDD = 136 };
  enum : int { IDC_HELP_TEXT = 1002, IDC_HELP_FRAME = 1013 };

  explicit CQuickHelpDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Shows the page of that string-table number under that title.
  void OnTopic(UINT nStringId, LPCTSTR lpszTitle);

  CButton m_frame;
  CString m_helpText;
};
