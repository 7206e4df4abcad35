// ZQV_SaveSet: writing a save's files into memory and committing them together.
#include "game/ZQV_SaveSet.h"

#include <algorithm>

#include "game/SavedGameBackup.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"

namespace {

// Builds each file of a save in memory and in its own temporary, then passes the whole list to the
// journal in one call. No target is touched before Commit, so an error while adding leaves the old
// save as it was. A failure is latched in m_failed and ends the set.
constexpr int kArchiveBuffer = 4096;

}  // namespace

BOOL ZQV_SaveSet::RecoverInterruptedSave() {
  RecoverSetAside();
  if (AtomicFileJournal(JournalName).RollForward() == AtomicFileJournal::Unfinished) return FALSE;
  AtomicFileJournal::RemoveTemporaries("data");
  return TRUE;
}

ZQV_SaveSet::ZQV_SaveSet(ZQV_Data& data) : m_data(data) {}

ZQV_SaveSet::~ZQV_SaveSet() = default;

BOOL ZQV_SaveSet::Fail() {
  m_failed = true;
  // These entries hold raw pointers to the AtomicFiles that m_temporaries owns, so they go first.
  m_files.clear();
  m_temporaries.clear();
  return FALSE;
}

template <class Writer>
BOOL ZQV_SaveSet::Add(const CString& target, Writer write) {
  try {
    CMemFile memory(kArchiveBuffer);
    CArchive ar(&memory, CArchive::store, kArchiveBuffer);
    write(ar);
    // Pushes the archive's buffered tail into memory before GetData, and raises an error that the
    // destructor would swallow.
    ar.Close();
    auto file = std::make_unique<AtomicFile>();
    file->Begin(target);
    file->Write(memory.GetData().data(), static_cast<UINT>(memory.GetData().size()));
    file->Prepare(FALSE);
    m_files.push_back({file.get(), memory.GetData()});
    m_temporaries.push_back(std::move(file));
    return TRUE;
  } catch (const CException& e) {
    e.ReportError();
    return Fail();
  }
}

BOOL ZQV_SaveSet::AddFloor(TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory, int nIndex) {
  if (m_failed) return FALSE;
  if (std::find(m_floorIndices.begin(), m_floorIndices.end(), nIndex) != m_floorIndices.end()) return TRUE;
  if (!Add(m_data.GetFloorFileName(nIndex), [&](CArchive& ar) { m_data.WriteFloorFile(ar, pFloor, pMapMemory); }))
    return FALSE;
  m_floorIndices.push_back(nIndex);
  return TRUE;
}

BOOL ZQV_SaveSet::AddGame() {
  if (m_data.m_currentFloor >= 0 && !AddFloor(m_data.m_floor, m_data.m_mapMemory, m_data.m_currentFloor)) return FALSE;
  if (m_failed) return FALSE;
  return Add("data\\base.dat", [&](CArchive& ar) { m_data.WriteGameFile(ar); });
}

BOOL ZQV_SaveSet::Commit() {
  if (m_failed) return FALSE;
  try {
    AtomicFileJournal(JournalName).Commit(m_files.data(), static_cast<int>(m_files.size()));
    m_files.clear();
    m_temporaries.clear();
    // Lets the set be filled again: a floor index left here would make AddFloor skip that floor's
    // new contents.
    m_floorIndices.clear();
    return TRUE;
  } catch (const CException& e) {
    e.ReportError();
    // If the journal was already written, dropping the temporaries not yet renamed loses nothing:
    // RollForward works from the bytes in the journal.
    return Fail();
  }
}
