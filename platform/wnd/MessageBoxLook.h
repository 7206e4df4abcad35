// What a message box of given MB_ flags shows: its buttons, icon and default button.
#pragma once

#include <vector>

#include "platform/afx/MessageBox.h"

enum class MessageBoxIcon { None, Stop, Question, Exclamation, Information };

struct MessageBoxLook {
  std::vector<int> buttons;  // ID answers, in the order shown
  MessageBoxIcon icon = MessageBoxIcon::None;
  int defaultButton = IDOK;  // one of buttons
  // The answer of Escape or the close box; 0 when the box has no way to cancel (Yes/No).
  int escapeButton = IDOK;
};

MessageBoxLook DescribeMessageBox(UINT type);
