// CFile over a POSIX file descriptor.
#include "platform/afx/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/afx/CException.h"

// Reads and writes a disk file through one POSIX descriptor. m_hFile is -1 while no file is open;
// Open sets it once every check has passed, and Close and Abort reset it. m_strFileName keeps the
// name as given for the exceptions, while OsPath converts it for the system call. Nothing is
// buffered in the object, so Flush has no work to do.
IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile() = default;

// If this throws, the destructor doesn't run, but a failed Open leaves no descriptor behind.
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error)) throw error;
}

// Calls ::close directly because Close can throw, which a destructor must not do.
CFile::~CFile() {
  if (m_hFile >= 0) ::close(m_hFile);
}

CString CFile::OsPath(LPCTSTR lpszFileName) {
  CString path(lpszFileName);
  path.Replace('\\', '/');
  return path;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  if (m_hFile >= 0) Abort();
  m_strFileName = lpszFileName;
  int flags = O_CLOEXEC;
  // The low two bits hold the access mode: 0x1001 & 3 is 1, modeWrite with modeCreate.
  switch (nOpenFlags & 3) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
  }
  if (nOpenFlags & modeCreate) {
    flags |= O_CREAT;
    if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
  }
  int fd = ::open(OsPath(lpszFileName), flags, 0666);
  if (fd < 0) {
    int err = errno;
    if (pError) {
      pError->m_cause = CFileException::OsErrorToException(err);
      pError->m_lOsError = err;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  struct stat st;
  // The system lets a folder be opened for reading, so that case is turned into a failure here.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    if (pError) {
      pError->m_cause = CFileException::accessDenied;
      pError->m_lOsError = EISDIR;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  m_hFile = fd;
  return TRUE;
}

void CFile::ThrowOsError(int err) const {
  AfxThrowFileException(CFileException::OsErrorToException(err), err, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  UINT total = 0;
  char* p = static_cast<char*>(lpBuf);
  // One ::read may return fewer bytes than asked, so the loop goes on until nCount is reached or
  // the file ends. A short total is no error; the caller must compare it.
  while (total < nCount) {
    ssize_t n = ::read(m_hFile, p + total, nCount - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    if (n == 0) break;
    total += static_cast<UINT>(n);
  }
  return total;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  UINT total = 0;
  const char* p = static_cast<const char*>(lpBuf);
  while (total < nCount) {
    ssize_t n = ::write(m_hFile, p + total, nCount - total);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowOsError(errno);
    }
    // Without this a write that makes no progress would loop forever.
    if (n == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
    total += static_cast<UINT>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  int whence = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : SEEK_END);
  off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  struct stat st;
  if (m_hFile < 0 || ::fstat(m_hFile, &st) != 0) ThrowOsError(m_hFile < 0 ? EBADF : errno);
  return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile < 0 || ::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) ThrowOsError(m_hFile < 0 ? EBADF : errno);
}

ULONGLONG CFile::GetPosition() const {
  // Seeking by 0 from the current position reports it without moving.
  off_t pos = m_hFile < 0 ? -1 : ::lseek(m_hFile, 0, SEEK_CUR);
  if (pos < 0) ThrowOsError(m_hFile < 0 ? EBADF : errno);
  return static_cast<ULONGLONG>(pos);
}

void CFile::Flush() {}

// The file is closed on success and on failure alike.
void CFile::Sync() {
  if (m_hFile < 0) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
  if (::fsync(m_hFile) != 0) {
    // Saved first, since the ::close in Abort may change errno.
    int err = errno;
    Abort();
    ThrowOsError(err);
  }
  Close();
}

void CFile::Close() {
  if (m_hFile < 0) return;
  int fd = m_hFile;
  // Cleared before ::close, so that if this throws the destructor won't close the same number
  // again, which may by then belong to another file.
  m_hFile = -1;
  if (::close(fd) != 0 && errno != EINTR) ThrowOsError(errno);
}

void CFile::Abort() {
  if (m_hFile >= 0) ::close(m_hFile);
  m_hFile = -1;
}

CString CFile::GetFileName() const {
  CString path = OsPath(m_strFileName);
  int slash = path.ReverseFind('/');
  // For "save\a.dat" the slash is at 4 and Mid(5) gives "a.dat".
  return slash < 0 ? path : path.Mid(slash + 1);
}
