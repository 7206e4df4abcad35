// CFile: a binary file on disk with MFC's open modes; the base of CMemFile.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CFileException;

// Names are relative to the working folder; every '\' in a name becomes '/' when the
// file is opened.  Share modes are accepted and ignored (the game is single-process).
// Errors of Read/Write/Seek/Flush/Close/the throwing constructor raise CFileException.
class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)

 public:
  enum OpenFlags {
    modeRead = 0x0000, modeWrite = 0x0001, modeReadWrite = 0x0002,
    shareCompat = 0x0000, shareExclusive = 0x0010, shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030, shareDenyNone = 0x0040, modeNoInherit = 0x0080,
    modeCreate = 0x1000, modeNoTruncate = 0x2000, typeText = 0x4000, typeBinary = 0x8000
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile();
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);  // throws CFileException on failure
  ~CFile() override;  // closes without raising

  // FALSE on failure, filling *pError when given.  modeCreate truncates unless modeNoTruncate.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

  virtual UINT Read(void* lpBuf, UINT nCount);  // bytes read, 0 at the end
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);
  virtual ULONGLONG GetPosition() const;
  virtual void Flush();
  // Flushes, syncs to disk (fsync) and closes, raising CFileException when any step fails.
  void Sync();
  virtual void Close();
  virtual void Abort();  // closes, ignoring errors

  virtual CString GetFileName() const;  // the last path element
  virtual CString GetFilePath() const { return m_strFileName; }  // as opened, '\' kept
  BOOL IsOpen() const { return m_hFile >= 0; }

  // The name as the OS takes it: every '\' replaced by '/'.
  static CString OsPath(LPCTSTR lpszFileName);

 protected:
  int m_hFile = -1;
  CString m_strFileName;

 private:
  [[noreturn]] void ThrowOsError(int err) const;
};
