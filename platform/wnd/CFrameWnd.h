// CFrameWnd: the main window; its view pane (AFX_IDW_PANE_FIRST) fills the client area.
// Frames are made with new: a destroyed frame deletes itself, as MFC's do.
#pragma once

#include "platform/wnd/CWnd.h"

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
 public:
  // Titled with the application's name; nIDResource also names the icon
  // (":/res/icon/<id>.png"), when there is one.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* pParentWnd = nullptr, void* pContext = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void OnSize(UINT nType, int cx, int cy) override;
  void OnSetFocus(CWnd* pOldWnd) override;
  // Commands go to the application when the frame does not take them.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void OnDestroy() override;
  void PostNcDestroy() override;
  WndKind Kind() const override { return WndKind::Frame; }
  void RecalcLayout();
  UINT IconResource() const { return m_nIDResource; }

 private:
  UINT m_nIDResource = 0;
};
