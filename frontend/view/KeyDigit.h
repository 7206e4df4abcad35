// KeyDigit: the digit of a main-keyboard or keypad digit key.
#pragma once

#include "platform/wnd/WndTypes.h"

// 0 to 9 for the keys '0' to '9' and the keypad digits, -1 for any other key.
inline int KeyDigit(UINT key) {
  if (key >= '0' && key <= '9') return static_cast<int>(key - '0');
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<int>(key - VK_NUMPAD0);
  return -1;
}
