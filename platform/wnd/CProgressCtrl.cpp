// Progress bar range and position.
#include "platform/wnd/CProgressCtrl.h"

#include <algorithm>

// Keeps the bar's position within its range, whichever way round the limits are given. SetRange32
// pulls the current position into the new range, and SetPos clamps a new one, also when it comes
// as PBM_SETPOS through WindowProc.
void CProgressCtrl::SetRange32(int nLower, int nUpper) {
  m_lower = nLower;
  m_upper = nUpper;
  m_pos = std::clamp(m_pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
  SyncPeer();
}

int CProgressCtrl::SetPos(int nPos) {
  const int old = m_pos;
  m_pos = std::clamp(nPos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
  SyncPeer();
  return old;
}

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PBM_SETPOS) return SetPos(static_cast<int>(wParam));
  return CWnd::WindowProc(message, wParam, lParam);
}
