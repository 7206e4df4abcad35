// SetAsideSavedGame and SetAsideDamagedFile: moving old files into a numbered backup folder.
#include "game/SavedGameBackup.h"

#include <cstdio>
#include <string>

#include "platform/afx/CFile.h"
#include "platform/afx/CFileFind.h"

namespace {

// Old files are kept by renaming them into a newly made backup folder, whose number is the first
// one free. A whole game moves as base.dat and then its floor folders; a single damaged file moves
// alone, with its path rebuilt. An empty string reports that nothing was kept. Accepting only
// digits as floor names also keeps earlier backup folders from being moved into the new one.
bool IsFloorFolderName(const CString& name) {
  if (name.IsEmpty()) return false;
  for (int i = 0; i < name.GetLength(); ++i) {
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

}  // namespace

CString SetAsideSavedGame() {
  if (!Exists("data\\base.dat")) return CString();
  const CString folder = MakeBackupFolder();
  if (folder.IsEmpty()) return CString();
  // The main file goes first, so a failure here leaves the floor folders in place beside it.
  if (!Move("data\\base.dat", folder + "\\base.dat")) return CString();

  CFileFind find;
  BOOL more = find.FindFile("data\\*");
  while (more) {
    // The result tells whether another entry follows, so the current one must still be handled
    // when it is FALSE.
    more = find.FindNextFile();
    const CString name = find.GetFileName();
    if (find.IsDirectory() && IsFloorFolderName(name)) Move("data\\" + name, folder + "\\" + name);
  }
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
