// CAboutDlg: the box with the program's icon, name and version.
#pragma once

#include "platform/wnd/CDialog.h"

// No path of the game opens it: the menu is removed at start-up and there are no accelerators.
class CAboutDlg : public CDialog {
 public:
  static constexpr UINT IDD = 100;

  CAboutDlg();
};
