// The exceptions of files and archives, each with its cause, file name and a Japanese report text.
#pragma once

#include <exception>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

// Exceptions are thrown BY VALUE and caught by reference, never as pointers:
//
//   try { ... ar >> pFloor; ... }
//   catch (const CException& e) { e.ReportError(); return 0; }
//
// so nothing has to be deleted and nothing can leak.  Catch CFileException or
// CArchiveException alone where the two take different paths.
class CException : public std::exception {
 public:
  ~CException() override = default;

  // The report text (Japanese, our own wording) naming the file when known.
  virtual CString GetErrorMessage() const = 0;
  // MFC's signature: copies the text into the buffer (truncated, terminated); TRUE when there is one.
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
  // Shows the text through the message-box routing point (MessageBox.h) with the
  // exclamation icon unless nType names another; returns the button pressed.
  int ReportError(UINT nType = 0, UINT nMessageID = 0) const;

  const char* what() const noexcept override;

 protected:
  CException() = default;

 private:
  mutable std::string m_what;
};

class CArchiveException : public CException {
 public:
  enum { none = 0, genericException = 1, readOnly = 2, endOfFile = 3, writeOnly = 4,
         badIndex = 5, badClass = 6, badSchema = 7 };

  explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_strFileName(lpszArchiveName) {}
  CString GetErrorMessage() const override;
  using CException::GetErrorMessage;

  int m_cause;
  CString m_strFileName;
};

class CFileException : public CException {
 public:
  enum { none = 0, genericException = 1, fileNotFound = 2, badPath = 3, tooManyOpenFiles = 4,
         accessDenied = 5, invalidFile = 6, removeCurrentDir = 7, directoryFull = 8,
         badSeek = 9, hardIO = 10, sharingViolation = 11, lockViolation = 12, diskFull = 13,
         endOfFile = 14 };

  explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}
  CString GetErrorMessage() const override;
  using CException::GetErrorMessage;

  // The cause for an errno value (ENOENT -> fileNotFound, EACCES -> accessDenied, ...).
  static int OsErrorToException(LONG lOsError);

  int m_cause;
  LONG m_lOsError;  // errno of the failed call, -1 when none
  CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
