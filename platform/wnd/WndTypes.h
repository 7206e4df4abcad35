// Window messages, styles, redraw flags, mouse flags and virtual-key codes.
#pragma once

#include <cstdint>

#include "platform/afx/AfxTypes.h"
#include "platform/gdi/WinTypes.h"

// Holds the Win32 vocabulary the window code shares: handle and parameter types, word packing, and
// the numbers for messages, styles and keys. A sender packs two 16-bit values into one parameter
// with the MAKE helpers, and a receiver takes them apart with LOWORD and HIWORD.
class CWnd;
// A handle is the window object's own address, so it is valid no longer than that object.
typedef CWnd* HWND;
// Pointer-sized, like LPARAM and LRESULT, so a message can carry an address.
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Takes bits 16 to 31 only; on a 64-bit build anything above them is dropped.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(lo) | (static_cast<WPARAM>(hi) << 16); }
// A negative coordinate travels as its 16-bit pattern, -3 as 0xFFFD, so the receiver has to
// convert the word back to a signed 16-bit value.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  // Shifting as unsigned DWORD keeps a high word of 0x8000 or more from overflowing int.
  // MAKELPARAM(1, 0x4000) gives 0x40000001.
  return static_cast<LPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}

// Messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_HELP = 0x0053;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_USER = 0x0400;

// Notifications carried in the high word of a WM_COMMAND's wParam.
constexpr WORD BN_CLICKED = 0;
constexpr WORD LBN_SELCHANGE = 1;
// Same value as LBN_SELCHANGE, so the code alone does not tell a list box from a combo box.
constexpr WORD CBN_SELCHANGE = 1;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// Shares its bit with WS_MAXIMIZEBOX, as WS_GROUP does with WS_MINIMIZEBOX: the meaning depends on
// whether the window is a control or a top-level window.
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_BORDER = 0x00800000;
// Two bits, one of them WS_BORDER, so a test for a caption must compare the whole mask; a non-zero
// AND is also true for a bare border.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Comes to 0x00CF0000.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// An extended style, kept in dwExStyle and not to be mixed into the ordinary style bits.
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Class styles and system colours of AfxRegisterWndClass.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_BTNFACE = 15;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_UPDATENOW = 0x0100;

// WM_SIZE kinds.
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT SIZE_MAXIMIZED = 2;

// Mouse-message key flags.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// The frame's view pane.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT ID_APP_ABOUT = 0xE140;

// Virtual-key codes.
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
// The keypad digits run without a gap up to VK_NUMPAD9, as do VK_F1 to VK_F12; VirtualKeyFromQt
// adds offsets to the first code of each run.
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_NUMPAD9 = 0x69;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_F1 = 0x70;
constexpr UINT VK_F9 = 0x78;
constexpr UINT VK_F12 = 0x7B;
constexpr UINT VK_OEM_PERIOD = 0xBE;

typedef void* HBRUSH;
typedef void* HCURSOR;
typedef void* HICON;
// A number dressed up as a string pointer; it must not be dereferenced.
#define IDC_ARROW (reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(32512)))
// Reads neither argument, so the false pointer of IDC_ARROW is not followed, and answers null.
inline HCURSOR LoadCursor(void*, LPCTSTR) { return nullptr; }

struct CREATESTRUCT {
  void* lpCreateParams;
  CWnd* hwndParent;
  UINT hMenu;  // the control id of a child
  // Height comes before width and y before x, which matters to positional initialisation.
  int cy, cx, y, x;
  DWORD style;
  LPCTSTR lpszName;
  LPCTSTR lpszClass;
  DWORD dwExStyle;
};
typedef CREATESTRUCT* LPCREATESTRUCT;
