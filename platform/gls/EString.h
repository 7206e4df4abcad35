// The kit's string: a byte string in code page 932 with the helpers the sound code needs.
#pragma once

#include <string>

class EString {
 public:
  EString() = default;
  EString(const char* text) : m_text(text ? text : "") {}
  EString(std::string text) : m_text(std::move(text)) {}

  const char* c_str() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }
  std::size_t GetLength() const { return m_text.size(); }

  // The text after the last dot of the file-name part; empty when a '/' or '\'
  // follows the last dot or there is no dot. Shift-JIS double-byte characters are
  // stepped over whole, so a trail byte 0x5C is not taken for a separator.
  EString GetFileExtension() const;
  // <0, 0, >0 like strcmp, folding only the ASCII letters A-Z.
  int CompareNoCase(const char* other) const;

 private:
  std::string m_text;
};
