// File-extension and case-folding helpers of EString.
#include "platform/gls/EString.h"

namespace {
// Finds file extensions and compares text without regard to ASCII case, working on code page 932
// bytes.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
int FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }
}  // namespace

EString EString::GetFileExtension() const {
  std::size_t i = 0;
  std::size_t afterDot = std::string::npos;
  while (i < m_text.size()) {
    const unsigned char c = static_cast<unsigned char>(m_text[i]);
    // A lead byte at the very end has no trail byte to skip and is stepped over as a single byte.
    if (IsLeadByte(c) && i + 1 < m_text.size()) {
      i += 2;
      continue;
    }
    if (c == '.') afterDot = i + 1;
    else if (c == '/' || c == '\\') afterDot = std::string::npos;
    ++i;
  }
  if (afterDot == std::string::npos) return EString();
  return EString(m_text.substr(afterDot));
}

int EString::CompareNoCase(const char* other) const {
  const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
  for (;; ++a, ++b) {
    const int d = FoldAscii(*a) - FoldAscii(*b);
    // When just one text ends, d is nonzero, so neither pointer runs past its terminator.
    if (d != 0 || *a == 0) return d;
  }
}
