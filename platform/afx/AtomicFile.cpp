// AtomicFile: temporary file, fsync, rename.
#include "platform/afx/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/afx/CException.h"

// Writes go to a temporary beside the target, which is replaced only by the rename. Begin opens
// the temporary, Prepare closes it and Rename moves it into place. A non-empty m_strTemp means a
// temporary is still pending, and Discard, which the destructor also runs, deletes it.
AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Begin(LPCTSTR lpszTargetName) {
  Discard();
  CString temp;
  temp.Format("%s%s%d", OsPath(lpszTargetName).GetString(), TempMarker, static_cast<int>(::getpid()));
  CFileException error;
  if (!Open(temp, modeCreate | modeWrite, &error)) {
    error.m_strFileName = lpszTargetName;
    throw error;
  }
  // Set only once the open has succeeded, so after a failed Begin there is no name for Discard to
  // unlink.
  m_strTarget = lpszTargetName;
  m_strTemp = temp;
  m_strFileName = lpszTargetName;  // exceptions name the file the user knows
}

void AtomicFile::Commit(BOOL bDurable) {
  Prepare(bDurable);
  Rename(bDurable);
}

void AtomicFile::Prepare(BOOL bDurable) {
  if (m_strTemp.IsEmpty()) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strTarget);
  if (!IsOpen()) return;
  try {
    if (bDurable) Sync();
    else Close();
  } catch (...) {
    Discard();
    throw;
  }
}

void AtomicFile::Rename(BOOL bDurable) {
  if (m_strTemp.IsEmpty() || IsOpen()) AfxThrowFileException(CFileException::invalidFile, EBADF, m_strTarget);
  CString target = OsPath(m_strTarget);
  if (std::rename(m_strTemp, target) != 0) {
    // Saved first, because the calls inside Discard can overwrite errno.
    int err = errno;
    Discard();
    AfxThrowFileException(CFileException::OsErrorToException(err), err, m_strTarget);
  }
  m_strTemp.Empty();
  if (bDurable) SyncFolderOf(target);
}

void AtomicFile::Discard() {
  Abort();
  if (!m_strTemp.IsEmpty()) {
    ::unlink(m_strTemp);
    m_strTemp.Empty();
  }
}

void AtomicFile::SyncFolderOf(LPCTSTR lpszOsPath) {
  CString path(lpszOsPath);
  int slash = path.ReverseFind('/');
  // "data/base.dat" gives "data", "/x" keeps its slash and gives "/", and a bare name gives ".".
  CString folder = slash < 0 ? CString(".") : path.Left(slash > 0 ? slash : 1);
  int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
