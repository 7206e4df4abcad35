// Button checks and presses.
#include "platform/wnd/CButton.h"

#include <algorithm>

namespace {

// Keeps a button's check state and turns a press into state changes followed by a BN_CLICKED
// command to the parent. Click sets checks through SetCheck, so the peer of each changed button is
// brought up to date, and IsRadio, false for a child that is not a CButton, marks where a radio
// group stops.
bool IsRadio(const CWnd* w) {
  const auto* b = dynamic_cast<const CButton*>(w);
  return b && (b->ButtonType() == BS_AUTORADIOBUTTON || b->ButtonType() == BS_RADIOBUTTON);
}

}  // namespace

void CButton::SetCheck(int nCheck) {
  m_check = nCheck;
  SyncPeer();
}

void CButton::Click() {
  if (!m_hWnd || !IsWindowEnabled() || !IsWindowVisible()) return;
  if (ButtonType() == BS_AUTOCHECKBOX) SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  if (ButtonType() == BS_AUTORADIOBUTTON && GetParent()) {
    // The group: the run of radio buttons around this one, a WS_GROUP starting a new run.
    const auto& siblings = GetParent()->Children();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    // Going back stops on a button that itself has WS_GROUP, going forward stops before one. With
    // radios A (group), B and C (group), pressing B sets A and B and leaves C alone.
    auto first = self;
    while (first != siblings.begin() && IsRadio(*(first - 1)) && !((*first)->GetStyle() & WS_GROUP)) --first;
    auto last = self + 1;
    while (last != siblings.end() && IsRadio(*last) && !((*last)->GetStyle() & WS_GROUP)) ++last;
    for (auto it = first; it != last; ++it) static_cast<CButton*>(*it)->SetCheck(*it == this ? BST_CHECKED : BST_UNCHECKED);
  }
  GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                           reinterpret_cast<LPARAM>(this));
}
