// AtomicFileJournal: the journal of a save's files, its commit and its roll-forward.
#include "platform/afx/AtomicFileJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/afx/AtomicFile.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"

namespace {

// The marker of this journal; a journal of an older build ("Renames of ZQV", names only)
// holds nothing that can be checked, and is refused like a damaged one.
const char kJournalMarker[] = "Saves of ZQV";
// No save comes near this; a journal claiming more is damaged, and is never read into memory.
constexpr ULONGLONG kMaxJournalBytes = ULONGLONG{1} << 28;
AtomicFileJournal::StepHook g_hook = nullptr;

void Reach(AtomicFileJournal::Step step, int index) {
  if (g_hook) g_hook(step, index);
}

DWORD Crc(const BYTE* bytes, std::size_t count) {
  uLong crc = crc32(0, Z_NULL, 0);
  while (count > 0) {
    const uInt part = static_cast<uInt>(std::min<std::size_t>(count, 1u << 30));
    crc = crc32(crc, bytes, part);
    bytes += part;
    count -= part;
  }
  return static_cast<DWORD>(crc);
}

struct Entry {
  CString target;  // as given
  DWORD size = 0;
  DWORD crc = 0;
  std::vector<BYTE> bytes;
};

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

// The whole of a regular file, when it is one and at most `most` bytes long.
bool ReadWhole(const CString& osPath, ULONGLONG most, std::vector<BYTE>& bytes) {
  const int fd = ::open(osPath, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<ULONGLONG>(st.st_size) <= most;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      ok = got > 0;
      if (ok) done += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return ok;
}

// The journal's entries, or false when it is missing, damaged or of another kind.
bool ReadJournal(const CString& osPath, std::vector<Entry>& entries) {
  std::vector<BYTE> raw;
  if (!ReadWhole(osPath, kMaxJournalBytes, raw) || raw.size() < 4) return false;
  const std::size_t body = raw.size() - 4;
  const DWORD stored = raw[body] | raw[body + 1] << 8 | raw[body + 2] << 16 | static_cast<DWORD>(raw[body + 3]) << 24;
  if (Crc(raw.data(), body) != stored) return false;
  try {
    CMemFile file(raw.data(), static_cast<UINT>(body));
    CArchive ar(&file, CArchive::load);
    CString marker;
    ar >> marker;
    if (marker != kJournalMarker) return false;
    const DWORD_PTR count = ar.ReadCount();
    if (count < 1 || count > static_cast<DWORD_PTR>(AtomicFileJournal::MaxFiles)) return false;
    entries.assign(count, Entry());
    for (Entry& entry : entries) {
      ar >> entry.target >> entry.size >> entry.crc;
      if (!IsSafeTarget(entry.target) || entry.size > body) return false;
      entry.bytes.resize(entry.size);
      if (entry.size > 0 && ar.Read(entry.bytes.data(), entry.size) != entry.size) return false;
      if (Crc(entry.bytes.data(), entry.bytes.size()) != entry.crc) return false;
    }
    ar.Close();
    return file.GetPosition() == body;
  } catch (const CException&) {
    return false;
  }
}

void SyncFile(const CString& osPath) {
  const int fd = ::open(osPath, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Holds(const CString& osPath, const Entry& entry) {
  std::vector<BYTE> bytes;
  return ReadWhole(osPath, entry.size, bytes) && bytes.size() == entry.size &&
         Crc(bytes.data(), bytes.size()) == entry.crc;
}

// Writes bytes to target through a temporary file, synced, renamed and its folder synced.
void Put(const CString& target, const std::vector<BYTE>& bytes) {
  AtomicFile file;
  file.Begin(target);
  for (std::size_t done = 0; done < bytes.size();) {
    const UINT part = static_cast<UINT>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    file.Write(bytes.data() + done, part);
    done += part;
  }
  file.Commit();
}

// Makes target hold the entry's bytes on disk for good. Raises CFileException.
void Settle(const Entry& entry) {
  const CString target = CFile::OsPath(entry.target);
  if (Holds(target, entry)) {
    SyncFile(target);
    AtomicFile::SyncFolderOf(target);
  } else {
    Put(entry.target, entry.bytes);
  }
}

}  // namespace

void AtomicFileJournal::SetStepHook(StepHook hook) { g_hook = hook; }

void AtomicFileJournal::Commit(const File* pFiles, int nCount) {
  if (nCount < 1) return;
  if (nCount > MaxFiles) AfxThrowFileException(CFileException::genericException, 0, m_strName);
  for (int i = 0; i < nCount; ++i) {
    // A folder where a file is due would fail its rename after the journal.
    const CString target = pFiles[i].prepared->GetFilePath();
    if (!IsSafeTarget(target)) AfxThrowFileException(CFileException::badPath, 0, target);
    if (IsDirectory(CFile::OsPath(target))) AfxThrowFileException(CFileException::accessDenied, EISDIR, target);
    if (pFiles[i].bytes.size() > 0xFFFFFFFFu) AfxThrowFileException(CFileException::diskFull, EFBIG, target);
  }

  // The journal before this one is the only durable copy of the files it put in place:
  // those this commit does not replace are settled on disk before it goes.
  const CString osName = CFile::OsPath(m_strName);
  std::vector<Entry> previous;
  if (ReadJournal(osName, previous)) {
    for (const Entry& entry : previous) {
      const auto replaced = [&](const File& file) {
        return CFile::OsPath(file.prepared->GetFilePath()) == CFile::OsPath(entry.target);
      };
      if (std::none_of(pFiles, pFiles + nCount, replaced)) Settle(entry);
    }
  } else if (::access(osName, F_OK) == 0) {
    ::sync();  // a journal damaged under the running game: everything it may stand for
  }

  CMemFile journal(4096);
  {
    CArchive ar(&journal, CArchive::store);
    ar << CString(kJournalMarker);
    ar.WriteCount(static_cast<DWORD_PTR>(nCount));
    for (int i = 0; i < nCount; ++i) {
      const std::vector<BYTE>& bytes = pFiles[i].bytes;
      ar << pFiles[i].prepared->GetFilePath() << static_cast<DWORD>(bytes.size()) << Crc(bytes.data(), bytes.size());
      if (!bytes.empty()) ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    ar.Close();
  }
  std::vector<BYTE> bytes = journal.GetData();
  const DWORD crc = Crc(bytes.data(), bytes.size());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(crc >> shift));
  Put(m_strName, bytes);
  Reach(JournalWritten, 0);

  // The journal holds every byte now: the files go in place without waiting for the disk.
  for (int i = 0; i < nCount; ++i) {
    pFiles[i].prepared->Rename(FALSE);
    Reach(FileRenamed, i);
  }
}

AtomicFileJournal::Outcome AtomicFileJournal::RollForward() {
  const CString osName = CFile::OsPath(m_strName);
  if (::access(osName, F_OK) != 0) return NoJournal;
  std::vector<Entry> entries;
  if (!ReadJournal(osName, entries)) return Unfinished;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    try {
      Settle(entries[i]);
    } catch (const CException&) {
      return Unfinished;
    }
    Reach(FileRolledForward, static_cast<int>(i));
  }
  if (::unlink(osName) != 0 && errno != ENOENT) return Unfinished;
  AtomicFile::SyncFolderOf(osName);
  Reach(JournalRemoved, 0);
  return Finished;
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
