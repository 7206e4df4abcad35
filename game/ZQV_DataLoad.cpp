// ZQV_Data: reading the game file (versions 1 to 3) and the floor files.
#include <memory>
#include <unordered_set>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/SaveFileBounds.h"
#include "game/SaveFileCheck.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_SaveSet.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileFind.h"
#include "platform/afx/MessageBox.h"

namespace {

// Rebuilds a saved game in two stages: LoadBase reads the game file into this object's own fields,
// then uses the floor index and game id found there to load the current floor. Values carry no
// tags in either file, so they must be read in exactly the order they were written; the begin and
// end markers show whether reader and file are still in step. Content is checked before it is
// bounded and handed on, and failures come back as 0 or null with a reason.
const char kBeginMarker[] = "Begin of ZQV";
const char kEndMarker[] = "End of ZQV";
constexpr int kArchiveBuffer = 4096;

void ReportDamaged() { AfxMessageBox("データが壊れています", MB_ICONEXCLAMATION); }

bool Exists(const CString& name) {
  CFileFind find;
  return find.FindFile(name) != FALSE;
}

using ItemSet = std::unordered_set<const ZQV_Item*>;

// Declared ahead because the two collectors call each other: a hint's small map has cells whose
// lays can hold further hints.
void CollectHintItems(const ZQV_Hint* hint, ItemSet& items);

// A null lay or one of another type fails the cast and adds nothing. An enemy's carried hint
// counts too, since its map may hold items.
void CollectLayItems(const TRV_Lay* lay, ItemSet& items) {
  const auto* cell = dynamic_cast<const TRV_DLay*>(lay);
  if (!cell) return;
  for (INT_PTR i = 0; i < cell->m_items.GetSize(); ++i) items.insert(cell->m_items.GetItem(i));
  CollectHintItems(cell->m_hint, items);
  if (cell->m_enemy) CollectHintItems(cell->m_enemy->m_carriedHint, items);
}

void CollectHintItems(const ZQV_Hint* hint, ItemSet& items) {
  if (!hint || !hint->m_smallMap) return;
  const TRV_FieldFloor& map = *hint->m_smallMap;
  for (int i = 0; map.m_cells && i < map.m_width * map.m_height; ++i) CollectLayItems(map.m_cells[i].m_lay, items);
}

// A floor read from a file, deleted unless handed on.
struct FloorPair {
  // Both are released only at the end of ReadFloorFile, so an earlier return or exception frees
  // whatever was read.
  std::unique_ptr<TRV_FieldFloor> floor;
  std::unique_ptr<TRV_RecordField> map;
};

}  // namespace

// A person refers to an item owned elsewhere. One that is no item read before it (an
// object that the file gave to the person alone) has no owner: it is deleted here.
// Returns true when there was such an item.
bool ZQV_Data::ReleaseStrayPersonItems() {
  ItemSet owned;
  for (const ZQV_ItemArray* items : {&m_pendingJewels, &m_pendingAntiques, &m_refiningJewels, &m_refiningAntiques,
                                     &m_ownedJewels, &m_ownedAntiques, &m_weapons, &m_bows}) {
    for (INT_PTR i = 0; i < items->GetSize(); ++i) owned.insert(items->GetItem(i));
  }
  for (INT_PTR i = 0; i < m_hints.GetSize(); ++i) CollectHintItems(m_hints.GetHint(i), owned);

  // A set, because two persons may point at the same stray item, which must be deleted only once;
  // the pointers are cleared first so that no person keeps a dangling one.
  std::unordered_set<ZQV_Item*> stray;
  for (INT_PTR i = 0; i < m_persons.GetSize(); ++i) {
    ZQV_Person* person = m_persons.GetPerson(i);
    if (!person || !person->m_item || owned.count(person->m_item)) continue;
    stray.insert(person->m_item);
    person->m_item = nullptr;
  }
  for (ZQV_Item* item : stray) delete item;
  return !stray.empty();
}

void ZQV_Data::ReadPersons(CArchive& ar) {
  try {
    m_persons.Serialize(ar);
  } catch (...) {
    // Persons read before the failure may already hold stray items, so these are freed before the
    // original exception goes on.
    ReleaseStrayPersonItems();
    throw;
  }
  // Nothing is read by reference after the persons, so the deleted items cannot come back.
  if (ReleaseStrayPersonItems()) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

void ZQV_Data::ReadGameFields(CArchive& ar, int nVersion) {
  // Must match WriteGameFile value for value: two swapped ints would still read without an error
  // and only mix up the fields.
  ar >> m_gameId >> m_hitPoints >> m_currentFloor >> m_lanternFuel >> m_spareFuel >> m_arrows >> m_bombs >>
      m_pickaxeUses >> m_diggerFuel >> m_acid >> m_food >> m_herbs >> m_reservedA >> m_reservedB >> m_fame >>
      m_killReward >> m_weaponChoice >> m_bowChoice >> m_deepestFloor >> m_mealPressesLeft >>
      m_reliefPressesLeft >> m_purpleMushrooms >> m_blueMushrooms >> m_birdLime;
  m_position.Serialize(ar);
  m_returnFloors.Serialize(ar);
  m_hints.Serialize(ar);
  for (ZQV_ItemArray* items : {&m_pendingJewels, &m_pendingAntiques, &m_refiningJewels, &m_refiningAntiques,
                               &m_ownedJewels, &m_ownedAntiques, &m_weapons, &m_bows}) {
    items->Serialize(ar);
  }
  ReadPersons(ar);
  ar >> m_money >> m_turn >> m_wallBumps >> m_lastMealTurn >> m_urgeTurn;

  // Version 2 added the last maze, version 3 the supply block and the armour. A version 1 file
  // gets a 5 x 5 maze instead, from corner (0, 0) to corner (4, 4), under the deepest floor's
  // number.
  if (nVersion >= 2) {
    m_lastMaze.Serialize(ar);
  } else {
    m_lastMaze.m_floorNumber = m_deepestFloor;
    m_lastMaze.m_startX = 0;
    m_lastMaze.m_startY = 0;
    m_lastMaze.m_goalX = 4;
    m_lastMaze.m_goalY = 4;
    m_lastMaze.m_width = 5;
    m_lastMaze.m_height = 5;
  }

  if (nVersion >= 3) {
    // In the file the four reserved values lie between the moles and the other counts, so entry 0
    // is read apart and the loop takes entries 1 to 10.
    ar >> m_supplyCounts[SupplyCountMoles];
    for (int& value : m_reservedInts) ar >> value;
    for (int i = SupplyCountGrenades; i < SupplyCountEntries; ++i) ar >> m_supplyCounts[i];
    ar >> m_airGuardTurns >> m_reservedC >> m_displayMode >> m_reservedD;
    for (int& flag : m_itemKnown) ar >> flag;
    ar >> m_guidance;
    for (int& shown : m_notesShown) ar >> shown;
    m_armour.Serialize(ar);
  } else {
    ResetVersion3Block();
    // Set after the reset so that it cannot overwrite them: an older game gets one repair kit and
    // one unit of detector charge.
    m_supplyCounts[SupplyCountRepairKits] = 1;
    m_supplyCounts[SupplyCountDetectorCharge] = 1;
    ResetItem(m_armour);
  }
}

// Reads straight into this object, so after a 0 its fields may already be partly replaced by the
// file's.
int ZQV_Data::ReadGameFile(CFile* pFile) {
  try {
    CArchive ar(pFile, CArchive::load, kArchiveBuffer);
    CString begin;
    int version = 0;
    ar >> begin >> version;
    ZQV_FloorCreator::SetGameFileVersion(version);
    if (begin != kBeginMarker || version < 1 || version > GameFileVersion) {
      ReportDamaged();
      return 0;
    }
    ReadGameFields(ar, version);
    CString end;
    ar >> end;
    if (end != kEndMarker || !SaveFileCheck::IsValidGame(*this)) {
      ReportDamaged();
      return 0;
    }
    ar.Close();
    SaveFileBounds::BoundGame(*this);
    return 1;
  } catch (const CArchiveException& e) {
    e.ReportError();
    return 0;
  } catch (const CFileException&) {
    ReportDamaged();  // the file opened but could not be read to its end
    return 0;
  }
}

int ZQV_Data::LoadBase(ZQV_LoadFailure* pFailure) {
  ZQV_LoadFailure ignored;
  ZQV_LoadFailure& failure = pFailure ? *pFailure : ignored;
  if (!ZQV_SaveSet::RecoverInterruptedSave()) {
    // A save that cannot be finished exactly leaves files of two saves, or unchecked ones.
    failure = LoadDamagedGame;
    ReportDamaged();
    return 0;
  }
  {
    CFile file;
    if (!file.Open("data\\base.dat", CFile::modeRead | CFile::shareDenyNone)) {
      failure = LoadNoGame;
      if (!Exists("data\\base.dat")) return 0;
      failure = LoadDamagedGame;  // there, but not a file that opens
      ReportDamaged();
      return 0;
    }
    if (!ReadGameFile(&file)) {
      failure = LoadDamagedGame;
      return 0;
    }
  }
  if (m_currentFloor < 0) {
    m_floor = nullptr;
    m_mapMemory = nullptr;
    return 1;
  }
  TRV_RecordField* map = nullptr;
  ZQV_FloorFailure floorFailure = FloorMissing;
  TRV_FieldFloor* floor = LoadFloor(m_currentFloor, &map, &floorFailure);
  if (!floor) {
    failure = floorFailure == FloorMissing ? LoadMissingFloor : LoadDamagedFloor;
    // The game names a floor that is not its own: its files do not belong together.
    if (floorFailure == FloorForeign) ReportDamaged();
    return 0;
  }
  SaveFileBounds::PlaceOnFloor(m_position.m_gridPos, *floor);
  m_floor = floor;
  m_mapMemory = map;
  return 1;
}

TRV_FieldFloor* ZQV_Data::ReadFloorFile(CFile* pFile, TRV_RecordField** ppMapMemory,
                                         ZQV_FloorFailure* pFailure) {
  *ppMapMemory = nullptr;
  ZQV_FloorFailure ignored;
  ZQV_FloorFailure& failure = pFailure ? *pFailure : ignored;
  // Set up front so that the early returns and handlers below report damage without more code;
  // only a foreign floor changes it. It keeps this value on success too, so callers must go by the
  // returned pointer.
  failure = FloorDamaged;
  FloorPair read;
  try {
    CArchive ar(pFile, CArchive::load, kArchiveBuffer);
    CString begin;
    int version = 0;
    ar >> begin >> version;
    if (begin != kBeginMarker || version != FloorFileVersion) {
      ReportDamaged();
      return nullptr;
    }
    int gameId = 0;
    ar >> gameId;
    read.floor.reset(ar.ReadOwned<TRV_FieldFloor>());
    read.map.reset(ar.ReadOwned<TRV_RecordField>());
    CString end;
    ar >> end;
    bool valid = end == kEndMarker && read.floor && SaveFileCheck::IsValidWalkingFloor(*read.floor);
    if (valid && read.map) {
      // A map memory of the wrong size does not cost the player the floor: a 5 x 5 map for a 6 x 5
      // floor is dropped and replaced. One of the right size that fails its check refuses the
      // whole file.
      if (read.map->m_width != read.floor->m_width || read.map->m_height != read.floor->m_height) {
        read.map.reset();  // it cannot be drawn over this floor: a fresh one is made below
      } else {
        valid = SaveFileCheck::IsValidMapMemory(*read.map, *read.floor);
      }
    }
    if (!valid) {
      ReportDamaged();
      return nullptr;
    }
    ar.Close();
    // Compared only after the checks, so a file that is both damaged and from another game counts
    // as damaged.
    if (gameId != m_gameId) {
      failure = FloorForeign;
      return nullptr;
    }
  } catch (const CArchiveException& e) {
    e.ReportError();
    return nullptr;
  } catch (const CFileException&) {
    ReportDamaged();  // the file opened but could not be read to its end
    return nullptr;
  }

  if (!read.map) {
    read.map = std::make_unique<TRV_RecordField>();
    read.map->SetSize(read.floor->m_width, read.floor->m_height, read.floor->m_floorNumber);
  }
  read.map->FillEmptyLays();
  SaveFileBounds::BoundFloor(*read.floor);
  *ppMapMemory = read.map.release();
  return read.floor.release();
}

TRV_FieldFloor* ZQV_Data::LoadFloor(int nIndex, TRV_RecordField** ppMapMemory, ZQV_FloorFailure* pFailure) {
  *ppMapMemory = nullptr;
  // FALSE because looking for a floor must not create folders for it.
  const CString name = GetFloorFileName(nIndex, FALSE);
  CFile file;
  if (!file.Open(name, CFile::modeRead | CFile::shareDenyNone)) {
    if (!Exists(name)) {
      if (pFailure) *pFailure = FloorMissing;
      return nullptr;
    }
    // A name that is there but does not open (a folder, say) is as good as damaged.
    ReportDamaged();
    if (pFailure) *pFailure = FloorDamaged;
    return nullptr;
  }
  return ReadFloorFile(&file, ppMapMemory, pFailure);
}
