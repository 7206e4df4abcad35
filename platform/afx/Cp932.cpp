// UTF-8 <-> CP932 through glibc's iconv, with replacement instead of failure.
#include "platform/afx/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace {

// Converts text between encodings and measures it in CP932 terms. The two CP932 conversions return
// pure ASCII input unchanged; other text goes through a per-thread Converter, whose Run loop
// replaces bad input and continues. UTF-16 is decoded by hand through AppendUtf8. Cp932Width and
// Cp932Left step through UTF-8 with Utf8SequenceLength, the same function that tells Run how much
// malformed UTF-8 to skip.
bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// One converter per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
    if (m_cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert CP932");
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // skipLength(p, n) gives how many input bytes to drop at a bad sequence.
  template <class Skip>
  std::string Run(std::string_view in, std::string_view replacement, Skip skipLength) {
    std::string out;
    // Only a first guess at the size; the loop grows the buffer when it runs out.
    out.resize(in.size() * 2 + 16);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    // The descriptor is reused between calls, so it is put back in its initial state first.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
      if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
      // Also covers a bad sequence whose replacement does not fit: after growing, iconv stops at
      // the same input again and the replacement is then written.
      if (errno == E2BIG || outLeft < replacement.size()) {
        // resize may move the buffer, so the write position is kept as an offset and the pointer
        // rebuilt from it.
        size_t used = static_cast<size_t>(outPtr - out.data());
        out.resize(out.size() * 2 + 16);
        outPtr = out.data() + used;
        outLeft = out.size() - used;
        continue;
      }
      // EILSEQ or EINVAL (a sequence cut at the end): replace and go on.
      size_t skip = skipLength(reinterpret_cast<const unsigned char*>(inPtr), inLeft);
      // iconv leaves inPtr at the start of the bad sequence. The skip must be at least 1, or the
      // loop would never end.
      inPtr += skip;
      inLeft -= skip;
      for (char c : replacement) *outPtr++ = c;
      outLeft -= replacement.size();
      iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(static_cast<size_t>(outPtr - out.data()));
    return out;
  }

 private:
  iconv_t m_cd;
};

// Counts the lead byte plus the continuation bytes really present, never reading past left, which
// must be at least 1. For E3 81 41 it expects 3, stops at 41 and returns 2, so the 'A' survives.
// An invalid lead byte gives 1.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
  size_t n = 1;
  if (p[0] >= 0xC2 && p[0] <= 0xDF) n = 2;
  else if (p[0] >= 0xE0 && p[0] <= 0xEF) n = 3;
  else if (p[0] >= 0xF0 && p[0] <= 0xF4) n = 4;
  size_t i = 1;
  while (i < n && i < left && (p[i] & 0xC0) == 0x80) ++i;
  return i;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string afx::Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Run(utf8, "?", Utf8SequenceLength);
}

std::string afx::Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  thread_local Converter converter("UTF-8", "CP932");
  // Drops one byte at a time, so the byte after a bad one is tried again as the start of a
  // character.
  return converter.Run(cp932, "\xEF\xBF\xBD", [](const unsigned char*, size_t) { return size_t{1}; });
}

std::string afx::Utf16LeToUtf8(std::string_view utf16le) {
  std::string out;
  size_t units = utf16le.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * i])) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * i + 1])) << 8);
  };
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The ++i then
      // steps over the low half.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

int afx::Cp932Width(std::string_view utf8) {
  int width = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t left = utf8.size();
  while (left > 0) {
    size_t n = p[0] < 0x80 ? 1 : Utf8SequenceLength(p, left);
    if (n == 1) {
      width += 1;  // ASCII, or a malformed byte that stores as '?'
    } else {
      // The mask keeps the lead byte's payload bits: for EF BD B1, n is 3, the mask is 0x0F and
      // the result is U+FF71, which is half-width and counts 1.
      std::uint32_t cp = p[0] & (0xFF >> (n + 1));
      for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (p[i] & 0x3F);
      width += (cp >= 0xFF61 && cp <= 0xFF9F) ? 1 : 2;
    }
    p += n;
    left -= n;
  }
  return width;
}

std::string afx::Cp932Left(std::string_view utf8, size_t nBytes) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t left = utf8.size();
  size_t taken = 0;  // UTF-8 bytes kept
  size_t bytes = 0;  // their CP932 bytes
  while (left > 0) {
    size_t n = p[0] < 0x80 ? 1 : Utf8SequenceLength(p, left);
    // Measures the real conversion, so a character CP932 cannot hold counts as its one-byte '?'.
    size_t width = n == 1 ? 1 : Utf8ToCp932(std::string_view(reinterpret_cast<const char*>(p), n)).size();
    // With nBytes 2, "a" followed by a double-byte character would need 3 bytes, so only "a" is
    // kept.
    if (bytes + width > nBytes) break;
    bytes += width;
    taken += n;
    p += n;
    left -= n;
  }
  return std::string(utf8.substr(0, taken));
}
