// CMemFile: a byte vector with a position.
#include "platform/afx/CMemFile.h"

#include <algorithm>
#include <cstring>

#include "platform/afx/CException.h"

// Keeps a file's content in m_data, with m_position as the place of the next read or write.
// Closing does nothing, so the bytes stay readable afterwards. A grow step of 0 fixes the size.
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes == 0 ? 1024 : nGrowBytes) {}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_data(lpBuffer, lpBuffer + nBufferSize), m_nGrowBytes(nGrowBytes) {}

CMemFile::~CMemFile() = default;

// There is no disk file to open, so this always fails.
BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError) {
  if (pError) *pError = CFileException(CFileException::genericException);
  return FALSE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
  // The position may lie past the end after a Seek; the subtraction below would then wrap.
  if (m_position >= m_data.size()) return 0;
  std::size_t n = std::min<std::size_t>(nCount, m_data.size() - m_position);
  std::memcpy(lpBuf, m_data.data() + m_position, n);
  m_position += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  std::size_t end = m_position + nCount;
  if (end > m_data.size()) {
    if (m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull);
    // Rounds up to whole steps: with step 1024, an end of 1025 reserves 2048.
    if (end > m_data.capacity()) m_data.reserve((end + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes);
    // Also fills with zeros any gap left by a Seek past the end.
    m_data.resize(end);
  }
  std::memcpy(m_data.data() + m_position, lpBuf, nCount);
  m_position = end;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == begin ? 0 : (nFrom == current ? static_cast<LONGLONG>(m_position) : static_cast<LONGLONG>(m_data.size()));
  LONGLONG pos = base + lOff;
  if (pos < 0) AfxThrowFileException(CFileException::badSeek);
  m_position = static_cast<std::size_t>(pos);
  return m_position;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
  if (dwNewLen > m_data.size() && m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull);
  m_data.resize(static_cast<std::size_t>(dwNewLen));
  if (m_position > m_data.size()) m_position = m_data.size();
}
