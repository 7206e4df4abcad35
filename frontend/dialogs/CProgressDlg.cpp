// The progress window: template 241, centring and self-deletion.
#include "frontend/dialogs/CProgressDlg.h"

#include "frontend/dialogs/DialogLayout.h"

namespace {

// Shows a progress window that lives on its own beside the code doing the work. The constructor
// creates, centres and paints it, and PostNcDestroy frees the object once the window is gone.
DialogTemplate MakeTemplate() {
  DialogTemplate t;
  t.caption = "";
  t.width = 320;
  t.height = 96;
  t.controls = {
      LabelControl(IDC_STATIC, "しばらくお待ち下さい...", CRect(16, 14, 304, 34)),
      ProgressControl(CProgressDlg::IDC_PROGRESS_BAR, CRect(16, 42, 304, 62)),
      HiddenButton(IDOK, "OK", CRect(60, 70, 140, 92)),
      HiddenButton(IDCANCEL, "キャンセル", CRect(180, 70, 260, 92)),
  };
  return t;
}

// The window a dialog is placed over: a child's parent, a top-level window's owner.
CWnd* ParentWindowOf(CWnd* w) { return w->GetParent() ? w->GetParent() : w->OwnerWindow(); }

}  // namespace

CProgressDlg::CProgressDlg(int nMin, int nMax, int nValue, CWnd* pOwner)
    : m_min(nMin), m_max(nMax), m_value(nValue) {
  RegisterDialogTemplateOnce(IDD, MakeTemplate);
  // OnInitDialog runs inside Create and reads m_min and m_max, so they are set in the initializer
  // list. On failure the object stays without a window, which the caller detects with GetSafeHwnd.
  if (!Create(IDD, pOwner)) return;
  if (pOwner) CentreOnOwner(pOwner);
  ShowWindow(SW_SHOW);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_progress.SetRange32(m_min, m_max);
  m_progress.SetPos(m_min);
  return TRUE;
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
}

void CProgressDlg::CentreOnOwner(CWnd* pOwner) {
  CWnd* reference = ParentWindowOf(pOwner);
  if (!reference) reference = pOwner;
  CRect area, own;
  reference->GetWindowRect(&area);
  GetWindowRect(&own);
  // Clearing the lowest bit makes the halves below exact: a width of 327 becomes 326, placed 163
  // left of the centre.
  const int width = own.Width() & ~1, height = own.Height() & ~1;
  const int centreX = (area.left + area.right) / 2, centreY = (area.top + area.bottom) / 2;
  MoveWindow(centreX - width / 2, centreY - height / 2, width, height);
}

// Requires an object made with new, and no pointer to it may be used after DestroyWindow.
void CProgressDlg::PostNcDestroy() { delete this; }
