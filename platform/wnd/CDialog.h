// CDialog: modal and modeless dialogs built from registered templates, with MFC's data
// exchange, default buttons and the Escape and close-box cancel.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/wnd/CWnd.h"
#include "platform/wnd/DialogTemplate.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;
  void Fail() { m_failed = true; }
  bool Failed() const { return m_failed; }

 private:
  bool m_failed = false;
};

// Binds a member control object to the dialog's control of that id (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Fails the exchange when the text is not a whole number.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Runs the dialog until EndDialog; answers its result, -1 when it could not be made.
  virtual INT_PTR DoModal();
  // Makes a modeless dialog; it is shown when its template says WS_VISIBLE.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // A modal dialog's loop ends with nResult; a modeless dialog is hidden.
  void EndDialog(int nResult);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

  WndKind Kind() const override { return WndKind::Dialog; }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;

  // Escape and Enter, as the dialog manager handles them: Escape always cancels; Enter
  // presses the default button when it can take input, or OK when there is none.
  void DialogKey(UINT nChar);
  bool IsModal() const { return m_modal; }
  bool HasEnded() const { return m_ended; }
  int Result() const { return m_result; }
  UINT TemplateId() const { return m_nIDTemplate; }
  CWnd* Owner() const { return m_pParentWnd; }
  const DialogTemplate* Template() const { return m_template; }

  // Who answers a modal dialog when nobody can (tests): called once the dialog is shown;
  // a dialog still open after it ends with IDCANCEL. Without a driver a dialog with a Qt
  // peer runs an event loop, and one without a peer ends with IDCANCEL at once.
  using ModalDriver = std::function<void(CDialog&)>;
  static ModalDriver SetModalDriver(ModalDriver driver);

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  BOOL CreateFromTemplate(CWnd* parent);
  void BindControl(int nIDC, CWnd& member);
  void RunModalLoop();
  friend void DDX_Control(CDataExchange*, int, CWnd&);

  const DialogTemplate* m_template = nullptr;
  std::vector<std::unique_ptr<CWnd>> m_unbound;  // controls no member has taken
  int m_result = 0;
  bool m_ended = false;
  bool m_modal = false;
  std::function<void()> m_quitLoop;
};
