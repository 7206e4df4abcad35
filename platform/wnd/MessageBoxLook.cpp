// MB_ flags to buttons, icon and default button.
#include "platform/wnd/MessageBoxLook.h"

// Splits the flags by mask: the type bits pick the buttons and the Escape answer, the icon bits
// pick the icon. Type bits that match no case give a single OK button, and unmatched icon bits
// give no icon. The default button comes from AfxDefaultButtonAnswer, which also answers for boxes
// put off by a paint, so both name the same button.
MessageBoxLook DescribeMessageBox(UINT type) {
  MessageBoxLook look;
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: look.buttons = {IDOK, IDCANCEL}; look.escapeButton = IDCANCEL; break;
    case MB_ABORTRETRYIGNORE: look.buttons = {IDABORT, IDRETRY, IDIGNORE}; look.escapeButton = 0; break;
    case MB_YESNOCANCEL: look.buttons = {IDYES, IDNO, IDCANCEL}; look.escapeButton = IDCANCEL; break;
    case MB_YESNO: look.buttons = {IDYES, IDNO}; look.escapeButton = 0; break;
    case MB_RETRYCANCEL: look.buttons = {IDRETRY, IDCANCEL}; look.escapeButton = IDCANCEL; break;
    default: look.buttons = {IDOK}; look.escapeButton = IDOK; break;
  }
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: look.icon = MessageBoxIcon::Stop; break;
    case MB_ICONQUESTION: look.icon = MessageBoxIcon::Question; break;
    case MB_ICONEXCLAMATION: look.icon = MessageBoxIcon::Exclamation; break;
    case MB_ICONINFORMATION: look.icon = MessageBoxIcon::Information; break;
    default: look.icon = MessageBoxIcon::None; break;
  }
  look.defaultButton = AfxDefaultButtonAnswer(type);
  return look;
}
