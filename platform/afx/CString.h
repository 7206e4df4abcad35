// CString: an owned text of UTF-8 bytes with the MFC operations the game uses.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/afx/AfxTypes.h"

// Text is UTF-8 in memory; archives convert it to and from CP932 (CArchive.h).
// Every length and index is in bytes of the UTF-8 text, so GetLength() of a Japanese
// text is not its CP932 length; use Cp932Width (Cp932.h) where layout counts widths.
// Comparison is by bytes.  MakeUpper/MakeLower change ASCII letters only.
class CString {
 public:
  CString() = default;
  CString(LPCTSTR psz) : m_text(psz ? psz : "") {}  // NOLINT: implicit as in MFC
  CString(LPCTSTR pch, int nLength) : m_text(pch ? std::string(pch, nLength > 0 ? nLength : 0) : std::string()) {}
  CString(TCHAR ch, int nRepeat = 1) : m_text(nRepeat > 0 ? nRepeat : 0, ch) {}
  CString(const std::string& s) : m_text(s) {}  // NOLINT
  CString(std::string&& s) : m_text(std::move(s)) {}  // NOLINT
  CString(std::string_view s) : m_text(s) {}  // NOLINT

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  TCHAR GetAt(int nIndex) const { return m_text.at(static_cast<std::size_t>(nIndex)); }
  void SetAt(int nIndex, TCHAR ch) { m_text.at(static_cast<std::size_t>(nIndex)) = ch; }
  TCHAR operator[](int nIndex) const { return GetAt(nIndex); }

  operator LPCTSTR() const { return m_text.c_str(); }  // NOLINT: implicit as in MFC
  LPCTSTR GetString() const { return m_text.c_str(); }
  const std::string& Str() const { return m_text; }

  CString& operator=(LPCTSTR psz) { m_text = psz ? psz : ""; return *this; }
  CString& operator=(TCHAR ch) { m_text.assign(1, ch); return *this; }
  CString& operator+=(const CString& s) { m_text += s.m_text; return *this; }
  CString& operator+=(LPCTSTR psz) { if (psz) m_text += psz; return *this; }
  CString& operator+=(TCHAR ch) { m_text += ch; return *this; }

  // <0, 0, >0 as strcmp over the bytes; NoCase folds ASCII letters only.
  int Compare(LPCTSTR psz) const;
  int CompareNoCase(LPCTSTR psz) const;

  // MFC's clamping: a negative start or count counts as 0, a range past the end stops there.
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Left(int nCount) const;
  CString Right(int nCount) const;

  // Byte index of the first match at or after nStart, or -1 (also for nStart past the end).
  int Find(TCHAR ch, int nStart = 0) const;
  int Find(LPCTSTR pszSub, int nStart = 0) const;
  int ReverseFind(TCHAR ch) const;
  int FindOneOf(LPCTSTR pszCharSet) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim();
  int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
  int Replace(TCHAR chOld, TCHAR chNew);
  int Insert(int nIndex, LPCTSTR psz);
  int Delete(int nIndex, int nCount = 1);

  // printf formatting over the UTF-8 bytes (widths count bytes); also accepts MSVC's
  // %I64d/%I64u/%I64x and %I32d.  A CString argument is passed as its text, so
  // Format("%s", str) works as in MFC; other arguments must be scalars or pointers.
  template <class... Args>
  void Format(LPCTSTR pszFormat, const Args&... args) { FormatRaw(pszFormat, FormatArg(args)...); }
  template <class... Args>
  void AppendFormat(LPCTSTR pszFormat, const Args&... args) {
    CString more;
    more.FormatRaw(pszFormat, FormatArg(args)...);
    m_text += more.m_text;
  }
  void FormatV(LPCTSTR pszFormat, va_list args);

  // The string-table text of that number (see AfxSetStringTable); FALSE and empty when absent.
  BOOL LoadString(UINT nID);

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
  friend CString operator+(const CString& a, LPCTSTR b) { return CString(a.m_text + (b ? b : "")); }
  friend CString operator+(LPCTSTR a, const CString& b) { return CString((a ? a : "") + b.m_text); }
  friend CString operator+(const CString& a, TCHAR ch) { return CString(a.m_text + ch); }
  friend CString operator+(TCHAR ch, const CString& b) { return CString(ch + b.m_text); }

  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
  friend bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
  friend bool operator!=(LPCTSTR a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
  friend bool operator>(const CString& a, const CString& b) { return b.m_text < a.m_text; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

 private:
  void FormatRaw(LPCTSTR pszFormat, ...);
  static LPCTSTR FormatArg(const CString& s) { return s.GetString(); }
  template <class T>
  static const T& FormatArg(const T& v) {
    static_assert(std::is_scalar_v<T> || std::is_array_v<T>, "Format takes scalars, pointers and CString");
    return v;
  }

  std::string m_text;
};

// The string table behind CString::LoadString: set once by the resources at start-up
// (null clears it).  The function returns false when it has no text of that number.
using AfxStringTableLookup = bool (*)(UINT nID, CString& rText);
void AfxSetStringTable(AfxStringTableLookup pfnLookup);
