// CWnd: a window of the program, with MFC's handlers, painting, messages and child controls.
//
// A window works with or without a peer (WndPeer): without one it still has its client
// size, its pixels, its title and its children, and RedrawWindow still paints, so views
// and their rules run in tests. Windows are made on the GUI thread and used only there.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/MessageBox.h"
#include "platform/gdi/CDC.h"
#include "platform/wnd/WndPeer.h"
#include "platform/wnd/WndTypes.h"

struct AFX_CMDHANDLERINFO;

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  // Offers a command to this target; TRUE when handled. pExtra and pHandlerInfo are unused.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
};

// What kind of peer a window needs.
enum class WndKind { Frame, Child, Dialog, Static, Button, ListBox, ComboBox, Progress };

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  CWnd();
  ~CWnd() override;

  HWND m_hWnd = nullptr;  // this once created, null before and after
  HWND GetSafeHwnd() const { return m_hWnd; }

  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                      const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Queued: handled after the current handler returns, dropped if the window is gone.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT Default() { return 0; }
  LRESULT DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

  virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
  virtual void OnPaint();
  virtual void OnSize(UINT nType, int cx, int cy);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnLButtonDown(UINT nFlags, CPoint point);
  virtual void OnClose();
  virtual void OnSetFocus(CWnd* pOldWnd);
  virtual void OnDestroy();
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Last call for a destroyed window; a self-deleting window deletes itself here.
  virtual void PostNcDestroy();

  // With RDW_UPDATENOW the paint has run when this returns.
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void UpdateWindow();

  void SetWindowText(LPCTSTR lpszString);
  void GetWindowText(CString& rString) const;
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const { return m_enabled; }
  CWnd* SetFocus();
  CWnd* GetParent() const { return m_parent; }
  CWnd* GetDlgItem(int nID) const;
  int GetDlgCtrlID() const { return static_cast<int>(m_id); }
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, CString& rString) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  UINT IsDlgButtonChecked(int nIDButton) const;
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  BOOL SetMenu(void* pMenu) { return m_hWnd != nullptr; }
  DWORD GetStyle() const { return m_style; }
  DWORD GetExStyle() const { return m_exStyle; }
  // An owned box: put off until the paint has ended when asked for during a paint.
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // The layer's own operations, for peers and tests.
  virtual WndKind Kind() const { return m_parent ? WndKind::Child : WndKind::Frame; }
  WndPeer* Peer() const { return m_peer.get(); }
  // The window's pixels at its client size (at least 1 x 1); a surface that a resize left at
  // the old size is remade here, filled with the background colour, when first asked for
  // after it, so that a window whose children cover it (the main frame) never pays for it.
  const std::shared_ptr<BitmapData>& Surface() const;
  // Runs OnPaint for area; peers call it from their paint event.
  void DispatchPaint(const CRect& area);
  // The window got a new outer size: leaves the pixels to be remade at the new client size
  // (Surface) and, when the client size changed, sends WM_SIZE.
  void WindowResized(int width, int height);
  // The sunken client edge (WS_EX_CLIENTEDGE) of a child window, in pixels on each side.
  int EdgeWidth() const;
  // A top-level window was moved by the user to (x, y).
  void WindowMoved(int x, int y) { m_windowRect.OffsetRect(x - m_windowRect.left, y - m_windowRect.top); }
  const CRect& PaintArea() const { return m_paintArea; }
  int PaintCount() const { return m_paintCount; }
  bool HasPendingPaint() const { return !m_invalid.IsRectEmpty(); }
  const std::vector<CWnd*>& Children() const { return m_children; }
  // A top-level window owned by another goes when its owner goes (before the owner's
  // children), as owned windows do. The owner is the top-level window above owner.
  void SetOwnerWindow(CWnd* owner);
  CWnd* OwnerWindow() const { return m_owner; }
  COLORREF BackgroundColour() const { return m_background; }
  static bool IsPainting();
  // Whether input may reach this window: it and every window it sits in are enabled. A
  // modal dialog disables its owner, so nothing inside the owner takes keys or clicks.
  bool AcceptsInput() const;
  // A weak token that expires when this window object is destroyed.
  std::weak_ptr<int> Liveness() const { return m_alive; }

 protected:
  // Subclasses push their state to the peer after a change.
  void SyncPeer() {
    if (m_peer) m_peer->Sync();
  }
  CString m_text;
  DWORD m_style = 0;
  DWORD m_exStyle = 0;
  COLORREF m_background = RGB(255, 255, 255);
  // Puts a child at a place of the child order (the tab and radio-group order).
  void PlaceChild(CWnd* child, size_t index);
  size_t ChildIndex(const CWnd* child) const;

 private:
  void PaintNow(const CRect& area, bool erase);
  void AddChild(CWnd* child);
  void RemoveChild(CWnd* child);
  void DestroyInternal(bool notifyEnd);

  CWnd* m_parent = nullptr;
  UINT m_id = 0;
  bool m_visible = false;
  bool m_enabled = true;
  CRect m_windowRect;  // in the parent's client coordinates (screen for a top level)
  CSize m_notifiedSize;  // the client size the last WM_SIZE told
  std::shared_ptr<BitmapData> m_surface;
  mutable bool m_surfaceResized = false;  // the surface is to be remade at the client size
  std::unique_ptr<WndPeer> m_peer;
  std::vector<CWnd*> m_children;
  CWnd* m_owner = nullptr;
  std::vector<CWnd*> m_owned;
  bool m_destroying = false;  // a close asked for while being destroyed is ignored
  CRect m_invalid;
  bool m_eraseInvalid = false;
  CRect m_paintArea;
  int m_paintCount = 0;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// CPaintDC: draws on a window's pixels, clipped to the area being painted.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  struct PaintInfo {
    RECT rcPaint;
  } m_ps;
};

// A registered window class's name (AfxRegisterWndClass); the styles and brush are kept
// for the windows created with it. hbrBackground is a COLOR_ index + 1, or 0.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
void AfxEnableControlContainer();
