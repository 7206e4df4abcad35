// Translation of Qt key presses and mouse modifiers into virtual-key codes and MK_ flags.
#pragma once

#include <Qt>

#include "platform/wnd/WndTypes.h"

// The virtual-key code of a key press, or 0 when the key never reaches the program:
// unknown keys, and every key held with Alt (the window manager's). Keypad digits and the
// keypad point have their own codes; letters are the upper-case codes whatever Shift says.
UINT VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// MK_ flags of a mouse press.
UINT MouseFlagsFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
