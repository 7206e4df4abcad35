// CFileFind over opendir/stat, and CreateDirectory over mkdir.
#include "platform/afx/CFileFind.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/afx/CFile.h"

// Lists the files matching a name and creates folders. FindFile collects the paths at once into
// m_matches, FindNextFile moves m_current through them, and the getters describe the match there.
// Until the first FindNextFile there is no current match, so they give an empty name, FALSE or 0.
BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD) {
  Close();
  std::string path = CFile::OsPath(pstrName ? pstrName : "*.*").Str();
  std::size_t slash = path.rfind('/');
  m_folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  // fnmatch would demand a dot in the name, while on Windows "*.*" also matches names without one.
  if (pattern == "*.*") pattern = "*";
  if (pattern.find_first_of("*?") == std::string::npos) {
    struct stat st;
    if (!pattern.empty() && ::stat(path.c_str(), &st) == 0) m_matches.push_back(path);
  } else if (DIR* dir = ::opendir(m_folder.empty() ? "." : m_folder.c_str())) {
    while (struct dirent* entry = ::readdir(dir))
      if (::fnmatch(pattern.c_str(), entry->d_name, 0) == 0) m_matches.push_back(m_folder + entry->d_name);
    ::closedir(dir);
    // readdir gives no fixed order; sorting makes the visits repeatable.
    std::sort(m_matches.begin(), m_matches.end());
  }
  return m_matches.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (m_next >= m_matches.size()) return FALSE;
  m_current = m_next++;
  // With two matches the first call gives TRUE and the second FALSE, yet both are valid, so a
  // caller must still handle the match reached on FALSE.
  return m_next < m_matches.size() ? TRUE : FALSE;
}

void CFileFind::Close() {
  m_matches.clear();
  m_folder.clear();
  m_next = 0;
  // The largest size_t fails every m_current < size test, marking no current match.
  m_current = static_cast<std::size_t>(-1);
}

CString CFileFind::GetFilePath() const {
  return m_current < m_matches.size() ? CString(m_matches[m_current]) : CString();
}

CString CFileFind::GetFileName() const {
  CString path = GetFilePath();
  int slash = path.ReverseFind('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

BOOL CFileFind::IsDirectory() const {
  struct stat st;
  return m_current < m_matches.size() && ::stat(m_matches[m_current].c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL CFileFind::IsDots() const {
  CString name = GetFileName();
  return name == "." || name == "..";
}

ULONGLONG CFileFind::GetLength() const {
  struct stat st;
  if (m_current >= m_matches.size() || ::stat(m_matches[m_current].c_str(), &st) != 0) return 0;
  return static_cast<ULONGLONG>(st.st_size);
}

// Also FALSE when the folder already exists.
BOOL CreateDirectory(LPCTSTR lpPathName, void*) {
  return ::mkdir(CFile::OsPath(lpPathName), 0777) == 0 ? TRUE : FALSE;
}
