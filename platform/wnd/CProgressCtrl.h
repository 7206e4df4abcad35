// A progress bar with a 32-bit range.
#pragma once

#include "platform/wnd/CWnd.h"
#include "platform/wnd/Controls.h"

class CProgressCtrl : public CWnd {
 public:
  WndKind Kind() const override { return WndKind::Progress; }
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const {
    nLower = m_lower;
    nUpper = m_upper;
  }
  // Answers the previous position; the position is kept within the range.
  int SetPos(int nPos);
  int GetPos() const { return m_pos; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int m_lower = 0;
  int m_upper = 100;
  int m_pos = 0;
};
