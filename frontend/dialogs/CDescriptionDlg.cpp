// The explanation box: template 242 and the loading of its text.
#include "frontend/dialogs/CDescriptionDlg.h"

#include "frontend/dialogs/DialogLayout.h"

namespace {

// Describes the box in code; the constructor registers this builder under IDD, and OnInitDialog
// later fills in the caption and text that the opener chose.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "説明";
  t.width = 380;
  t.height = 300;
  t.controls = {
      LabelControl(CDescriptionDlg::IDC_DESCRIPTION_TEXT, "", CRect(12, 12, 368, 246)),
      PushButton(IDOK, "OK", CRect(150, 258, 230, 284), true),
      HiddenButton(IDCANCEL, "キャンセル", CRect(290, 258, 370, 284)),
  };
  return t;
}

}  // namespace

CDescriptionDlg::CDescriptionDlg(LPCTSTR lpszCaption, UINT nStringId, CWnd* pParent)
    : CDialog(IDD, pParent), m_caption(lpszCaption), m_stringId(nStringId) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
}

BOOL CDescriptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_caption);
  // Must come before UpdateData(FALSE), which copies m_text into the label through DoDataExchange;
  // in the other order the label would miss the text.
  m_text.LoadString(m_stringId);
  UpdateData(FALSE);
  return TRUE;
}

void CDescriptionDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_DESCRIPTION_TEXT, m_text);
}
