// Frame creation, pane layout and the end of the program with its main window.
#include "platform/wnd/CFrameWnd.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/wnd/CWinApp.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, void* pContext) {
  m_nIDResource = nIDResource;
  const RECT rect{0, 0, 1024, 768};
  if (!Create(nullptr, AfxGetAppName(), dwDefaultStyle, rect, pParentWnd, 0, pContext)) return FALSE;
  RecalcLayout();
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT) { return 0; }

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

void CFrameWnd::RecalcLayout() {
  CRect client;
  GetClientRect(&client);
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(&client);
}

void CFrameWnd::OnSetFocus(CWnd*) {
  if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->SetFocus();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app ? app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

void CFrameWnd::OnDestroy() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    // Ends the running loops once this message is done (quit() would first ask every
    // window to close). With no loop running there is nothing to end: Run then does not
    // start one, as the main window is gone, and no later loop is cut short.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
  }
}

void CFrameWnd::PostNcDestroy() { delete this; }
