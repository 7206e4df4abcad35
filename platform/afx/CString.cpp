// CString: search, slicing, case, formatting and the string-table hook.
#include "platform/afx/CString.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Searches, slices, edits and formats the bytes held in m_text. Left, Right and the one-argument
// Mid all end in the two-argument Mid, which does the final clamping. Formatting ends in FormatV,
// which first rewrites the format for the C library. Null text arguments count as empty.
// LoadString depends on this process-wide pointer and returns FALSE with an empty text until
// AfxSetStringTable installs a lookup.
AfxStringTableLookup g_stringTable = nullptr;

// Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 characters survive case changes.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// MSVC's size prefixes I64 and I32 become ll and nothing; everything else passes.
std::string TranslateFormat(const char* fmt) {
  std::string out;
  out.reserve(std::strlen(fmt) + 8);
  for (const char* p = fmt; *p; ++p) {
    out += *p;
    if (*p != '%') continue;
    ++p;
    // Copies "%%" whole, so its second '%' is not taken for the start of a conversion.
    if (*p == '%') { out += '%'; continue; }
    while (*p && std::strchr("-+ #0123456789.*", *p)) out += *p++;
    // By now flags, width and precision are copied: "%05I64d" becomes "%05lld".
    if (std::strncmp(p, "I64", 3) == 0) { out += "ll"; p += 3; }
    else if (std::strncmp(p, "I32", 3) == 0) { p += 3; }
    // A format that ends inside a conversion stops here, before the loop's ++p could step past the
    // terminator.
    if (!*p) break;
    out += *p;
  }
  return out;
}

}  // namespace

int CString::Compare(LPCTSTR psz) const { return std::strcmp(m_text.c_str(), psz ? psz : ""); }

int CString::CompareNoCase(LPCTSTR psz) const {
  // Unsigned bytes keep strcmp's order, with non-ASCII bytes after ASCII.
  const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
  const unsigned char* b = reinterpret_cast<const unsigned char*>(psz ? psz : "");
  for (;; ++a, ++b) {
    unsigned char ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
    unsigned char cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

// A start past the end makes the count negative, which the other Mid turns into 0.
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength() - (nFirst < 0 ? 0 : nFirst)); }

CString CString::Mid(int nFirst, int nCount) const {
  int len = GetLength();
  if (nFirst < 0) nFirst = 0;
  if (nCount < 0) nCount = 0;
  if (nFirst > len) nFirst = len;
  // Comparing with len - nFirst, not adding nFirst + nCount, keeps a huge count from overflowing.
  if (nCount > len - nFirst) nCount = len - nFirst;
  return CString(m_text.substr(static_cast<std::size_t>(nFirst), static_cast<std::size_t>(nCount)));
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const {
  int len = GetLength();
  if (nCount < 0) nCount = 0;
  if (nCount > len) nCount = len;
  return Mid(len - nCount, nCount);
}

int CString::Find(TCHAR ch, int nStart) const {
  if (nStart < 0) nStart = 0;
  if (nStart > GetLength()) return -1;
  std::size_t pos = m_text.find(ch, static_cast<std::size_t>(nStart));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCTSTR pszSub, int nStart) const {
  if (nStart < 0) nStart = 0;
  // nStart equal to the length is allowed, so an empty pszSub matches there.
  if (nStart > GetLength()) return -1;
  std::size_t pos = m_text.find(pszSub ? pszSub : "", static_cast<std::size_t>(nStart));
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(TCHAR ch) const {
  std::size_t pos = m_text.rfind(ch);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(LPCTSTR pszCharSet) const {
  std::size_t pos = m_text.find_first_of(pszCharSet ? pszCharSet : "");
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::MakeUpper() {
  for (char& c : m_text) c = AsciiUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_text) c = AsciiLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  m_text.assign(m_text.rbegin(), m_text.rend());
  return *this;
}

CString& CString::TrimLeft() {
  std::size_t pos = m_text.find_first_not_of(" \t\r\n\v\f");
  m_text.erase(0, pos == std::string::npos ? m_text.size() : pos);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t pos = m_text.find_last_not_of(" \t\r\n\v\f");
  // For text that is all white space, npos becomes 0 and everything is erased.
  m_text.erase(pos == std::string::npos ? 0 : pos + 1);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew) {
  std::size_t oldLen = pszOld ? std::strlen(pszOld) : 0;
  if (oldLen == 0) return 0;
  std::string repl = pszNew ? pszNew : "";
  int count = 0;
  // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" ends at "aaaa"
  // with a count of 2.
  for (std::size_t pos = m_text.find(pszOld); pos != std::string::npos; pos = m_text.find(pszOld, pos + repl.size())) {
    m_text.replace(pos, oldLen, repl);
    ++count;
  }
  return count;
}

int CString::Replace(TCHAR chOld, TCHAR chNew) {
  int count = 0;
  for (char& c : m_text)
    if (c == chOld) { c = chNew; ++count; }
  return count;
}

int CString::Insert(int nIndex, LPCTSTR psz) {
  if (nIndex < 0) nIndex = 0;
  if (nIndex > GetLength()) nIndex = GetLength();
  m_text.insert(static_cast<std::size_t>(nIndex), psz ? psz : "");
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0) nIndex = 0;
  // The index test matters because std::string::erase throws for a start past the end; a count
  // that is too large just stops there.
  if (nCount > 0 && nIndex < GetLength()) m_text.erase(static_cast<std::size_t>(nIndex), static_cast<std::size_t>(nCount));
  return GetLength();
}

void CString::FormatV(LPCTSTR pszFormat, va_list args) {
  std::string fmt = TranslateFormat(pszFormat ? pszFormat : "");
  va_list copy;
  // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
  // second pass.
  va_copy(copy, args);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  int n = std::vsnprintf(nullptr, 0, fmt.c_str(), copy);
  va_end(copy);
  if (n < 0) { m_text.clear(); return; }
  // n leaves out the terminator, hence the extra byte. The separate buffer also keeps m_text
  // intact while arguments that may point into it are read.
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt.c_str(), args);
#pragma GCC diagnostic pop
  m_text.assign(buf.data(), static_cast<std::size_t>(n));
}

void CString::FormatRaw(LPCTSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

BOOL CString::LoadString(UINT nID) {
  // Cleared first so that an absent text does not leave the old one behind.
  m_text.clear();
  return g_stringTable && g_stringTable(nID, *this) ? TRUE : FALSE;
}

void AfxSetStringTable(AfxStringTableLookup pfnLookup) { g_stringTable = pfnLookup; }
