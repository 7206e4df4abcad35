// AtomicFileJournal: renames several prepared AtomicFiles over their targets as one step.
#pragma once

#include "platform/afx/AtomicFile.h"

// Commit records the pending renames in a small journal file (itself written through an
// AtomicFile, so it is on disk whole or not at all), renames every file, then removes the
// journal. A process killed after the journal was written leaves it behind; RollForward,
// run before anything is read again, finishes those renames. So after a kill at any moment
// the targets hold either all the old contents or all the new ones.
//
// Targets are names relative to the working folder ('\' allowed) without ".." elements;
// a journal naming anything else is refused. Everything runs on the calling thread.
class AtomicFileJournal {
 public:
  // The most files one Commit takes.
  static constexpr int MaxFiles = 16;

  // The moments a test can stop at, to stand for a kill there.
  enum Step {
    JournalWritten,  // the journal is on disk, nothing renamed yet
    FileRenamed,     // file nIndex of the commit has replaced its target
    JournalRemoved,  // the commit is over
    FileRolledForward,  // RollForward has renamed entry nIndex of the journal
  };
  using StepHook = void (*)(Step step, int nIndex);
  // Called at each step while set; null (the default) calls nothing.
  static void SetStepHook(StepHook hook);

  explicit AtomicFileJournal(LPCTSTR lpszJournalName) : m_strName(lpszJournalName) {}

  // Prepares every file (flush, sync, close) and renames them all over their targets.
  // A single file is renamed without a journal. Raises CFileException: before the
  // journal is written every target is untouched and the temporary files are removed;
  // a rename that fails after it leaves the journal and the rest for RollForward.
  void Commit(AtomicFile* const* ppFiles, int nCount);

  // Finishes the renames of a journal left behind (an entry whose temporary file is gone
  // was renamed before) and removes the journal. TRUE when a journal was found. A journal
  // that cannot be read is removed and nothing is renamed; one whose rename fails stays,
  // with its temporary files, for the next try. Never raises.
  BOOL RollForward();

  // Removes every regular file under the folder lpszFolder (recursively) whose name is
  // that of a temporary AtomicFile; returns how many.
  static int RemoveTemporaries(LPCTSTR lpszFolder);

 private:
  CString m_strName;
};
