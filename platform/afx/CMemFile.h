// CMemFile: a growable file in memory, used to clone objects through an archive and by tests.
#pragma once

#include <vector>

#include "platform/afx/CFile.h"

class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)

 public:
  // Empty; the buffer grows in steps of nGrowBytes.
  explicit CMemFile(UINT nGrowBytes = 1024);
  // Starts with a copy of those bytes at position 0; nGrowBytes 0 makes it fixed-size
  // (a write past its end raises CFileException diskFull).
  CMemFile(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
  ~CMemFile() override;

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetLength() const override { return m_data.size(); }
  void SetLength(ULONGLONG dwNewLen) override;
  ULONGLONG GetPosition() const override { return m_position; }
  void Flush() override {}
  void Close() override {}
  void Abort() override {}

  // The bytes written so far (whole length, independent of the position).
  const std::vector<BYTE>& GetData() const { return m_data; }

 private:
  std::vector<BYTE> m_data;
  std::size_t m_position = 0;
  UINT m_nGrowBytes;
};
