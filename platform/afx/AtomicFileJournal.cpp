// AtomicFileJournal: the journal of pending renames, its commit and its roll-forward.
#include "platform/afx/AtomicFileJournal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"

namespace {

// The first string of a journal. ReadJournal refuses a file that starts with anything else, so
// after a change here RollForward would discard journals left behind with the old text.
const char kJournalMarker[] = "Renames of ZQV";
AtomicFileJournal::StepHook g_hook = nullptr;

void Reach(AtomicFileJournal::Step step, int index) {
  if (g_hook) g_hook(step, index);
}

struct Entry {
  CString target;  // as given
  CString temp;    // OS path
};

// lstat does not follow links, so a symbolic link under a temporary name is not taken for a file
// to rename.
bool IsRegularFile(const CString& osPath) {
  struct stat st;
  return ::lstat(osPath, &st) == 0 && S_ISREG(st.st_mode);
}

// stat follows links, so a link to a folder counts as a folder too.
bool IsDirectory(const CString& osPath) {
  struct stat st;
  return ::stat(osPath, &st) == 0 && S_ISDIR(st.st_mode);
}

// A temporary file's name: its target, the marker, then decimal digits only.
bool IsTempOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + AtomicFile::TempMarker;
  // A name no longer than the prefix has no digits after the marker and is refused.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

bool IsSafeTarget(const CString& target) {
  const std::string path = CFile::OsPath(target).GetString();
  if (path.empty() || path[0] == '/') return false;
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is seen: for "a/" start becomes 2, the size, and the
  // empty last part is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::vector<Entry> ReadJournal(CFile& file) {
  CArchive ar(&file, CArchive::load);
  CString marker;
  ar >> marker;
  if (marker != kJournalMarker) AfxThrowArchiveException(CArchiveException::badSchema, file.GetFilePath());
  const DWORD_PTR count = ar.ReadCount();
  // Checked before the vector is sized, so a damaged count cannot cause a huge allocation.
  if (count < 1 || count > static_cast<DWORD_PTR>(AtomicFileJournal::MaxFiles)) {
    AfxThrowArchiveException(CArchiveException::badIndex, file.GetFilePath());
  }
  std::vector<Entry> entries(count);
  for (Entry& entry : entries) {
    ar >> entry.target >> entry.temp;
    // The temporary name must be the target's own path plus marker and digits, which keeps it in
    // the target's folder. One bad entry rejects the whole journal before anything is renamed.
    if (!IsSafeTarget(entry.target) ||
        !IsTempOf(entry.temp.GetString(), CFile::OsPath(entry.target).GetString())) {
      AfxThrowArchiveException(CArchiveException::badIndex, file.GetFilePath());
    }
  }
  return entries;
}

void RemoveJournal(const CString& osPath) {
  if (::unlink(osPath) != 0 && errno != ENOENT) {
    // Saved at once, because later library calls may overwrite errno.
    const int err = errno;
    AfxThrowFileException(CFileException::OsErrorToException(err), err, osPath);
  }
  AtomicFile::SyncFolderOf(osPath);
}

}  // namespace

void AtomicFileJournal::SetStepHook(StepHook hook) { g_hook = hook; }

void AtomicFileJournal::Commit(AtomicFile* const* ppFiles, int nCount) {
  if (nCount < 1) return;
  if (nCount > MaxFiles) AfxThrowFileException(CFileException::genericException, 0, m_strName);
  for (int i = 0; i < nCount; ++i) ppFiles[i]->Prepare();
  for (int i = 0; i < nCount; ++i) {
    // A folder where a file is due would fail its rename after the journal.
    const CString target = ppFiles[i]->GetFilePath();
    // The same test as in ReadJournal: a journal holding a name refused there could not be rolled
    // forward.
    if (!IsSafeTarget(target)) AfxThrowFileException(CFileException::badPath, 0, target);
    if (IsDirectory(CFile::OsPath(target))) AfxThrowFileException(CFileException::accessDenied, EISDIR, target);
  }
  if (nCount == 1) {
    ppFiles[0]->Rename();
    return;
  }

  {
    AtomicFile journal;
    journal.Begin(m_strName);
    CArchive ar(&journal, CArchive::store);
    ar << CString(kJournalMarker);
    ar.WriteCount(static_cast<DWORD_PTR>(nCount));
    for (int i = 0; i < nCount; ++i) ar << ppFiles[i]->GetFilePath() << ppFiles[i]->GetTempPath();
    // Hands the buffered bytes to the journal file, which must have them before its own Commit.
    ar.Close();
    journal.Commit();
  }
  Reach(JournalWritten, 0);
  for (int i = 0; i < nCount; ++i) {
    try {
      ppFiles[i]->Rename(TRUE);
    } catch (...) {
      for (int j = i + 1; j < nCount; ++j) ppFiles[j]->Release();  // the journal finishes them
      throw;
    }
    Reach(FileRenamed, i);
  }
  // Must follow the last rename; removed earlier, a kill in between would leave renames that
  // nothing records.
  RemoveJournal(CFile::OsPath(m_strName));
  Reach(JournalRemoved, 0);
}

BOOL AtomicFileJournal::RollForward() {
  const CString osName = CFile::OsPath(m_strName);
  std::vector<Entry> entries;
  {
    CFile file;
    if (!file.Open(m_strName, CFile::modeRead | CFile::shareDenyNone)) return FALSE;
    try {
      entries = ReadJournal(file);
    } catch (const CException&) {
      // With no entries the loop below does nothing, and the unreadable journal is simply removed.
      entries.clear();
    }
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const CString target = CFile::OsPath(entries[i].target);
    // With three entries and a kill after the first rename, entry 0 has no temporary file and is
    // skipped, while 1 and 2 are renamed. Running this again is therefore harmless.
    if (IsRegularFile(entries[i].temp)) {
      if (std::rename(entries[i].temp, target) != 0) return TRUE;  // kept for the next start
      AtomicFile::SyncFolderOf(target);
    }
    Reach(FileRolledForward, static_cast<int>(i));
  }
  try {
    RemoveJournal(osName);
  } catch (const CException&) {
  }
  return TRUE;
}

int AtomicFileJournal::RemoveTemporaries(LPCTSTR lpszFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> found;
  fs::recursive_directory_iterator it(CFile::OsPath(lpszFolder).GetString(), error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
    const std::string name = it->path().filename().string();
    // The last marker counts, since the target's own name may contain one. Position 0 would mean
    // an empty target name.
    const std::size_t marker = name.rfind(AtomicFile::TempMarker);
    if (marker == std::string::npos || marker == 0) continue;
    if (IsTempOf(name, name.substr(0, marker))) found.push_back(it->path());
  }
  int removed = 0;
  // Deletion waits until the walk is over, so the iterator never runs over folders being changed.
  for (const fs::path& path : found) removed += fs::remove(path, error) ? 1 : 0;
  return removed;
}
