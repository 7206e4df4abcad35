// The main frame: its window class, the view child, focus, commands and the close question.
#include "frontend/shell/CMainFrame.h"

// Hosts the game view as the frame's single pane and passes focus to it. Commands go to the view
// first, and the frame's own handling sees just those the view declines.
IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  cs.style |= WS_MAXIMIZE;
  cs.lpszClass = AfxRegisterWndClass(0);
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this,
                     AFX_IDW_PANE_FIRST)) {
    // Returning -1 makes window creation fail, so LoadFrame fails in CGameApp::InitInstance and
    // the program ends with its message.
    return -1;
  }
  return 0;
}

void CMainFrame::OnSetFocus(CWnd*) { m_view.SetFocus(); }

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_view.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::OnClose() {
  // "No" is the default button, so a stray Enter keeps the game running.
  if (MessageBox("ゲームを終了しますか？", "アプリケーションの終了", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
    CFrameWnd::OnClose();
  }
}
