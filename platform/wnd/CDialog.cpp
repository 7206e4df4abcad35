// Dialog creation from templates, modal runs, commands and data exchange.
#include "platform/wnd/CDialog.h"

#include <QEventLoop>
#include <cstdlib>

#include "platform/wnd/CButton.h"
#include "platform/wnd/CComboBox.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CProgressCtrl.h"
#include "platform/wnd/CStatic.h"
#include "platform/wnd/CWinApp.h"

// Builds dialogs from registered templates and runs them modally or modelessly. DoModal and Create
// both go through CreateFromTemplate, which makes a hidden window with its controls, and then
// OnInitDialog, whose UpdateData(FALSE) lets DoDataExchange bind member controls and fill them.
// Button commands reach OnOK or OnCancel through OnCommand and finish in EndDialog, which records
// the result and hides the window; DoModal destroys it after the loop. The DDX functions move each
// value in the direction given by m_bSaveAndValidate.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

CDialog::ModalDriver& Driver() {
  // Never destroyed, so the driver can still be used while other static objects are going away.
  static auto* driver = new CDialog::ModalDriver;
  return *driver;
}

std::unique_ptr<CWnd> MakeControl(WndKind kind) {
  switch (kind) {
    case WndKind::Button: return std::make_unique<CButton>();
    case WndKind::ListBox: return std::make_unique<CListBox>();
    case WndKind::ComboBox: return std::make_unique<CComboBox>();
    case WndKind::Progress: return std::make_unique<CProgressCtrl>();
    default: return std::make_unique<CStatic>();
  }
}

const ControlTemplate* FindControl(const DialogTemplate* t, int id) {
  if (!t) return nullptr;
  for (const ControlTemplate& c : t->controls)
    if (static_cast<int>(c.id) == id) return &c;
  return nullptr;
}

}  // namespace

CDialog::ModalDriver CDialog::SetModalDriver(ModalDriver driver) {
  return std::exchange(Driver(), std::move(driver));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

BOOL CDialog::CreateFromTemplate(CWnd* parent) {
  // A dialog object can be run again: controls left from the last run are freed here, and its
  // result and ended flag are reset below.
  m_unbound.clear();
  m_template = FindDialogTemplate(m_nIDTemplate);
  if (!m_template) return FALSE;
  m_background = RGB(240, 240, 240);
  m_ended = false;
  m_result = 0;
  m_pParentWnd = parent;
  const RECT rect{0, 0, m_template->width, m_template->height};
  // The window is made hidden; the template's WS_VISIBLE is applied after OnInitDialog.
  if (!CWnd::Create(nullptr, m_template->caption, m_template->style & ~WS_VISIBLE, rect, nullptr, 0))
    return FALSE;
  // The window has no parent, so its coordinates are those of the screen. It is tied to an owner
  // instead, whose destruction also destroys the dialog.
  SetOwnerWindow(parent ? parent : (AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr));
  if (CWnd* owner = OwnerWindow()) {
    // Placed over the middle of its owner, as dialogs are by default.
    CRect area;
    owner->GetWindowRect(&area);
    // An owner 1000 wide at left 100 and a dialog 400 wide give 100 + 600 / 2 = 400 as the left
    // side.
    MoveWindow(area.left + (area.Width() - m_template->width) / 2,
               area.top + (area.Height() - m_template->height) / 2, m_template->width, m_template->height, FALSE);
  }
  for (const ControlTemplate& c : m_template->controls) {
    auto control = MakeControl(c.kind);
    // m_unbound owns the control until a member takes its place; one that could not be created is
    // freed at once.
    if (control->Create(nullptr, c.text, c.style | WS_CHILD, c.rect, this, c.id)) m_unbound.push_back(std::move(control));
  }
  return TRUE;
}

void CDialog::BindControl(int nIDC, CWnd& member) {
  // DoDataExchange runs on every UpdateData, so a member that already has its window is left
  // alone.
  if (member.m_hWnd) return;
  const ControlTemplate* t = FindControl(m_template, nIDC);
  CWnd* current = GetDlgItem(nIDC);
  if (!t || !current) return;
  CString text;
  current->GetWindowText(text);
  const DWORD style = current->GetStyle();
  const int check = dynamic_cast<CButton*>(current) ? static_cast<CButton*>(current)->GetCheck() : 0;
  // Create appends the member as the last child, so the place is noted here and restored by
  // PlaceChild. CButton::Click finds radio groups by the order of the children.
  const size_t place = ChildIndex(current);
  RECT r;
  current->GetWindowRect(&r);
  current->DestroyWindow();
  // Frees the replaced control object; current must not be used from here on.
  std::erase_if(m_unbound, [current](const std::unique_ptr<CWnd>& c) { return c.get() == current; });
  if (!member.Create(nullptr, text, style | WS_CHILD, t->rect, this, t->id)) return;
  PlaceChild(&member, place);
  if (auto* b = dynamic_cast<CButton*>(&member)) b->SetCheck(check);
}

INT_PTR CDialog::DoModal() {
  // Marked before the window exists, so that its peer is made modal from the start.
  m_modal = true;
  if (!CreateFromTemplate(m_pParentWnd)) {
    m_modal = false;
    return -1;
  }
  // The owner takes no keys, clicks or close requests until the dialog ends; an owner
  // that was already disabled (by an outer modal dialog) is left to that dialog.
  CWnd* owner = OwnerWindow();
  // The owner may be destroyed while the loop runs, so this token is asked before the pointer is
  // used again.
  const std::weak_ptr<int> ownerAlive = owner ? owner->Liveness() : std::weak_ptr<int>();
  const bool enableOwner = owner && owner->IsWindowEnabled();
  if (enableOwner) owner->EnableWindow(FALSE);
  OnInitDialog();
  // An OnInitDialog that calls EndDialog skips both the showing and the loop.
  if (!m_ended) {
    ShowWindow(SW_SHOW);
    RunModalLoop();
  }
  m_modal = false;
  // Enabled again before the dialog goes, so that the owner is the window made active.
  if (enableOwner && !ownerAlive.expired()) owner->EnableWindow(TRUE);
  // Read before DestroyWindow, so that the answer does not depend on the object after
  // PostNcDestroy.
  const int result = m_result;
  if (m_hWnd) DestroyWindow();
  return result;
}

void CDialog::RunModalLoop() {
  if (Driver()) {
    Driver()(*this);
  } else if (Peer()) {
    QEventLoop loop;
    // The lambda refers to a loop on this stack frame, so it has to be cleared as soon as exec
    // returns.
    m_quitLoop = [&loop] { loop.quit(); };
    if (!m_ended) loop.exec();
    m_quitLoop = nullptr;
  }
  // Still open here when the driver returned without ending it, when there is neither driver nor
  // peer, or when the loop was ended from elsewhere, as by QCoreApplication::exit.
  if (!m_ended) EndDialog(IDCANCEL);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  m_modal = false;
  if (!CreateFromTemplate(pParentWnd)) return FALSE;
  OnInitDialog();
  // OnInitDialog may have destroyed the window, hence the test of m_hWnd here and in the answer.
  if (m_hWnd && (m_template->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
  return m_hWnd != nullptr;
}

BOOL CDialog::OnInitDialog() {
  // An override must call this version, or UpdateData(FALSE) itself, for member controls to be
  // bound and filled.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange keeps the dialog open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
  m_result = nResult;
  m_ended = true;
  // Result and flag are set before the loop is told to quit, as RunModalLoop and DoModal read them
  // next.
  if (m_quitLoop) m_quitLoop();
  if (m_hWnd) ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.Failed() ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      return TRUE;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

// Unlike CWnd::OnClose, this destroys nothing: the close box takes the path of the Cancel button,
// so an OnCancel override sees it too.
void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

void CDialog::DialogKey(UINT nChar) {
  if (nChar == VK_ESCAPE) {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  } else if (nChar == VK_RETURN) {
    for (CWnd* c : Children()) {
      auto* b = dynamic_cast<CButton*>(c);
      if (b && b->IsDefault()) {
        // The first default button takes Enter even when it is disabled or hidden; Click then does
        // nothing, and no IDOK is sent in its place.
        b->Click();
        return;
      }
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (auto* dlg = dynamic_cast<CDialog*>(pDX->m_pDlgWnd)) dlg->BindControl(nIDC, rControl);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->m_bSaveAndValidate) pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
  else pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->m_bSaveAndValidate) {
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    char* end = nullptr;
    const long v = std::strtol(text.GetString(), &end, 10);
    // strtol stops at the first character that does not fit: "12a" leaves end at the a and fails.
    // On failure value keeps what it had.
    if (text.IsEmpty() || (end && *end != '\0')) {
      pDX->Fail();
      return;
    }
    value = static_cast<int>(v);
  } else {
    CString text;
    text.Format("%d", value);
    pDX->m_pDlgWnd->SetDlgItemText(nIDC, text);
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  // When no button has this id the answer is 0, so value becomes 0 on saving.
  if (pDX->m_bSaveAndValidate) value = static_cast<int>(pDX->m_pDlgWnd->IsDlgButtonChecked(nIDC));
  else pDX->m_pDlgWnd->CheckDlgButton(nIDC, static_cast<UINT>(value));
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* list = dynamic_cast<CListBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
  // A missing control, or one of another kind, leaves index as it was without failing the
  // exchange.
  if (!list) return;
  if (pDX->m_bSaveAndValidate) index = list->GetCurSel();
  else list->SetCurSel(index);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  auto* combo = dynamic_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(nIDC));
  if (!combo) return;
  if (pDX->m_bSaveAndValidate) index = combo->GetCurSel();
  else combo->SetCurSel(index);
}
