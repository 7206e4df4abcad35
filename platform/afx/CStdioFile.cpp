// CStdioFile's line reading and writing.
#include "platform/afx/CStdioFile.h"

#include <cstring>
#include <string>

// Reads and writes lines of text through CFile's Read and Write, fetching one byte per call when
// reading.
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

void CStdioFile::WriteString(LPCTSTR lpsz) {
  if (lpsz) Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

BOOL CStdioFile::ReadString(CString& rString) {
  std::string line;
  char c;
  bool any = false;
  while (Read(&c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  rString = CString(std::move(line));
  // An empty line still gives TRUE; FALSE means no byte was read.
  return any ? TRUE : FALSE;
}
