// The one table of key codes.
#include "platform/wnd/VirtualKeys.h"

#include <array>

namespace {

// Maps Qt key codes and input state to the virtual-key codes and MK_ bits that window messages
// carry. A key press is tried against the contiguous ranges first and then looked up in a short
// table of single keys, with 0 as the answer when nothing matches. Both functions work from their
// arguments alone and keep no state.
struct KeyRow {
  int qt;
  UINT vk;
};

// Keys that fit no range, one row per Qt key. Two Qt keys may share a code: Backtab is what Qt
// reports for Shift+Tab, so it maps to VK_TAB too.
constexpr std::array kFixedKeys{
    KeyRow{Qt::Key_Tab, VK_TAB},          KeyRow{Qt::Key_Backtab, VK_TAB},
    KeyRow{Qt::Key_Return, VK_RETURN},    KeyRow{Qt::Key_Enter, VK_RETURN},
    KeyRow{Qt::Key_Shift, VK_SHIFT},      KeyRow{Qt::Key_Control, VK_CONTROL},
    KeyRow{Qt::Key_Escape, VK_ESCAPE},    KeyRow{Qt::Key_Space, VK_SPACE},
    KeyRow{Qt::Key_PageUp, VK_PRIOR},     KeyRow{Qt::Key_PageDown, VK_NEXT},
    KeyRow{Qt::Key_End, VK_END},          KeyRow{Qt::Key_Home, VK_HOME},
    KeyRow{Qt::Key_Left, VK_LEFT},        KeyRow{Qt::Key_Up, VK_UP},
    KeyRow{Qt::Key_Right, VK_RIGHT},      KeyRow{Qt::Key_Down, VK_DOWN},
    KeyRow{Qt::Key_Insert, VK_INSERT},    KeyRow{Qt::Key_Delete, VK_DELETE},
    KeyRow{Qt::Key_Period, VK_OEM_PERIOD},
};

}  // namespace

UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::AltModifier) return 0;
  // Must precede the plain digit range, since Qt gives keypad digits the same key values: keypad 7
  // becomes 0x60 + 7 = 0x67 here, but would become '7' (0x37) below.
  if (modifiers & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    if (key == Qt::Key_Period || key == Qt::Key_Comma) return VK_DECIMAL;
    // With Num Lock off the keypad sends the navigation keys, which count as those keys.
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  for (const KeyRow& row : kFixedKeys)
    if (row.qt == key) return row.vk;
  return 0;
}

UINT MouseFlagsFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  UINT flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}
