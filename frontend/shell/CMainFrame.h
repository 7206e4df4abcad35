// CMainFrame: the main window, holding the game view as its only child.
#pragma once

#include "frontend/view/CGameView.h"
#include "platform/wnd/CFrameWnd.h"

// Made with new by the application; it deletes itself when destroyed, and the view (a
// member) goes with it. Owned windows such as the modeless dialogs are destroyed before the
// view, so none outlives the game state it points at.
class CMainFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CMainFrame)

 public:
  CMainFrame() = default;
  ~CMainFrame() override = default;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void OnSetFocus(CWnd* pOldWnd) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Asks before the program ends; nothing is saved here.
  void OnClose() override;

  CGameView& View() { return m_view; }

 private:
  CGameView m_view;
};
