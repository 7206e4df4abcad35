// CFileFind and CreateDirectory: the folder tests of the save files.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

// Finds files by name in the working folder (a '\' in the name is a '/').  The name
// may end in a last element with '*' and '?' wildcards; anything else is an exact name.
class CFileFind {
 public:
  CFileFind() = default;
  ~CFileFind() = default;

  // TRUE when at least one match exists; the matches are then visited by FindNextFile.
  BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
  // Moves to the next match; FALSE when the match reached is the last one (MFC's rule).
  BOOL FindNextFile();
  void Close();

  CString GetFileName() const;  // the last element of the current match
  CString GetFilePath() const;  // folder and name as the OS takes them
  BOOL IsDirectory() const;
  BOOL IsDots() const;  // "." or ".."
  ULONGLONG GetLength() const;

 private:
  std::vector<std::string> m_matches;  // full paths
  std::string m_folder;
  std::size_t m_next = 0;
  std::size_t m_current = static_cast<std::size_t>(-1);
};

// Creates one folder (not its parents); TRUE on success.  The security argument is ignored.
BOOL CreateDirectory(LPCTSTR lpPathName, void* lpSecurityAttributes = nullptr);
inline BOOL CreateDirectoryA(LPCTSTR lpPathName, void* lpSecurityAttributes = nullptr) {
  return CreateDirectory(lpPathName, lpSecurityAttributes);
}
