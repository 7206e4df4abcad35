// The key table: Qt keys and modifiers to virtual-key codes, and the keys kept from the game.
#include <gtest/gtest.h>

#include "platform/wnd/VirtualKeys.h"

namespace {

// Each row passes one Qt key with its modifiers to VirtualKeyFromQt and compares the code that
// comes back. Letters and main-keyboard digits give their own character codes, while keypad digits
// count up from 96, so keypad 5 is 96 + 5 = 101. Alt overrides everything else: with it, even a
// keypad digit gives 0.
TEST(VirtualKeysTest, QtKeysTranslateToVirtualKeyCodes) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  struct Row {
    int key;
    // The keypad flag separates keys that share a Qt code: Key_0 gives '0' without it and 96 with
    // it, and the point gives 190 or 110. Arrows and Enter give the same code either way.
    Qt::KeyboardModifiers mods;
    // Zero stands for a key the game does not get, whether Alt was held or the key has no code.
    UINT vk;
    const char* what;
  } rows[] = {
      {Qt::Key_A, none, 'A', "letter"},
      {Qt::Key_Z, Qt::ShiftModifier, 'Z', "letters are upper-case codes with Shift"},
      {Qt::Key_Y, Qt::ControlModifier, 'Y', "Ctrl+letter reaches the game"},
      {Qt::Key_0, none, '0', "main keyboard 0"},
      {Qt::Key_9, none, '9', "main keyboard 9"},
      {Qt::Key_0, Qt::KeypadModifier, 96, "keypad 0"},
      {Qt::Key_5, Qt::KeypadModifier, 101, "keypad 5"},
      {Qt::Key_9, Qt::KeypadModifier, 105, "keypad 9"},
      {Qt::Key_Period, Qt::KeypadModifier, 110, "keypad point"},
      {Qt::Key_Up, Qt::KeypadModifier, 38, "keypad 8 with Num Lock off is Up"},
      {Qt::Key_Period, none, 190, "full stop"},
      {Qt::Key_Left, none, 37, "left"},
      {Qt::Key_Up, none, 38, "up"},
      {Qt::Key_Right, none, 39, "right"},
      {Qt::Key_Down, none, 40, "down"},
      {Qt::Key_PageUp, none, 33, "page up"},
      {Qt::Key_PageDown, none, 34, "page down"},
      {Qt::Key_Insert, none, 45, "insert"},
      {Qt::Key_Tab, none, 9, "tab"},
      {Qt::Key_Return, none, 13, "enter"},
      {Qt::Key_Enter, Qt::KeypadModifier, 13, "keypad enter"},
      {Qt::Key_Shift, Qt::ShiftModifier, 16, "Shift alone"},
      {Qt::Key_Escape, none, 27, "escape"},
      {Qt::Key_Space, none, 32, "space"},
      {Qt::Key_F1, none, 112, "F1"},
      {Qt::Key_F9, none, 120, "F9"},
      {Qt::Key_A, Qt::AltModifier, 0, "Alt+letter never reaches the game"},
      {Qt::Key_F4, Qt::AltModifier, 0, "Alt+F4 is the window manager's"},
      {Qt::Key_0, Qt::AltModifier | Qt::KeypadModifier, 0, "Alt+keypad digit"},
      {Qt::Key_Alt, Qt::AltModifier, 0, "Alt alone"},
      {Qt::Key_Eacute, none, 0, "a key with no code"},
  };
  for (const Row& row : rows) EXPECT_EQ(VirtualKeyFromQt(row.key, row.mods), row.vk) << row.what;
}

TEST(VirtualKeysTest, MouseFlagsCarryControlAndShift) {
  struct Row {
    Qt::KeyboardModifiers mods;
    // The flags are combined bit by bit: 1 for the left button, 8 for Control and 4 for Shift, so
    // both modifiers together give 13.
    UINT flags;
    const char* what;
  } rows[] = {
      {Qt::NoModifier, MK_LBUTTON, "plain click"},
      {Qt::ControlModifier, MK_LBUTTON | MK_CONTROL, "Ctrl+click"},
      {Qt::ShiftModifier, MK_LBUTTON | MK_SHIFT, "Shift+click"},
      {Qt::ControlModifier | Qt::ShiftModifier, MK_LBUTTON | MK_CONTROL | MK_SHIFT, "both"},
  };
  // The left button is passed for each row, which is why MK_LBUTTON is in every expected value.
  for (const Row& row : rows) EXPECT_EQ(MouseFlagsFromQt(row.mods, Qt::LeftButton), row.flags) << row.what;
}

}  // namespace
