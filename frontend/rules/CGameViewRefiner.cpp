// The refiner: the arrival question, its settlement of the finds put in at the last visit, the
// intake of the new finds and the sale of the next floor through the maze choice.
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/dialogs/CMazeSelectDlg.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_SaveSet.h"
#include "platform/wnd/WndTypes.h"

namespace {

std::vector<int> CellsOfKind(const TRV_FieldFloor& floor, int kind) {
  std::vector<int> cells;
  for (int i = 0; floor.m_cells && i < floor.GetWidth() * floor.GetHeight(); ++i) {
    const auto* cell = dynamic_cast<const TRV_DLay*>(floor.m_cells[i].m_lay);
    if (cell && cell->GetCellKind() == kind) cells.push_back(i);
  }
  return cells;
}

// Deletes the void finds of refined and adds the fame of the others (wrapping as 32 bits).
void Settle(ZQV_ItemArray& refined, int& fame) {
  for (INT_PTR i = refined.GetSize() - 1; i >= 0; --i) {
    ZQV_Item* item = refined.GetItem(i);
    if (static_cast<DWORD>(item->m_grade) & ZQV_GradeVoidMark) {
      delete item;
      refined.RemoveAt(i);
    } else {
      fame = static_cast<int>(static_cast<DWORD>(fame) + static_cast<DWORD>(item->GetFame()));
    }
  }
}

// Merges every refined item into the sorted collection, which takes them over.
void Collect(ZQV_ItemArray& refined, ZQV_ItemArray& collection) {
  for (INT_PTR i = 0; i < refined.GetSize(); ++i) {
    ZQV_Item* item = refined.GetItem(i);
    INT_PTR at = 0;
    bool absorbed = false;
    for (; at < collection.GetSize(); ++at) {
      ZQV_Item* owned = collection.GetItem(at);
      const int order = owned->Compare(*item);
      if (order == 0) {
        if (owned->m_kind == ZQV_ItemJewel || owned->m_kind == ZQV_ItemAntique) {
          ++owned->m_count;
        } else {
          owned->m_count = 0;
        }
        delete item;
        absorbed = true;
        break;
      }
      if (order > 0) break;
    }
    if (absorbed) continue;
    if (item->m_count < 1) item->m_count = 1;
    collection.InsertAt(at, item);
  }
  refined.RemoveAll();
}

}  // namespace

void CGameView::ShowRefinerArrival() {
  m_prompt = PromptRefiner;
  m_dirty = 1;
}

void CGameView::AnswerRefiner() {
  if (m_data.m_refiningJewels.GetSize() > 0) {
    m_settlementStep = 1;
  } else if (m_data.m_refiningAntiques.GetSize() > 0) {
    m_settlementStep = -1;
  } else {
    m_settlementStep = 0;
  }
  m_sound.Stop(SoundChannelMusic);
  m_sound.Play(SoundChannelMusic, "bgm\\making.ogg", true, SoundLoadCopyFile);
  m_bgmName = "bgm\\making.ogg";
  if (m_settlementStep == 0) {
    m_dirty = 1;
    MessageBox("前回の戦利品はありません。", "戦利品確認", MB_ICONINFORMATION);
    RunRefiner();
  }
}

void CGameView::RunRefiner() {
  Settle(m_data.m_refiningJewels, m_data.m_fame);
  Settle(m_data.m_refiningAntiques, m_data.m_fame);
  Collect(m_data.m_refiningJewels, m_data.m_ownedJewels);
  Collect(m_data.m_refiningAntiques, m_data.m_ownedAntiques);

  const INT_PTR jewels = m_data.m_pendingJewels.GetSize();
  const INT_PTR antiques = m_data.m_pendingAntiques.GetSize();
  m_data.m_refiningJewels.Append(m_data.m_pendingJewels);
  m_data.m_refiningAntiques.Append(m_data.m_pendingAntiques);
  m_data.m_pendingJewels.RemoveAll();
  m_data.m_pendingAntiques.RemoveAll();
  if (jewels + antiques > 0) {
    CString intake;
    intake.Format("新たに宝石 %d 個、骨董品 %d 個が投入されました", static_cast<int>(jewels), static_cast<int>(antiques));
    MessageBox(intake, "精製機投入", MB_ICONINFORMATION);
    MessageBox("結果は、次回精製時に受け取ります。", "精製機投入", MB_ICONINFORMATION);
  }
  m_dirty = 1;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

  const int deepest = m_data.m_deepestFloor;
  const bool onDeepest = m_floor && m_data.m_currentFloor == deepest;
  TRV_RecordField* deepestMemory = onDeepest ? m_mapMemory : nullptr;
  bool replaced = false;
  TRV_FieldFloor* deepestFloor = onDeepest ? m_floor : LoadFloorOrReplace(deepest, &deepestMemory, &replaced);
  if (!deepestFloor) {
    MessageBox("データの読み込みに失敗しました。", "読込失敗", MB_ICONEXCLAMATION);
    return;
  }
  const auto dropLoaded = [&] {
    if (onDeepest) return;
    delete deepestFloor;
    delete deepestMemory;
  };
  // The maze choice turns the refiner into the way down; a failed save gives it back.
  const std::vector<int> refinerCells = CellsOfKind(*deepestFloor, CellRefiner);
  const auto restoreRefiner = [&] {
    for (int cell : refinerCells) static_cast<TRV_DLay*>(deepestFloor->m_cells[cell].m_lay)->SetCellKind(CellRefiner);
  };

  CMazeSelectDlg dialog(&m_data, deepestFloor, this);
  dialog.DoModal();
  const ZQV_FloorCreator* chosen = dialog.GetChosenCreator();
  TRV_RecordField* chosenMemory = nullptr;
  TRV_FieldFloor* chosenFloor = dialog.TakeChosenFloor(&chosenMemory);
  if (!chosen || !chosenFloor) {
    // Nothing was bought; the dialog has given the refiner back to the floor.
    delete chosenFloor;
    delete chosenMemory;
    dropLoaded();
    SelectBgm();
    return;
  }
  const int number = chosen->m_floorNumber;
  const bool returnPoint = chosen->m_returnPoint != 0;
  // Every file of the purchase goes to disk as one save, the game file with the new deepest
  // floor, return floor and last maze; after a failure the game keeps all of them as they
  // were, matching the files on disk.
  ZQV_SaveSet save(m_data);
  const bool floorsSaved =
      save.AddFloor(chosenFloor, chosenMemory, number) && save.AddFloor(deepestFloor, deepestMemory, deepest);
  delete chosenFloor;
  delete chosenMemory;
  if (!floorsSaved) {
    restoreRefiner();
    dropLoaded();
    MessageBox("生成された迷路の保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
    return;
  }
  ZQV_FloorCreator lastMaze;
  lastMaze.CopyFrom(m_data.m_lastMaze);
  m_data.m_lastMaze.CopyFrom(*chosen);
  m_data.m_deepestFloor = deepest + 1;
  if (returnPoint) m_data.m_returnFloors.Add(deepest + 1);
  const bool saved = save.AddGame() && save.Commit();
  if (!saved) {
    m_data.m_lastMaze.CopyFrom(lastMaze);
    m_data.m_deepestFloor = deepest;
    if (returnPoint) m_data.m_returnFloors.RemoveAt(m_data.m_returnFloors.GetSize() - 1);
    restoreRefiner();
  }
  dropLoaded();
  if (saved) {
    MessageBox("足元に下への階段を設置しました。", "新迷路生成終了", MB_ICONINFORMATION);
    m_dirty = 1;
    SelectBgm();
  } else {
    MessageBox("データの保存に失敗しました。", "保存失敗", MB_ICONEXCLAMATION);
  }
}
