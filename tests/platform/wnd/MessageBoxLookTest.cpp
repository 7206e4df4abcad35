// Message-box flags to buttons, icon and default button.
#include <gtest/gtest.h>

#include "platform/wnd/MessageBoxLook.h"

namespace {

// Each row hands one flag word to DescribeMessageBox and compares the buttons, in order, with the
// icon and the default button. The button that Escape stands for is checked separately after the
// table.
TEST(MessageBoxLookTest, FlagsGiveButtonsIconAndDefault) {
  struct Row {
    UINT type;
    std::vector<int> buttons;
    MessageBoxIcon icon;
    // A button id, not a position: MB_DEFBUTTON2 with the buttons IDYES, IDNO gives IDNO.
    int defaultButton;
    // Printed on failure, to tell which row went wrong.
    const char* what;
  } rows[] = {
      {MB_OK, {IDOK}, MessageBoxIcon::None, IDOK, "plain OK"},
      {48, {IDOK}, MessageBoxIcon::Exclamation, IDOK, "flag 48: exclamation"},
      {64, {IDOK}, MessageBoxIcon::Information, IDOK, "flag 64: information"},
      {MB_ICONSTOP, {IDOK}, MessageBoxIcon::Stop, IDOK, "stop"},
      {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO}, MessageBoxIcon::Question, IDNO,
       "the close question: No by default"},
      {MB_YESNO, {IDYES, IDNO}, MessageBoxIcon::None, IDYES, "Yes/No defaults to Yes"},
      {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, MessageBoxIcon::None, IDCANCEL, "OK/Cancel"},
  };
  for (const Row& row : rows) {
    const MessageBoxLook look = DescribeMessageBox(row.type);
    EXPECT_EQ(look.buttons, row.buttons) << row.what;
    EXPECT_EQ(look.icon, row.icon) << row.what;
    EXPECT_EQ(look.defaultButton, row.defaultButton) << row.what;
  }
  // Zero means that no button answers Escape; a lone OK button answers it itself.
  EXPECT_EQ(DescribeMessageBox(MB_YESNO).escapeButton, 0) << "Yes/No cannot be cancelled";
  EXPECT_EQ(DescribeMessageBox(MB_OK).escapeButton, IDOK);
}

}  // namespace
