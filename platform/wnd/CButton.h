// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

class CButton : public CWnd {
 public:
  WndKind Kind() const override { return WndKind::Button; }
  DWORD ButtonType() const { return GetStyle() & BS_TYPEMASK; }
  bool IsDefault() const { return ButtonType() == BS_DEFPUSHBUTTON; }

  void SetCheck(int nCheck);
  int GetCheck() const { return m_check; }

  // A press by the user (or a test): automatic check boxes toggle, automatic radio
  // buttons take the check from their group, then the parent gets BN_CLICKED.
  // Disabled or hidden buttons take no press.
  void Click();

 private:
  int m_check = BST_UNCHECKED;
};
