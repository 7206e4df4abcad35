// Moving between town and the floors: the stairs, the return to town, entering the maze, the
// added entry-level floor and the F8 save.
#include <algorithm>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/TownFacility.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "game/FileErrorReport.h"
#include "game/SavedGameBackup.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_SaveSet.h"
#include "platform/afx/CFile.h"

namespace {

constexpr UINT kFirstMazeNote = 248;
constexpr UINT kSellingNotes[] = {249, 250};
constexpr UINT kMonsterNotes[] = {251, 252, 253};

// The first cell in row-major order whose kind is one of kinds; false when there is none.
bool FindCell(const TRV_FieldFloor& floor, std::initializer_list<int> kinds, int& x, int& y) {
  for (int row = 0; row < floor.GetHeight(); ++row) {
    for (int column = 0; column < floor.GetWidth(); ++column) {
      const auto* cell = dynamic_cast<const TRV_DLay*>(floor.GetBlock(column, row)->m_lay);
      if (!cell || std::find(kinds.begin(), kinds.end(), cell->GetCellKind()) == kinds.end()) continue;
      x = column;
      y = row;
      return true;
    }
  }
  return false;
}

// Without a matching cell the position keeps its old coordinates.
void PutOnCell(TRV_GridPos& pos, const TRV_FieldFloor& floor, std::initializer_list<int> kinds) {
  int x = 0, y = 0;
  if (FindCell(floor, kinds, x, y)) {
    pos.m_x = x;
    pos.m_y = y;
  }
}

bool AnyMonster(const TRV_FieldFloor& floor) {
  for (int y = 0; y < floor.GetHeight(); ++y) {
    for (int x = 0; x < floor.GetWidth(); ++x) {
      const auto* cell = dynamic_cast<const TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
      if (cell && cell->m_enemy) return true;
    }
  }
  return false;
}

}  // namespace

// Hands the caller a floor and its map memory to own, or null. When replaced comes back true the
// floor was newly built, and the caller should save it together with the game, as SaveBaseWith
// does.
TRV_FieldFloor* CGameView::LoadFloorOrReplace(int index, TRV_RecordField** memory, bool* replaced) {
  ZQV_FloorFailure failure = FloorMissing;
  TRV_FieldFloor* floor = m_data.LoadFloor(index, memory, &failure);
  *replaced = false;
  if (floor) return floor;
  floor = ReplaceLostFloor(index, failure != FloorMissing, memory);
  *replaced = floor != nullptr;
  return floor;
}

// A damaged file is first set aside under another name; if that fails, nothing is built. A missing
// file needs no such step and goes straight to the new floor.
TRV_FieldFloor* CGameView::ReplaceLostFloor(int index, bool damaged, TRV_RecordField** memory) {
  CString kept;
  if (damaged) {
    kept = SetAsideDamagedFile(m_data.GetFloorFileName(index, FALSE));
    if (kept.IsEmpty()) return nullptr;  // nothing may be written over a file still there
  }
  TRV_FieldFloor* floor = m_data.CreateReplacementFloor(index, memory);
  if (!floor) return nullptr;
  // 64-bit: a current floor read from the game file may be the last index there is.
  const LONGLONG shown = static_cast<LONGLONG>(index) + 1;
  CString text;
  if (kept.IsEmpty()) {
    text.Format("地下%lld階のデータが見つからないため、この階を新しく作り直しました。", shown);
  } else {
    text.Format("地下%lld階のデータが壊れていたため、この階を新しく作り直しました。\n壊れたデータは %s に保管しました。",
                shown, CFile::OsPath(kept).GetString());
  }
  MessageBox(text, "読込失敗", MB_ICONEXCLAMATION);
  return floor;
}

// Other failures are left to the caller. On success m_data holds the new floor and memory; the
// view's own m_floor and m_mapMemory are not set here.
bool CGameView::RebuildCurrentFloor(ZQV_LoadFailure failure) {
  // The game file read has its current floor between 0 and its deepest floor.
  if (failure != LoadMissingFloor && failure != LoadDamagedFloor) return false;
  const int index = m_data.m_currentFloor;
  TRV_RecordField* memory = nullptr;
  TRV_FieldFloor* floor = ReplaceLostFloor(index, failure == LoadDamagedFloor, &memory);
  if (!floor) return false;
  // The saved coordinates belong to the lost layout, so the player is moved to the up stairs of
  // the new one.
  PutOnCell(m_data.m_position.m_gridPos, *floor, {CellUpStairs});
  m_data.m_floor = floor;
  m_data.m_mapMemory = memory;
  // Unsaved, the next start finds the floor lost again and builds it once more.
  if (!SaveBaseWith(floor, memory, index, true)) ReportFileError(this, 1);
  return true;
}

// A floor read from disk needs just the ordinary save. A rebuilt one goes into the same save set
// as the game file, and Commit is reached only if both were added.
int CGameView::SaveBaseWith(TRV_FieldFloor* floor, TRV_RecordField* memory, int index, bool replaced) {
  if (!replaced) return m_data.SaveBase();
  ZQV_SaveSet save(m_data);
  return save.AddFloor(floor, memory, index) && save.AddGame() && save.Commit() ? 1 : 0;
}

// The view and m_data hold the same two pointers, so both are changed together; otherwise one
// would keep a deleted floor. Passing the pointers already held deletes nothing, and null leaves
// the player without a floor. The old objects are gone afterwards, so callers save first.
void CGameView::SwitchFloor(TRV_FieldFloor* floor, TRV_RecordField* memory, int floorIndex) {
  if (m_floor != floor) delete m_floor;
  if (m_mapMemory != memory) delete m_mapMemory;
  m_floor = m_data.m_floor = floor;
  m_mapMemory = m_data.m_mapMemory = memory;
  m_data.m_currentFloor = floorIndex;
}

void CGameView::ShowFirstHint() { m_shownHint = m_data.m_hints.FindNumberOnFloor(m_data.m_currentFloor); }

void CGameView::ReturnToTown() {
  // A failed save leaves the player in the maze with his floor still loaded.
  if (!m_data.SaveBase()) {
    MessageBox("保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
    return;
  }
  PlaySoundEffect("se\\return.ogg", 0);
  SwitchFloor(nullptr, nullptr, TownFloor);
  m_townFacility = TownMenu;
  SelectBgm();
  m_dirty = 1;
}

// Loads the target, saves, and only then moves the player and switches floors. A failure at either
// of the first two steps leaves him where he was, and the floor just loaded is deleted if the save
// fails.
void CGameView::GoUpstairs() {
  m_dirty = 1;
  TRV_RecordField* memory = nullptr;
  bool replaced = false;
  const int above = m_data.m_currentFloor - 1;
  TRV_FieldFloor* floor = LoadFloorOrReplace(above, &memory, &replaced);
  if (!floor) {
    MessageBox("データの読み込みに失敗しました。", "読込失敗", MB_ICONEXCLAMATION);
    return;
  }
  if (!SaveBaseWith(floor, memory, above, replaced)) {
    MessageBox("データ保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
    delete floor;
    delete memory;
    return;
  }
  // The floor above may have either kind of cell; the first in row-major order is taken.
  PutOnCell(m_data.m_position.m_gridPos, *floor, {CellDownStairs, CellRefiner});
  PlaySoundEffect("se\\stairs.ogg", 0);
  SwitchFloor(floor, memory, m_data.m_currentFloor - 1);
  // Runs after SwitchFloor so that the memory updated is the new floor's and not the one just
  // left.
  UpdateMapMemory();
  ShowFirstHint();
  SelectBgm();
}

void CGameView::GoDownstairs() {
  m_dirty = 1;
  // Has to come before the load: a floor below the deepest has no file, and LoadFloorOrReplace
  // would take it for a lost one and build it.
  if (m_data.m_currentFloor >= m_data.m_deepestFloor) {
    MessageBox("下の階が作られていません。エラーです。", "移動エラー", MB_ICONEXCLAMATION);
    return;
  }
  TRV_RecordField* memory = nullptr;
  bool replaced = false;
  const int below = m_data.m_currentFloor + 1;
  TRV_FieldFloor* floor = LoadFloorOrReplace(below, &memory, &replaced);
  if (!floor) {
    MessageBox("データの読み込みに失敗しました。", "読込失敗", MB_ICONEXCLAMATION);
    return;
  }
  if (!SaveBaseWith(floor, memory, below, replaced)) {
    MessageBox("データ保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
    delete floor;
    delete memory;
    return;
  }
  PutOnCell(m_data.m_position.m_gridPos, *floor, {CellUpStairs});
  PlaySoundEffect("se\\stairs.ogg", 0);
  SwitchFloor(floor, memory, m_data.m_currentFloor + 1);
  UpdateMapMemory();
  if (m_data.m_guidance == 1) {
    // A note is queued once and then marked as shown. The one on selling waits until something is
    // owned, the one on monsters until a floor entered by these stairs has one.
    if (m_data.m_notesShown[NoteSellingFinds] == 0 &&
        (m_data.m_ownedJewels.GetSize() > 0 || m_data.m_ownedAntiques.GetSize() > 0)) {
      for (UINT id : kSellingNotes) QueueText(id);
      m_data.m_notesShown[NoteSellingFinds] = 1;
    }
    if (m_data.m_notesShown[NoteMonsters] == 0 && AnyMonster(*floor)) {
      for (UINT id : kMonsterNotes) QueueText(id);
      m_data.m_notesShown[NoteMonsters] = 1;
    }
  }
  ShowFirstHint();
  SelectBgm();
}

void CGameView::EnterMaze() {
  CFloorSelectDlg dialog(&m_data, this);
  if (dialog.DoModal() != IDOK) return;
  const int chosen = dialog.GetChosenFloor();
  // A negative choice loads floor 0; the original value is still needed below to tell the up
  // stairs from a return point.
  const int index = std::max(chosen, 0);
  TRV_RecordField* memory = nullptr;
  bool replaced = false;
  TRV_FieldFloor* floor = LoadFloorOrReplace(index, &memory, &replaced);
  if (!floor) {
    ReportFileError(this, 0);
    return;
  }
  int x = 0, y = 0;
  // Looked up before the save but applied after it, so a failed save leaves the player's position
  // unchanged.
  const bool found = chosen == CFloorSelectDlg::UpStairs ? FindCell(*floor, {CellUpStairs}, x, y)
                                                         : FindCell(*floor, {CellReturnPoint}, x, y);
  if (!SaveBaseWith(floor, memory, index, replaced)) {
    ReportFileError(this, 1);
    delete floor;
    delete memory;
    return;
  }
  SwitchFloor(floor, memory, index);
  TRV_GridPos& pos = m_data.m_position.m_gridPos;
  if (found) {
    pos.m_x = x;
    pos.m_y = y;
  }
  // Gives a player without a direction one to face before the map memory is updated.
  if (pos.m_heading == HeadingNone) pos.m_heading = HeadingSouth;
  SelectBgm();
  UpdateMapMemory();
  if (m_data.m_guidance == 1 && m_data.m_notesShown[NoteFirstMaze] == 0) {
    QueueText(kFirstMazeNote);
    m_data.m_notesShown[NoteFirstMaze] = 1;
  }
  ShowFirstHint();
  m_dirty = 1;
}

void CGameView::CreateNextFloor() {
  // The add-floor screen has no keys of its own, so every ending goes back to the menu.
  m_townFacility = TownMenu;
  m_dirty = 1;
  // The deepest floor is loaded below as a separate copy and deleted at the end. With the player
  // standing on it, there would be two copies of one floor, so this case ends here.
  if (m_data.m_deepestFloor == m_data.m_currentFloor) return;
  const int deepest = m_data.m_deepestFloor;
  TRV_RecordField* previousMemory = nullptr;
  bool replaced = false;
  TRV_FieldFloor* previous = LoadFloorOrReplace(deepest, &previousMemory, &replaced);
  if (!previous) {
    ReportFileError(this, 0);
    return;
  }
  ZQV_FloorCreator creator;
  // A 5 by 5 floor has coordinates 0 to 4, so start and goal lie in opposite corners.
  creator.m_width = 5;
  creator.m_height = 5;
  creator.m_digger = 0;
  creator.m_enemyClass = 0;
  creator.m_enemyDensity = 0;
  creator.m_variety = -1;  // the added floor is a plain one and is recorded as such
  creator.m_floorNumber = deepest + 1;
  creator.m_returnPoint = 1;
  creator.m_startX = 0;
  creator.m_startY = 0;
  creator.m_goalX = 4;
  creator.m_goalY = 4;
  TRV_RecordField* memory = nullptr;
  // CreateFloor also receives the floor above, and that floor is saved again below along with the
  // new one.
  TRV_FieldFloor* floor = creator.CreateFloor(previous, &memory);

  // The three files go to disk as one save. The game file is written with the new deepest
  // floor, return floor and last maze; after a failure the game keeps all three as they
  // were, matching the files on disk, so the next floor bought is numbered right.
  ZQV_FloorCreator lastMaze;
  lastMaze.CopyFrom(m_data.m_lastMaze);
  bool saved = false;
  if (floor) {
    // These fields are changed before AddGame so that the game file is written with the new
    // values. The copy in lastMaze and the old deepest number serve to undo them if the save
    // fails.
    m_data.m_deepestFloor = deepest + 1;
    m_data.m_returnFloors.Add(deepest + 1);
    m_data.m_lastMaze.CopyFrom(creator);
    ZQV_SaveSet save(m_data);
    saved = save.AddFloor(previous, previousMemory, deepest) && save.AddFloor(floor, memory, deepest + 1) &&
            save.AddGame() && save.Commit();
    if (!saved) {
      m_data.m_deepestFloor = deepest;
      // Takes off the entry added last, the one from this attempt.
      m_data.m_returnFloors.RemoveAt(m_data.m_returnFloors.GetSize() - 1);
      m_data.m_lastMaze.CopyFrom(lastMaze);
    }
  }
  // Also reports the case where no floor could be created, since saved is then still false.
  if (!saved) ReportFileError(this, 1);
  // None of these four was handed to the view or m_data, so they are deleted after success and
  // failure alike; deleting null does nothing.
  delete previous;
  delete previousMemory;
  delete floor;
  delete memory;
}

void CGameView::SaveGame() {
  // A dead player's state is not written, and no message appears.
  if (m_data.m_hitPoints <= 0) return;
  if (m_data.SaveBase()) {
    MessageBox("データセーブしました。", "保存", MB_ICONINFORMATION);
  } else {
    MessageBox("データの保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
  }
}
