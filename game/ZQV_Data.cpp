// ZQV_Data: construction, the known-flag defaults and the new game.
#include "game/ZQV_Data.h"

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/SavedGameBackup.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFileFind.h"
#include "platform/afx/CrtRand.h"
#include "platform/afx/MessageBox.h"

// Brings the saved state to defined starting values and builds the floors that come from no file.
// The constructor sets just the known flags, while NewGame empties the lists, sets the counters
// and builds floor 0 from m_lastMaze; CreateReplacementFloor works on a local creator and leaves
// m_lastMaze and m_floor alone. ResetItem and ResetVersion3Block also serve ReadGameFields for
// game files older than version 3.
IMPLEMENT_SERIAL(ZQV_Data, CObject, 1)


ZQV_Data::ZQV_Data() { ResetKnownFlags(); }

ZQV_Data::~ZQV_Data() = default;  // the arrays delete their elements

void ZQV_Data::Serialize(CArchive&) {}

void ZQV_Data::ResetFloorCreator(ZQV_FloorCreator& creator) {
  creator.m_width = -1;
  creator.m_height = -1;
  creator.m_digger = 0;
  creator.m_reserved = 0;
  creator.m_variety = 0;
  creator.m_enemyClass = 0;
  creator.m_enemyDensity = 0;
  creator.m_floorNumber = 0;
  creator.m_returnPoint = 0;
  creator.m_extra = 0;
  creator.m_startX = -1;
  creator.m_startY = -1;
  creator.m_goalX = -1;
  creator.m_goalY = -1;
}

// With kind ZQV_ItemNone, AddArmour takes the worn durability as 0 and so accepts whatever armour
// comes next.
void ZQV_Data::ResetItem(ZQV_Item& item) {
  item.m_burialDepth = 0;
  item.m_kind = ZQV_ItemNone;
  item.m_index = 0;
  item.m_grade = 0;
  item.m_flags = 0;
  item.m_count = 0;
}

void ZQV_Data::ResetKnownFlags() {
  for (int& flag : m_itemKnown) flag = 0;
  m_itemKnown[KnownFood] = 1;
  m_itemKnown[KnownArrows] = 1;
  m_itemKnown[KnownBomb] = 1;
  m_itemKnown[KnownRepairKit] = 1;
}

// The defaults of everything that only version 3 of the game file carries.
void ZQV_Data::ResetVersion3Block() {
  // The armour is not reset here, although version 3 alone carries it, so both callers pass it to
  // ResetItem themselves. ReadGameFields sets its repair kit and detector counts after this call,
  // which would otherwise zero them.
  for (int& value : m_reservedInts) value = 0;
  for (int& count : m_supplyCounts) count = 0;
  m_airGuardTurns = 0;
  m_reservedC = 0;
  m_displayMode = 3;
  m_reservedD = 0;
  ResetKnownFlags();
  m_guidance = 1;
  for (int& shown : m_notesShown) shown = 0;
}

TRV_FieldFloor* ZQV_Data::NewGame() {
  m_gameId = rand();

  SetAsideSavedGame();
  CFileFind find;
  // A failure shows the message and no more; the new game still starts in memory.
  if (!find.FindFile("data") && !CreateDirectory("data")) {
    AfxMessageBox("ディレクトリの作成に失敗しました", MB_ICONEXCLAMATION);
  }

  m_weapons.DeleteAll();
  m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
  // The choice indexes m_weapons, which now has one entry, so a 2 kept from an earlier game would
  // point past its end.
  m_weaponChoice = 0;
  m_bows.DeleteAll();
  m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
  m_bowChoice = 0;

  m_persons.DeleteAll();
  m_hints.RemoveAll();
  m_pendingJewels.DeleteAll();
  m_pendingAntiques.DeleteAll();
  m_ownedJewels.DeleteAll();
  m_ownedAntiques.DeleteAll();
  m_refiningJewels.DeleteAll();
  m_refiningAntiques.DeleteAll();

  // A new game after a failed load must not inherit the old game's floors and equipment:
  // floor 0 would be built from the old parameters and the floor choice would offer the
  // old game's return points.
  m_returnFloors.RemoveAll();
  ResetItem(m_armour);
  ResetFloorCreator(m_spareMaze);
  ResetFloorCreator(m_lastMaze);

  m_hitPoints = 30;
  m_turn = 0;
  m_wallBumps = 0;
  m_money = 15000;
  m_reservedA = 0;
  m_reservedB = 0;
  m_fame = 0;
  m_killReward = 0;
  m_lanternFuel = 600;
  m_spareFuel = 3;
  m_arrows = 0;
  m_bombs = 0;
  m_pickaxeUses = 0;
  m_diggerFuel = 0;
  m_acid = 0;
  m_food = 3;
  m_herbs = 2;
  m_purpleMushrooms = 0;
  m_blueMushrooms = 0;
  m_birdLime = 0;
  ResetVersion3Block();
  m_mealPressesLeft = 0;
  m_reliefPressesLeft = 0;
  m_lastMealTurn = 0;
  m_urgeTurn = 0;

  m_currentFloor = 0;
  m_deepestFloor = 0;

  // The reset above left -1 in these six fields. Cells count from 0, so 4, 4 is the corner
  // opposite the start.
  m_lastMaze.m_width = 5;
  m_lastMaze.m_height = 5;
  m_lastMaze.m_startX = 0;
  m_lastMaze.m_startY = 0;
  m_lastMaze.m_goalX = 4;
  m_lastMaze.m_goalY = 4;

  m_mapMemory = nullptr;
  m_floor = m_lastMaze.CreateFloor(nullptr, &m_mapMemory);

  m_position.m_gridPos.Set(0, 0, HeadingSouth);
  return m_floor;
}

TRV_FieldFloor* ZQV_Data::CreateReplacementFloor(int nIndex, TRV_RecordField** ppMapMemory) {
  ZQV_FloorCreator creator;
  creator.m_width = 5;
  creator.m_height = 5;
  creator.m_floorNumber = nIndex;
  for (INT_PTR i = 0; i < m_returnFloors.GetSize(); ++i) {
    if (m_returnFloors.GetAt(i) == nIndex) creator.m_returnPoint = 1;
  }
  creator.m_startX = 0;
  creator.m_startY = 0;
  creator.m_goalX = 4;
  creator.m_goalY = 4;
  TRV_FieldFloor* floor = creator.CreateFloor(nullptr, ppMapMemory);
  // With m_deepestFloor 7, floors 0 to 6 get the way down, while floor 7 keeps its refiner. A null
  // floor skips the loop and is returned as it is.
  if (floor && nIndex < m_deepestFloor) {
    // The floor below is there: what would be the refiner leads down to it.
    for (int i = 0; i < floor->GetWidth() * floor->GetHeight(); ++i) {
      auto* cell = dynamic_cast<TRV_DLay*>(floor->m_cells[i].m_lay);
      if (cell && cell->GetCellKind() == CellRefiner) cell->SetCellKind(CellDownStairs);
    }
  }
  return floor;
}
