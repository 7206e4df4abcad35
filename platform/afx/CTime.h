// CTime: a point in time in whole seconds, formatted in local time.
#pragma once

#include <ctime>

#include "platform/afx/CString.h"

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t t) : m_time(t) {}

  static CTime GetCurrentTime() { return CTime(std::time(nullptr)); }
  std::time_t GetTime() const { return m_time; }
  // strftime over the local time, e.g. "%Y/%m/%d %H:%M:%S".
  CString Format(LPCTSTR pszFormat) const;

 private:
  std::time_t m_time = 0;
};
