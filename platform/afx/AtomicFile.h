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
// Every step raises CFileException on failure; the target is untouched until the rename
// succeeds.  Destroying an uncommitted AtomicFile removes the temporary file.
class AtomicFile : public CFile {
 public:
  AtomicFile() = default;
  ~AtomicFile() override;

  void Begin(LPCTSTR lpszTargetName);
  void Commit();
  void Discard();  // closes and removes the temporary file; never raises

  CString GetFilePath() const override { return m_strTarget; }
  CString GetTempPath() const { return m_strTemp; }

 private:
  CString m_strTarget;  // as given, '\' kept
  CString m_strTemp;    // OS path of the temporary file
};
