// CTime's local-time formatting.
#include "platform/afx/CTime.h"

// Converts to local time, then formats; a result over 255 bytes comes back empty.
CString CTime::Format(LPCTSTR pszFormat) const {
  std::tm local{};
  localtime_r(&m_time, &local);
  char buffer[256];
  std::size_t n = std::strftime(buffer, sizeof buffer, pszFormat ? pszFormat : "", &local);
  return CString(buffer, static_cast<int>(n));
}
