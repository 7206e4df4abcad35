// SetAsideSavedGame and SetAsideDamagedFile: moving old files into a numbered backup folder.
#include "game/SavedGameBackup.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/afx/AtomicFile.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileFind.h"

namespace {

const char kAsideJournal[] = "data\\aside.jnl";
const char kAsideMarker[] = "Set aside by ZQV";
SetAsideHook g_hook = nullptr;

bool IsBackupFolderName(const CString& name) {
  if (name.Left(6) != "backup" || name.GetLength() == 6) return false;
  for (int i = 6; i < name.GetLength(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  return true;
}

bool Exists(const CString& name) {
  CFileFind find;
  return find.FindFile(name) != FALSE;
}

bool Move(const CString& from, const CString& to) {
  return std::rename(CFile::OsPath(from), CFile::OsPath(to)) == 0;
}

// Makes the first free "data\backup<n>"; empty when it cannot be made.
CString MakeBackupFolder() {
  CString folder;
  // With backup1 and backup3 present this stops at 2, so gaps are filled.
  for (int n = 1;; ++n) {
    folder.Format("data\\backup%d", n);
    if (!Exists(folder)) break;
  }
  return CreateDirectory(folder) ? folder : CString();
}

// The names in "data" that a set-aside moves: all but the backups and its own journal.
std::vector<CString> EntriesToMove() {
  std::vector<CString> names;
  CFileFind find;
  BOOL more = find.FindFile("data\\*");
  while (more) {
    more = find.FindNextFile();
    const CString name = find.GetFileName();
    if (find.IsDots() || name == "aside.jnl" || (find.IsDirectory() && IsBackupFolderName(name))) continue;
    names.push_back(name);
  }
  return names;
}

DWORD NameCheck(const CString& folder) {
  return static_cast<DWORD>(crc32(0, reinterpret_cast<const Bytef*>(folder.GetString()),
                                  static_cast<uInt>(folder.GetLength())));
}

void WriteAsideJournal(const CString& folder) {
  AtomicFile file;
  file.Begin(kAsideJournal);
  CArchive ar(&file, CArchive::store);
  ar << CString(kAsideMarker) << folder << NameCheck(folder);
  ar.Close();
  file.Commit();
}

// The backup folder an intact journal names; empty for any other.
CString ReadAsideJournal() {
  CFile file;
  if (!file.Open(kAsideJournal, CFile::modeRead | CFile::shareDenyNone)) return CString();
  try {
    CArchive ar(&file, CArchive::load);
    CString marker, folder;
    DWORD check = 0;
    ar >> marker >> folder >> check;
    if (marker != kAsideMarker || check != NameCheck(folder) || folder.Left(5) != "data\\" ||
        !IsBackupFolderName(folder.Mid(5))) {
      return CString();
    }
    CFileFind find;
    if (!find.FindFile(folder)) return CString();
    find.FindNextFile();
    return find.IsDirectory() ? folder : CString();
  } catch (const CException&) {
    return CString();
  }
}

// Moves every entry of EntriesToMove into folder; false when one stays.
bool MoveEntriesInto(const CString& folder) {
  bool all = true;
  int moved = 0;
  for (const CString& name : EntriesToMove()) {
    if (!Move("data\\" + name, folder + "\\" + name)) {
      all = false;
      continue;
    }
    if (g_hook) g_hook(++moved);
  }
  AtomicFile::SyncFolderOf(CFile::OsPath(folder + "\\x"));
  AtomicFile::SyncFolderOf(CFile::OsPath(kAsideJournal));
  return all;
}

void RemoveAsideJournal() {
  ::unlink(CFile::OsPath(kAsideJournal));
  AtomicFile::SyncFolderOf(CFile::OsPath(kAsideJournal));
}

}  // namespace

void SetSetAsideHook(SetAsideHook hook) { g_hook = hook; }

CString SetAsideSavedGame() {
  if (EntriesToMove().empty()) return CString();
  const CString folder = MakeBackupFolder();
  if (folder.IsEmpty()) return CString();
  try {
    WriteAsideJournal(folder);
  } catch (const CException&) {
    ::rmdir(CFile::OsPath(folder));
    return CString();
  }
  if (g_hook) g_hook(0);
  // A move that failed leaves the journal, so that the next start tries it again.
  if (MoveEntriesInto(folder)) RemoveAsideJournal();
  return folder;
}

CString RecoverSetAside() {
  if (!Exists(kAsideJournal)) return CString();
  CString folder = ReadAsideJournal();
  const bool intact = !folder.IsEmpty();
  if (!intact) {
    // The folder it named is not known: everything goes into a new one, the journal too.
    folder = MakeBackupFolder();
    if (folder.IsEmpty()) return CString();
    if (!Move(kAsideJournal, folder + "\\aside.jnl")) return CString();
  }
  if (MoveEntriesInto(folder) && intact) RemoveAsideJournal();
  return folder;
}

CString SetAsideDamagedFile(LPCTSTR lpszName) {
  const CString name(lpszName);
  if (name.Left(5) != "data\\" || !Exists(name)) return CString();
  const CString folder = MakeBackupFolder();
  if (folder.IsEmpty()) return CString();
  // The folders between "data" and the file, made again inside the backup folder.
  CString kept = folder;
  // For "data\12\a.dat" the slash is found at 7, folder "12" is made, and "a.dat" from position 8
  // is the name left over.
  int from = 5;
  for (int slash = name.Find('\\', from); slash >= 0; slash = name.Find('\\', from)) {
    kept += "\\" + name.Mid(from, slash - from);
    if (!CreateDirectory(kept)) return CString();
    from = slash + 1;
  }
  kept += "\\" + name.Mid(from);
  return Move(name, kept) ? kept : CString();
}
