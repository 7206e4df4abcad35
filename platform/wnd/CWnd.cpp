// Window creation, destruction, message dispatch, painting and geometry.
#include "platform/wnd/CWnd.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/wnd/CButton.h"
#include "platform/wnd/DeferredMessageBoxes.h"
#include "platform/wnd/PostedTasks.h"

// Carries a window from creation through messages, painting and geometry to destruction, with a
// peer or without one. Create copies the creation data into the fields, links the window to its
// parent, asks the factory for a peer and then runs OnCreate. Damage gathers in m_invalid until
// RedrawWindow or UpdateWindow hands it to PaintNow, which goes through the peer or straight to
// DispatchPaint; that sends WM_PAINT, and CPaintDC draws on Surface(). Destruction runs through
// DestroyInternal, whose order matters because windows may delete themselves on the way. The
// windows share the peer factory, the class table and the paint depth.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BOOL CCmdTarget::OnCmdMsg(UINT, int, void*, AFX_CMDHANDLERINFO*) { return FALSE; }

namespace {

// Counts nested DispatchPaint calls over all windows, since one window's paint may repaint
// another.
int g_paintDepth = 0;
WindowFactory* g_factory = nullptr;

struct WndClass {
  UINT style;
  int brush;  // COLOR_ index + 1, 0 for none
};

// Allocated once and never freed, so the names AfxRegisterWndClass hands out stay valid even while
// static objects are destroyed.
std::map<std::string, WndClass>& Classes() {
  static auto* classes = new std::map<std::string, WndClass>;
  return *classes;
}

// Only the button face is grey; every other index gives white.
COLORREF SystemColour(int index) {
  return index == COLOR_BTNFACE ? RGB(240, 240, 240) : RGB(255, 255, 255);
}

}  // namespace

// Answers the previous factory so that a caller can put it back; windows already created keep the
// peers they have.
WindowFactory* SetWindowFactory(WindowFactory* factory) { return std::exchange(g_factory, factory); }
WindowFactory* GetWindowFactory() { return g_factory; }

// The name is built from the style and brush, so registering the same pair twice answers the same
// pointer: style 3 with brush 16 gives "AfxWnd:3:16". Map entries do not move when others are
// added, which keeps earlier pointers good.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR, HBRUSH hbrBackground, HICON) {
  const int brush = static_cast<int>(reinterpret_cast<std::uintptr_t>(hbrBackground));
  const std::string name = "AfxWnd:" + std::to_string(nClassStyle) + ":" + std::to_string(brush);
  auto [it, added] = Classes().emplace(name, WndClass{nClassStyle, brush});
  return it->first.c_str();
}

void AfxEnableControlContainer() {}

bool CWnd::IsPainting() { return g_paintDepth > 0; }

// One disabled ancestor is enough to refuse input, and so is a window not yet created or already
// destroyed.
bool CWnd::AcceptsInput() const {
  for (const CWnd* w = this; w; w = w->m_parent)
    if (!w->m_enabled) return false;
  return m_hWnd != nullptr;
}

CWnd::CWnd() = default;

// PostNcDestroy is left out because a self-deleting window would delete itself a second time.
// Virtual calls made from here reach CWnd's own handlers, so a derived OnDestroy runs only if the
// window is destroyed before its destructor.
CWnd::~CWnd() {
  if (m_hWnd) DestroyInternal(false);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext) {
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs{};
  cs.lpCreateParams = pContext;
  cs.hwndParent = pParentWnd;
  cs.hMenu = nID;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = dwStyle;
  cs.lpszName = lpszWindowName;
  cs.lpszClass = lpszClassName;
  cs.dwExStyle = 0;
  if (!PreCreateWindow(cs)) return FALSE;

  // Read from cs and not from the arguments, because PreCreateWindow may have changed any of it.
  m_style = cs.style;
  m_exStyle = cs.dwExStyle;
  m_parent = cs.hwndParent;
  m_id = cs.hMenu;
  m_text = cs.lpszName ? cs.lpszName : "";
  m_visible = (m_style & WS_VISIBLE) != 0;
  m_enabled = (m_style & WS_DISABLED) == 0;
  m_windowRect = CRect(cs.x, cs.y, cs.x + std::max(0, cs.cx), cs.y + std::max(0, cs.cy));
  // An unknown class name, or a brush of 0, leaves the default white. The brush is an index + 1,
  // hence the subtraction.
  if (cs.lpszClass) {
    auto it = Classes().find(cs.lpszClass);
    if (it != Classes().end() && it->second.brush > 0)
      m_background = SystemColour(it->second.brush - 1);
  }
  m_surface = std::make_shared<BitmapData>();
  CRect client;
  GetClientRect(&client);
  // Recorded now so that a later report of this same client size sends no WM_SIZE.
  m_notifiedSize = CSize(client.Width(), client.Height());
  m_surface->image = QImage(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_RGB32);
  m_surface->image.fill(QColor(GetRValue(m_background), GetGValue(m_background), GetBValue(m_background)));
  // Set before the parent, the peer and OnCreate see the window: SendMessage, InvalidateRect and
  // DestroyWindow do nothing without a handle.
  m_hWnd = this;
  if (m_parent) m_parent->AddChild(this);
  if (g_factory) m_peer = g_factory->MakePeer(*this);

  // DestroyWindow ends in PostNcDestroy, so a self-deleting window is gone after it; no member may
  // be touched past this point, and the caller must not use the object.
  if (OnCreate(&cs) == -1) {
    DestroyWindow();
    return FALSE;
  }
  SyncPeer();
  if (m_visible) Invalidate();
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  // The second test stops OnDestroy, or a child being taken down, from starting the same
  // destruction again.
  if (!m_hWnd || m_destroying) return FALSE;
  DestroyInternal(true);
  return TRUE;
}

// Climbs to the top-level window above owner. The old owner's list is left first, so a window is
// in one list at most; a window that would own itself gets no owner.
void CWnd::SetOwnerWindow(CWnd* owner) {
  while (owner && owner->m_parent) owner = owner->m_parent;
  if (m_owner) std::erase(m_owner->m_owned, this);
  m_owner = owner == this ? nullptr : owner;
  if (m_owner) m_owner->m_owned.push_back(this);
}

void CWnd::DestroyInternal(bool notifyEnd) {
  m_destroying = true;
  while (!m_owned.empty()) {
    // Unlinked on both sides before it is destroyed, so the loop always moves on and a deleted
    // window leaves no pointer behind.
    CWnd* owned = m_owned.back();
    m_owned.pop_back();
    owned->m_owner = nullptr;
    if (owned->m_hWnd) owned->DestroyWindow();  // may delete owned
  }
  if (m_owner) std::erase(m_owner->m_owned, this);
  m_owner = nullptr;
  // Handlers still find the children, the peer and the handle here; all three go afterwards.
  OnDestroy();
  while (!m_children.empty()) {
    CWnd* child = m_children.back();
    if (child->m_hWnd) child->DestroyWindow();
    // A destroyed child has already unlinked itself and may be deleted. This call only compares
    // pointer values, and it guarantees that the loop ends even when DestroyWindow refused.
    RemoveChild(child);
  }
  m_peer.reset();
  m_hWnd = nullptr;
  if (m_parent) m_parent->RemoveChild(this);
  m_parent = nullptr;
  m_invalid = CRect();
  // Cleared before PostNcDestroy, which may delete this object; a window that survives can be
  // created again.
  m_destroying = false;
  if (notifyEnd) PostNcDestroy();
}

void CWnd::AddChild(CWnd* child) { m_children.push_back(child); }

void CWnd::RemoveChild(CWnd* child) { std::erase(m_children, child); }

// The index counts places after the child is taken out: with A, B, C, placing A at 1 gives B, A,
// C. An index past the end appends.
void CWnd::PlaceChild(CWnd* child, size_t index) {
  RemoveChild(child);
  m_children.insert(m_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_children.size())), child);
}

// Answers the number of children when the child is not among them, which PlaceChild would take as
// the end.
size_t CWnd::ChildIndex(const CWnd* child) const {
  return static_cast<size_t>(std::find(m_children.begin(), m_children.end(), child) - m_children.begin());
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      // The casts keep the sign of points left of or above the client area: a low word of 0xFFFF
      // is x = -1, not 65535.
      OnLButtonDown(static_cast<UINT>(wParam),
                    CPoint(static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))));
      return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_COMMAND: return OnCommand(wParam, lParam);
    default: return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_hWnd ? WindowProc(message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return FALSE;
  std::weak_ptr<int> alive = m_alive;
  // The token is tested first, as reading m_hWnd of a deleted object would be invalid. The handle
  // test then drops messages for a window that was destroyed but whose object lives on.
  PostTask([this, alive, message, wParam, lParam] {
    if (!alive.expired() && m_hWnd) WindowProc(message, wParam, lParam);
  });
  return TRUE;
}

int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnPaint() {
  CPaintDC dc(this);  // validates the area, as the default handler does
}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}

// The low word is the control or command id, the high word the notification code.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

void CWnd::DispatchPaint(const CRect& area) {
  if (!m_hWnd) return;
  ++g_paintDepth;
  m_paintArea = area;
  // Cleared before the handler runs, so that damage reported during OnPaint stays pending instead
  // of being lost.
  m_invalid = CRect();
  ++m_paintCount;
  WindowProc(WM_PAINT, 0, 0);
  // Only the outermost paint releases the put-off boxes: a paint inside a paint goes from 2 to 1
  // and releases nothing.
  if (--g_paintDepth == 0) DeferredMessageBoxes::PaintEnded();
}

void CWnd::PaintNow(const CRect& area, bool erase) {
  if (!m_hWnd || area.IsRectEmpty()) return;
  if (erase) {
    CDC dc;
    dc.AttachSurface(Surface());
    dc.FillSolidRect(&area, m_background);
  }
  if (m_peer) m_peer->RepaintNow(area);
  else DispatchPaint(area);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn*, UINT flags) {
  if (!m_hWnd) return FALSE;
  CRect client;
  GetClientRect(&client);
  CRect area = lpRectUpdate ? CRect(*lpRectUpdate) : client;
  // Clips the request to the client area: in a 100 x 50 client, (80, 40, 120, 60) becomes (80, 40,
  // 100, 50).
  area = CRect(std::max(area.left, client.left), std::max(area.top, client.top),
               std::min(area.right, client.right), std::min(area.bottom, client.bottom));
  if (flags & RDW_INVALIDATE) InvalidateRect(&area, (flags & RDW_ERASE) != 0);
  if ((flags & RDW_UPDATENOW) && HasPendingPaint()) {
    // Copied because DispatchPaint clears m_invalid. It covers earlier damage as well as this
    // request.
    const CRect pending = m_invalid;
    const bool erase = m_eraseInvalid;
    m_eraseInvalid = false;
    PaintNow(pending, erase);
  }
  return TRUE;
}

void CWnd::Invalidate(BOOL bErase) { InvalidateRect(nullptr, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  CRect area = lpRect ? CRect(*lpRect) : client;
  if (area.IsRectEmpty()) return;
  if (m_invalid.IsRectEmpty()) {
    m_invalid = area;
  } else {
    // Damage is kept as one bounding box: (0, 0, 10, 10) and (50, 50, 60, 60) give (0, 0, 60, 60),
    // including the untouched part between them.
    m_invalid = CRect(std::min(m_invalid.left, area.left), std::min(m_invalid.top, area.top),
                      std::max(m_invalid.right, area.right), std::max(m_invalid.bottom, area.bottom));
  }
  // One request to erase makes the whole pending area erased, even if later requests do not ask
  // for it.
  m_eraseInvalid = m_eraseInvalid || bErase;
  if (m_peer) m_peer->Invalidate(area);
}

void CWnd::UpdateWindow() {
  if (!m_hWnd || !HasPendingPaint()) return;
  const CRect pending = m_invalid;
  const bool erase = m_eraseInvalid;
  m_eraseInvalid = false;
  PaintNow(pending, erase);
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  m_text = lpszString ? lpszString : "";
  SyncPeer();
}

void CWnd::GetWindowText(CString& rString) const { rString = m_text; }

// A window without a parent has no edge here, whatever its style. A child with the style loses 4
// pixels in each direction: 100 wide outside is 96 inside.
int CWnd::EdgeWidth() const { return (m_exStyle & WS_EX_CLIENTEDGE) && m_parent ? 2 : 0; }

void CWnd::GetClientRect(LPRECT lpRect) const {
  const int edge = EdgeWidth();
  *lpRect = RECT{0, 0, std::max(0, m_windowRect.Width() - 2 * edge), std::max(0, m_windowRect.Height() - 2 * edge)};
}

void CWnd::GetWindowRect(LPRECT lpRect) const {
  CRect r = m_windowRect;
  // Each step adds the parent's client origin, its corner plus its edge. A child at x = 10, in a
  // pane at 5 with an edge of 2, in a frame at 100, lies at 10 + 7 + 100 = 117.
  for (const CWnd* p = m_parent; p; p = p->m_parent)
    r.OffsetRect(p->m_windowRect.left + p->EdgeWidth(), p->m_windowRect.top + p->EdgeWidth());
  *lpRect = r;
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
  CRect origin;
  GetWindowRect(&origin);
  // Moves from the outer corner to the client corner, where client coordinates start.
  origin.OffsetRect(EdgeWidth(), EdgeWidth());
  lpPoint->x -= origin.left;
  lpPoint->y -= origin.top;
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
  CRect origin;
  GetWindowRect(&origin);
  origin.OffsetRect(EdgeWidth(), EdgeWidth());
  lpRect->left -= origin.left;
  lpRect->right -= origin.left;
  lpRect->top -= origin.top;
  lpRect->bottom -= origin.top;
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const {
  CRect origin;
  GetWindowRect(&origin);
  origin.OffsetRect(EdgeWidth(), EdgeWidth());
  lpPoint->x += origin.left;
  lpPoint->y += origin.top;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  const bool resized = nWidth != m_windowRect.Width() || nHeight != m_windowRect.Height();
  m_windowRect = CRect(x, y, x + std::max(0, nWidth), y + std::max(0, nHeight));
  SyncPeer();
  // A plain move skips this, so it sends no WM_SIZE; the new rectangle is already stored when
  // OnSize runs.
  if (resized) WindowResized(m_windowRect.Width(), m_windowRect.Height());
  if (bRepaint) Invalidate();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

const std::shared_ptr<BitmapData>& CWnd::Surface() const {
  if (!m_surfaceResized || !m_surface) return m_surface;
  m_surfaceResized = false;
  CRect client;
  GetClientRect(&client);
  const QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
  if (m_surface->image.size() != size) {
    QImage next(size, QImage::Format_RGB32);
    next.fill(QColor(GetRValue(m_background), GetGValue(m_background), GetBValue(m_background)));
    // Replaces the image inside the same BitmapData, so holders of the shared pointer see the new
    // pixels. The old ones are not copied over.
    m_surface->image = next;
  }
  return m_surface;
}

void CWnd::WindowResized(int width, int height) {
  if (!m_hWnd) return;
  m_windowRect.right = m_windowRect.left + std::max(0, width);
  m_windowRect.bottom = m_windowRect.top + std::max(0, height);
  CRect client;
  GetClientRect(&client);
  m_surfaceResized = true;
  if (m_notifiedSize == CSize(client.Width(), client.Height())) return;
  // Stored before the message, so a nested call with the same size from OnSize stops at the test
  // above instead of recursing.
  m_notifiedSize = CSize(client.Width(), client.Height());
  WindowProc(WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  const BOOL was = m_visible;
  m_visible = nCmdShow != SW_HIDE;
  if (m_visible) m_style |= WS_VISIBLE;
  else m_style &= ~WS_VISIBLE;
  if (m_peer && nCmdShow == SW_SHOWMAXIMIZED) m_peer->ShowMaximized();
  SyncPeer();
  // Only a change from hidden to shown needs a new paint; showing a visible window again adds no
  // damage.
  if (m_visible && !was) Invalidate();
  return was;
}

BOOL CWnd::IsWindowVisible() const {
  for (const CWnd* w = this; w; w = w->m_parent)
    if (!w->m_visible) return FALSE;
  return TRUE;
}

// Answers whether the window was disabled before, not whether the call worked. Children keep their
// own flags; AcceptsInput looks up the chain instead.
BOOL CWnd::EnableWindow(BOOL bEnable) {
  const bool wasDisabled = !m_enabled;
  m_enabled = bEnable != 0;
  if (m_enabled) m_style &= ~WS_DISABLED;
  else m_style |= WS_DISABLED;
  SyncPeer();
  return wasDisabled;
}

// Without a peer the handler runs at once. The answer is always null, not the window that had the
// focus.
CWnd* CWnd::SetFocus() {
  if (m_peer) m_peer->SetFocus();
  else WindowProc(WM_SETFOCUS, 0, 0);
  return nullptr;
}

// Searches direct children only; with duplicate ids the first in child order wins.
CWnd* CWnd::GetDlgItem(int nID) const {
  for (CWnd* c : m_children)
    if (static_cast<int>(c->m_id) == nID) return c;
  return nullptr;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
  if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  CWnd* item = GetDlgItem(nID);
  rString = item ? item->m_text : CString();
  return rString.GetLength();
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
  if (auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton))) b->SetCheck(static_cast<int>(nCheck));
}

// Answers 0 for a missing control or one that is not a button, the same as for an unchecked one.
UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
  auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
  return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

// Both ends are included, and ids without a button are passed over. An nIDCheckButton outside the
// range clears the whole group.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  const CString caption = lpszCaption ? CString(lpszCaption) : AfxGetAppName();
  return DeferredMessageBoxes::ShowOrDefer(this, CString(lpszText ? lpszText : ""), caption, nType);
}

// Takes the area DispatchPaint stored just before WM_PAINT. Asking for Surface() here is what
// remakes the pixels after a resize.
CPaintDC::CPaintDC(CWnd* pWnd) {
  m_ps.rcPaint = pWnd->PaintArea();
  AttachSurface(pWnd->Surface());
  IntersectClipRect(&m_ps.rcPaint);
}
