// ZQV_SaveSet: the game file and floor files of one save, replaced on disk as one step.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/AtomicFileJournal.h"

class TRV_FieldFloor;
class TRV_RecordField;
class ZQV_Data;

// Each Add writes one file in full, into memory and to its temporary file (not synced: the
// journal holds its bytes); Commit then puts all of them in place
// through the save journal, so that after a kill at any moment the folder data holds
// either every old file or every new one. The first failure (a file or archive exception)
// shows MFC's standard message and makes every later call return FALSE; nothing of an
// uncommitted set reaches the targets. UI thread only; the data outlives the set.
class ZQV_SaveSet {
 public:
  // The journal of the save under way, beside the game file.
  static constexpr const char* JournalName = "data\\saving.jnl";

  // Finishes a set-aside or a save that a kill interrupted (their journals) and removes
  // the temporary files of saves that never reached their journal. Run before anything is
  // read at start-up. FALSE when the save journal could not be finished exactly: it, its
  // temporary files and every file it names stay as they are, for the game to be set aside.
  static BOOL RecoverInterruptedSave();

  explicit ZQV_SaveSet(ZQV_Data& data);
  ~ZQV_SaveSet();
  ZQV_SaveSet(const ZQV_SaveSet&) = delete;
  ZQV_SaveSet& operator=(const ZQV_SaveSet&) = delete;

  // Floor index nIndex's file with this floor and map memory (both still the caller's).
  BOOL AddFloor(TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory, int nIndex);
  // The game file and, when the game is on a floor, the current floor's file, unless that
  // index was added already (its file is written once, by the first Add).
  BOOL AddGame();
  // TRUE when every file added is in place.
  BOOL Commit();

 private:
  BOOL Fail();

  ZQV_Data& m_data;
  // Adds the file of target that the archive writer fills.
  template <class Writer>
  BOOL Add(const CString& target, Writer write);

  std::vector<std::unique_ptr<AtomicFile>> m_temporaries;
  std::vector<AtomicFileJournal::File> m_files;
  std::vector<int> m_floorIndices;
  bool m_failed = false;
};
