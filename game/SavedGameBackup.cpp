// SetAsideSavedGame: moving the old game's files into a numbered backup folder.
#include "game/SavedGameBackup.h"

#include <cstdio>
#include <string>

#include "platform/afx/CFile.h"
#include "platform/afx/CFileFind.h"

namespace {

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

}  // namespace

CString SetAsideSavedGame() {
  if (!Exists("data\\base.dat")) return CString();

  CString folder;
  for (int n = 1;; ++n) {
    folder.Format("data\\backup%d", n);
    if (!Exists(folder)) break;
  }
  if (!CreateDirectory(folder)) return CString();
  if (!Move("data\\base.dat", folder + "\\base.dat")) return CString();

  CFileFind find;
  BOOL more = find.FindFile("data\\*");
  while (more) {
    more = find.FindNextFile();
    const CString name = find.GetFileName();
    if (find.IsDirectory() && IsFloorFolderName(name)) Move("data\\" + name, folder + "\\" + name);
  }
  return folder;
}
