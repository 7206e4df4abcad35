// AtomicFileJournal: replaces several files as one step through a journal that holds their bytes.
#pragma once

#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/AtomicFile.h"
#include "platform/afx/CString.h"

// Commit writes one journal (through an AtomicFile, so it is on disk whole or not at all)
// holding every file's name, size, crc32 and bytes, and a crc32 of its own; once it is on
// disk the files are put in place without waiting for the disk, and the journal stays as
// their durable copy. A commit first makes the files of the journal before it that it does
// not replace durable. RollForward, run before anything is read again, checks every file
// the journal names against it, writes again (durably) any that differs, and removes the
// journal. So after a kill, or the loss of power, at any moment the targets hold either
// all the old contents or all the new ones, and never an unchecked byte.
//
// Targets are names relative to the working folder ('\' allowed) without ".." elements;
// a journal naming anything else is refused. Everything runs on the calling thread.
class AtomicFileJournal {
 public:
  // The most files one Commit takes.
  static constexpr int MaxFiles = 16;

  // One file of a commit: its whole new contents, already written to the temporary file
  // of an AtomicFile prepared without a sync (Prepare(FALSE)) for its target.
  struct File {
    AtomicFile* prepared;
    std::vector<BYTE> bytes;
  };

  // The moments a test can stop at, to stand for a kill there.
  enum Step {
    JournalWritten,     // the journal is on disk, no target replaced yet
    FileRenamed,        // file nIndex of the commit has replaced its target
    JournalRemoved,     // a roll-forward is over
    FileRolledForward,  // RollForward has checked, and if need be written, entry nIndex
  };
  using StepHook = void (*)(Step step, int nIndex);
  // Called at each step while set; null (the default) calls nothing.
  static void SetStepHook(StepHook hook);

  // What RollForward found.
  enum Outcome {
    NoJournal,   // nothing to finish
    Finished,    // every file the journal names is as it holds them, and the journal is gone
    Unfinished,  // the journal is damaged or a file could not be written: nothing more
                 // was written and the journal stays
  };

  explicit AtomicFileJournal(LPCTSTR lpszJournalName) : m_strName(lpszJournalName) {}

  // Replaces every target with its bytes. Raises CFileException: before the journal is
  // written every target is untouched (and the temporary files are removed when their
  // AtomicFiles go); a failure after it leaves the rest to RollForward.
  void Commit(const File* pFiles, int nCount);

  Outcome RollForward();

  // Removes every regular file under the folder lpszFolder (recursively) whose name is
  // that of a temporary AtomicFile; returns how many.
  static int RemoveTemporaries(LPCTSTR lpszFolder);

 private:
  CString m_strName;
};
