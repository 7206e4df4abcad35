// SaveFileCheck: the table-range checks of loaded games and floors.
#include "game/SaveFileCheck.h"

#include <climits>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Walks a loaded game, floor or map memory without changing it and answers false at the first
// value out of range. The game check and the cell check meet in the item and hint checks; a hint
// with a small map leads back into the floor contents check, so the walk recurses through nested
// maps. The walking-floor and map-memory checks run that contents check first and then narrow
// which lay types may stand in a cell.
constexpr int kCellKinds = CellTreasureBox + 1;
constexpr int kTints = 8;
constexpr int kDisplayModes = 5;

bool InRange(int value, int count) { return value >= 0 && value < count; }

bool AllOfKind(const ZQV_ItemArray& items, int kind) {
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    const ZQV_Item* item = items.GetItem(i);
    // The kind is compared as well because a valid item of another kind would pass IsValidItem and
    // still not belong in this list.
    if (!item || item->m_kind != kind || !SaveFileCheck::IsValidItem(*item)) return false;
  }
  return true;
}

bool IsValidEnemy(const ZQV_Enemy& enemy) {
  if (!InRange(enemy.m_monsterKind, MonsterKindCount)) return false;
  return !enemy.m_carriedHint || SaveFileCheck::IsValidHint(*enemy.m_carriedHint);
}

}  // namespace

bool SaveFileCheck::IsValidItem(const ZQV_Item& item) {
  switch (item.m_kind) {
    case ZQV_ItemJewel: return InRange(item.m_index, JewelCount);
    case ZQV_ItemAntique: return InRange(item.m_index, AntiqueCount);
    case ZQV_ItemUnique: return true;
    case ZQV_ItemWeapon:
    case ZQV_ItemBow:
    case ZQV_ItemArmour: return GetEquipDef(item.m_kind, item.m_index) != nullptr;
    case ZQV_ItemSupply: return InRange(item.m_index, SupplyKindCount);
    default: return false;
  }
}

bool SaveFileCheck::IsValidHint(const ZQV_Hint& hint) {
  if (!InRange(hint.m_hintKind, ZQV_HintKindCount)) return false;
  // ZQV_ItemNone passes here, though IsValidItem refuses it: a hint need not name an item kind.
  if (hint.m_itemKind < ZQV_ItemNone || hint.m_itemKind > ZQV_ItemArmour) return false;
  return !hint.m_smallMap || IsValidFloorContents(*hint.m_smallMap);
}

bool SaveFileCheck::IsValidLay(const TRV_Lay* lay) {
  const auto* cell = dynamic_cast<const TRV_DLay*>(lay);
  // The cast also gives null for a null lay, so callers that need a TRV_DLay must test for one
  // themselves.
  if (!cell) return true;
  // Both come from one word: 0x0800000B has kind 11, which passes, but tint 8, which fails.
  if (!InRange(cell->GetCellKind(), kCellKinds) || !InRange(cell->GetTint(), kTints)) return false;
  if (cell->m_hint && !IsValidHint(*cell->m_hint)) return false;
  if (cell->m_enemy && !IsValidEnemy(*cell->m_enemy)) return false;
  for (INT_PTR i = 0; i < cell->m_items.GetSize(); ++i) {
    const ZQV_Item* item = cell->m_items.GetItem(i);
    if (!item || !IsValidItem(*item)) return false;
  }
  return true;
}

bool SaveFileCheck::IsValidFloorContents(const TRV_FieldFloor& floor) {
  if (floor.m_objects.GetSize() != 0) return false;
  // Without cells the loop never runs and the floor passes, so callers that need cells ask
  // HasCells first.
  for (int i = 0; floor.m_cells && i < floor.m_width * floor.m_height; ++i) {
    if (!IsValidLay(floor.m_cells[i].m_lay)) return false;
  }
  return true;
}

bool SaveFileCheck::IsValidWalkingFloor(const TRV_FieldFloor& floor) {
  if (!floor.HasCells() || !IsValidFloorContents(floor)) return false;
  for (int i = 0; i < floor.m_width * floor.m_height; ++i) {
    // This second pass refuses the null and foreign lays that IsValidLay lets through.
    if (!dynamic_cast<const TRV_DLay*>(floor.m_cells[i].m_lay)) return false;
  }
  return true;
}

bool SaveFileCheck::IsValidMapMemory(const TRV_RecordField& map, const TRV_FieldFloor& floor) {
  if (map.m_width != floor.m_width || map.m_height != floor.m_height || !map.HasCells()) return false;
  if (!IsValidFloorContents(map)) return false;
  for (int i = 0; i < map.m_width * map.m_height; ++i) {
    const TRV_Lay* lay = map.m_cells[i].m_lay;
    // Unlike on a walking floor, a null lay is accepted here.
    if (lay && !dynamic_cast<const TRV_DLay*>(lay)) return false;
  }
  return true;
}

bool SaveFileCheck::IsValidGame(const ZQV_Data& data) {
  if (data.m_currentFloor < TownFloor || data.m_currentFloor > data.m_deepestFloor) return false;
  if (data.m_deepestFloor == INT_MAX) return false;  // the next floor's index must exist
  for (INT_PTR i = 0; i < data.m_returnFloors.GetSize(); ++i) {
    const int floor = data.m_returnFloors.GetAt(i);
    // With a deepest floor of 7, entries 0 to 7 pass; an empty list passes too.
    if (floor < 0 || floor > data.m_deepestFloor) return false;
  }
  if (!InRange(data.m_displayMode, kDisplayModes)) return false;

  if (!AllOfKind(data.m_pendingJewels, ZQV_ItemJewel) || !AllOfKind(data.m_refiningJewels, ZQV_ItemJewel) ||
      !AllOfKind(data.m_ownedJewels, ZQV_ItemJewel)) {
    return false;
  }
  if (!AllOfKind(data.m_pendingAntiques, ZQV_ItemAntique) ||
      !AllOfKind(data.m_refiningAntiques, ZQV_ItemAntique) || !AllOfKind(data.m_ownedAntiques, ZQV_ItemAntique)) {
    return false;
  }
  if (!AllOfKind(data.m_weapons, ZQV_ItemWeapon) || !AllOfKind(data.m_bows, ZQV_ItemBow)) return false;
  // An empty list has count 0, which no choice satisfies, so at least one weapon, and likewise one
  // bow, must be present.
  if (!InRange(data.m_weaponChoice, static_cast<int>(data.m_weapons.GetSize()))) return false;
  if (!InRange(data.m_bowChoice, static_cast<int>(data.m_bows.GetSize()))) return false;
  // Kind ZQV_ItemNone means no armour, and its index is then not looked at.
  if (data.m_armour.m_kind != ZQV_ItemNone &&
      (data.m_armour.m_kind != ZQV_ItemArmour || !IsValidItem(data.m_armour))) {
    return false;
  }

  for (INT_PTR i = 0; i < data.m_hints.GetSize(); ++i) {
    const ZQV_Hint* hint = data.m_hints.GetHint(i);
    if (!hint || !IsValidHint(*hint)) return false;
  }
  return true;
}
