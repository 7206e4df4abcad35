// Conversion between the UTF-8 text in memory and the CP932 bytes of archives, and CP932 widths.
#pragma once

#include <string>
#include <string_view>

namespace afx {

// UTF-8 to CP932.  A character CP932 cannot hold, or a malformed UTF-8 sequence,
// becomes '?' (one byte); conversion never fails.
std::string Utf8ToCp932(std::string_view utf8);

// CP932 to UTF-8.  A byte or byte pair that is not CP932 becomes U+FFFD; never fails.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-16LE bytes (an odd trailing byte is dropped) to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(std::string_view utf16le);

// Columns the text takes in a CP932 fixed-pitch layout: 1 for ASCII and half-width
// katakana (U+FF61..U+FF9F), 2 for every other character.  Counted over UTF-8 text.
int Cp932Width(std::string_view utf8);

// The longest head of the UTF-8 text whose CP932 form takes at most nBytes bytes, cut
// between characters (a double-byte character that does not fit is left out whole).
std::string Cp932Left(std::string_view utf8, size_t nBytes);

}  // namespace afx
