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
// Several files that must replace their targets together are prepared one by one and
// renamed by AtomicFileJournal. Every step raises CFileException on failure; the target
// is untouched until the rename succeeds. Destroying an AtomicFile whose temporary file
// was not renamed removes that file.
class AtomicFile : public CFile {
 public:
  // Every temporary file's name is its target's followed by this and a decimal tag.
  static constexpr const char* TempMarker = ".tmp-";

  AtomicFile() = default;
  ~AtomicFile() override;

  void Begin(LPCTSTR lpszTargetName);
  // Prepare, then Rename.
  void Commit();
  // Flushes, syncs and closes the temporary file, which stays until Rename or Discard.
  void Prepare();
  // Renames the prepared temporary file over the target and syncs the target's folder.
  // On failure the temporary file is removed, or with bKeepOnFailure left on disk (and
  // forgotten by this object) for a journal to finish the rename later.
  void Rename(BOOL bKeepOnFailure = FALSE);
  void Discard();  // closes and removes the temporary file; never raises
  // Forgets a prepared temporary file, leaving it on disk for a journal; never raises.
  void Release() { m_strTemp.Empty(); }

  CString GetFilePath() const override { return m_strTarget; }
  CString GetTempPath() const { return m_strTemp; }

  // Makes the renames and removals done in the folder holding the OS path lpszOsPath
  // durable; failures are ignored (a complete file is on disk either way).
  static void SyncFolderOf(LPCTSTR lpszOsPath);

 private:
  CString m_strTarget;  // as given, '\' kept
  CString m_strTemp;    // OS path of the temporary file
};
