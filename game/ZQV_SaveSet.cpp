// ZQV_SaveSet: writing a save's files to temporary files and committing them together.
#include "game/ZQV_SaveSet.h"

#include <algorithm>

#include "game/ZQV_Data.h"
#include "platform/afx/AtomicFileJournal.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFileFind.h"

namespace {

constexpr int kArchiveBuffer = 4096;

}  // namespace

void ZQV_SaveSet::RecoverInterruptedSave() {
  AtomicFileJournal(JournalName).RollForward();
  // A journal still there could not be finished: its temporary files stay for the next try.
  CFileFind journal;
  if (!journal.FindFile(JournalName)) AtomicFileJournal::RemoveTemporaries("data");
}

ZQV_SaveSet::ZQV_SaveSet(ZQV_Data& data) : m_data(data) {
  // A journal that could not be finished names temporary files that this save is about to
  // write again: it is finished first, so that it can never rename a half-written one.
  AtomicFileJournal(JournalName).RollForward();
}

ZQV_SaveSet::~ZQV_SaveSet() = default;  // uncommitted temporary files are removed

BOOL ZQV_SaveSet::Fail() {
  m_failed = true;
  m_files.clear();
  return FALSE;
}

BOOL ZQV_SaveSet::AddFloor(TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory, int nIndex) {
  if (m_failed) return FALSE;
  if (std::find(m_floorIndices.begin(), m_floorIndices.end(), nIndex) != m_floorIndices.end()) return TRUE;
  try {
    auto file = std::make_unique<AtomicFile>();
    file->Begin(m_data.GetFloorFileName(nIndex));
    CArchive ar(file.get(), CArchive::store, kArchiveBuffer);
    m_data.WriteFloorFile(ar, pFloor, pMapMemory);
    ar.Close();
    m_files.push_back(std::move(file));
    m_floorIndices.push_back(nIndex);
    return TRUE;
  } catch (const CException& e) {
    e.ReportError();
    return Fail();
  }
}

BOOL ZQV_SaveSet::AddGame() {
  if (m_data.m_currentFloor >= 0 && !AddFloor(m_data.m_floor, m_data.m_mapMemory, m_data.m_currentFloor)) return FALSE;
  if (m_failed) return FALSE;
  try {
    auto file = std::make_unique<AtomicFile>();
    file->Begin("data\\base.dat");
    CArchive ar(file.get(), CArchive::store, kArchiveBuffer);
    m_data.WriteGameFile(ar);
    ar.Close();
    m_files.push_back(std::move(file));
    return TRUE;
  } catch (const CException& e) {
    e.ReportError();
    return Fail();
  }
}

BOOL ZQV_SaveSet::Commit() {
  if (m_failed) return FALSE;
  std::vector<AtomicFile*> files;
  for (const auto& file : m_files) files.push_back(file.get());
  try {
    AtomicFileJournal(JournalName).Commit(files.data(), static_cast<int>(files.size()));
    m_files.clear();
    m_floorIndices.clear();
    return TRUE;
  } catch (const CException& e) {
    e.ReportError();
    return Fail();
  }
}
