// AtomicFile: a CFile that writes a temporary file beside its target and renames it over on Commit.
#pragma once

#include "platform/afx/CFile.h"

// Use in place of CFile(name, modeCreate | modeWrite) when a save must never be half
// written:
//
//   AtomicFile file;
//   file.Begin("data\\base.dat");          // opens "data/base.dat.tmp-<pid>"
//   { CArchive ar(&file, CArchive::store); ...; ar.Close(); }
//   file.Commit();                          // flush, fsync, close, rename over the target
//
// Several files that must replace their targets together go through AtomicFileJournal. Every step raises CFileException on failure; the target
// is untouched until the rename succeeds. Destroying an AtomicFile whose temporary file
// was not renamed removes that file.
class AtomicFile : public CFile {
 public:
  // Every temporary file's name is its target's followed by this and a decimal tag.
  static constexpr const char* TempMarker = ".tmp-";

  AtomicFile() = default;
  ~AtomicFile() override;

  void Begin(LPCTSTR lpszTargetName);
  // Prepare, then Rename. Without bDurable the file is closed and renamed without either
  // sync: the target is whole, but may be lost to a power cut until the system writes it
  // back (a journal holding its bytes stands in for it until then).
  void Commit(BOOL bDurable = TRUE);
  // Flushes, syncs (with bDurable) and closes the temporary file, which stays until Rename
  // or Discard.
  void Prepare(BOOL bDurable = TRUE);
  // Renames the prepared temporary file over the target and syncs (with bDurable) the
  // target's folder. On failure the temporary file is removed.
  void Rename(BOOL bDurable = TRUE);
  void Discard();  // closes and removes the temporary file; never raises

  CString GetFilePath() const override { return m_strTarget; }
  CString GetTempPath() const { return m_strTemp; }

  // Makes the renames and removals done in the folder holding the OS path lpszOsPath
  // durable; failures are ignored (a complete file is on disk either way).
  static void SyncFolderOf(LPCTSTR lpszOsPath);

 private:
  CString m_strTarget;  // as given, '\' kept
  CString m_strTemp;    // OS path of the temporary file
};
