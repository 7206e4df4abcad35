// CStdioFile: a CFile written and read as lines of text (the framework's log).
#pragma once

#include "platform/afx/CFile.h"

// Text is written as its UTF-8 bytes with '\n' line ends (typeText changes nothing).
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)

 public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile(lpszFileName, nOpenFlags) {}

  void WriteString(LPCTSTR lpsz);
  // Reads one line without its '\n' (and without a '\r' before it); FALSE at the end.
  BOOL ReadString(CString& rString);
};
