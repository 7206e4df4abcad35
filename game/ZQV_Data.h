// ZQV_Data: the whole saved state of one game, the new game and the game and floor files.
#pragma once

#include "TRVLib/object/TRV_IntArray.h"
#include "TRVLib/maze/TRV_Position.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_HintArray.h"
#include "game/ZQV_Item.h"
#include "game/ZQV_ItemArray.h"
#include "game/ZQV_PersonArray.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CArchive;
class CFile;
class TRV_FieldFloor;
class TRV_RecordField;

// Entries of ZQV_Data::m_supplyCounts.
enum ZQV_SupplyCountEntry {
  SupplyCountMoles = 0,
  SupplyCountGrenades = 1,
  SupplyCountUnfilled = 2,  // no supply fills it
  SupplyCountAirGuards = 3,
  SupplyCountDecoys = 4,
  SupplyCountJellies = 5,
  SupplyCountHeavyBombs = 6,
  SupplyCountShatterBombs = 7,
  SupplyCountCurtains = 8,
  SupplyCountRepairKits = 9,
  SupplyCountDetectorCharge = 10,
  SupplyCountEntries = 11,
};

// Entries of ZQV_Data::m_itemKnown.
enum ZQV_ItemKnownEntry {
  KnownFood = 0,
  KnownArrows = 1,
  KnownBomb = 2,
  KnownBirdLime = 3,
  KnownMole = 4,
  KnownGrenade = 5,
  KnownUnfilled = 6,
  KnownAirGuard = 7,
  KnownDecoy = 8,
  KnownJelly = 9,
  KnownHeavyBomb = 10,
  KnownShatterBomb = 11,
  KnownCurtain = 12,
  KnownNothing = 13,
  KnownRepairKit = 14,
  KnownDetector = 15,
  KnownEntries = 16,
};

// Entries of ZQV_Data::m_notesShown; each is 1 once its note has been queued.
enum ZQV_NoteEntry {
  NoteMapOnlyDisplay = 0,
  NoteFirstFind = 1,
  NoteMonsters = 2,
  NoteFuelLow = 3,
  NoteHitPointsLow = 4,
  NoteUnused5 = 5,
  NoteDeepTreasure = 6,
  NoteOpeningGuidance = 7,
  NoteUnused8 = 8,
  NoteFirstMaze = 9,
  NoteSellingFinds = 10,
  NoteEntries = 11,
};

// Why LoadBase gave 0.
enum ZQV_LoadFailure {
  LoadNoGame = 0,        // there is no game file: a first start
  LoadDamagedGame = 1,   // the game file was refused
  // The game file was read whole (every field holds its value), but not the current floor:
  LoadMissingFloor = 2,  // its file is not there
  LoadDamagedFloor = 3,  // its file was refused, or it is a floor of another game
};

// Why LoadFloor gave null.
enum ZQV_FloorFailure {
  FloorMissing = 0,  // no file of that name could be opened, nor is there one
  FloorDamaged = 1,  // refused after "データが壊れています" or MFC's archive message
  FloorForeign = 2,  // a floor file of another game, refused without a message
};

// Floor indices: -1 the town, 0 the first floor below it; the number shown is index + 1.
inline constexpr int TownFloor = -1;

// One instance lives in the game view for the whole run; everything runs on the UI thread.
// It owns every element of its arrays, the armour and both floor creators, but not the
// loaded floor and map memory: the view deletes those.
class ZQV_Data : public CObject {
  DECLARE_SERIAL(ZQV_Data)

 public:
  // The game file's format version that SaveBase writes, and the floor file's.
  static constexpr int GameFileVersion = 3;
  static constexpr int FloorFileVersion = 1;

  ZQV_Data();
  ~ZQV_Data() override;
  ZQV_Data(const ZQV_Data&) = delete;
  ZQV_Data& operator=(const ZQV_Data&) = delete;

  // Does nothing: the game file is written field by field by SaveBase.
  void Serialize(CArchive& ar) override;

  // Starts a new game in memory and returns floor 0 (also in m_floor, its map memory in
  // m_mapMemory; both owned by the caller). Whatever is left in the folder data is set
  // aside first (SetAsideSavedGame), so the save that follows cannot overwrite it.
  TRV_FieldFloor* NewGame();

  // A floor built afresh for index nIndex in place of one whose file is lost (owned by the
  // caller, its map memory in *ppMapMemory): 5 x 5 without monsters, with its up stairs,
  // a return point when nIndex is one of m_returnFloors, and the refiner, which becomes the
  // way down when nIndex is above the deepest floor.
  TRV_FieldFloor* CreateReplacementFloor(int nIndex, TRV_RecordField** ppMapMemory);

  // Takes pItem into the belongings by its kind; 1 when it is held, 0 when refused.
  // The item is handed over in every case: a held treasure, weapon or bow is stored, and
  // anything else (a refused item, a counted supply, replaced armour, a unique find that
  // nothing holds) is deleted here.
  int AddItem(ZQV_Item* pItem);
  // How far the lantern lets the player see from m_lanternFuel: nDepth cells ahead
  // (0 to 6, also the bow's reach) and nSide cells to each side (1 to 3).
  void GetLanternLevel(int& nDepth, int& nSide) const;

  // Writes the game file and, when on a floor, the current floor's file, replacing both
  // as one step (ZQV_SaveSet); 1 when both are on disk, 0 when neither changed.
  int SaveBase();
  // Finishes or clears an interrupted save (ZQV_SaveSet::RecoverInterruptedSave; one that
  // cannot be finished exactly fails as a damaged game, every file left in place), then
  // reads the game file and the current floor; 1 on success, 0 on any failure, its
  // reason in *pFailure when given. Every refused game or current floor has had
  // "データが壊れています" or MFC's archive message shown; a missing game file or current
  // floor shows nothing.
  int LoadBase(ZQV_LoadFailure* pFailure = nullptr);
  // Writes one floor file for floor index nIndex; 1 or 0 after the error's message.
  int SaveFloor(TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory, int nIndex);
  // Reads floor index nIndex (0 and up); the floor and *ppMapMemory are owned by the
  // caller. On every failure returns null with *ppMapMemory null and nothing left
  // allocated, the reason in *pFailure when given.
  TRV_FieldFloor* LoadFloor(int nIndex, TRV_RecordField** ppMapMemory, ZQV_FloorFailure* pFailure = nullptr);
  // "data\<n/100*100>\<n>.dat" for n = nIndex + 1 (with "data\<n/10000*10000>" between
  // from 10000 on). With bCreateFolders every missing folder of the path is made.
  CString GetFloorFileName(int nIndex, BOOL bCreateFolders = TRUE) const;

  // The readers behind LoadBase and LoadFloor, on an open file: the same checks,
  // messages and results. ReadGameFile reads no floor.
  int ReadGameFile(CFile* pFile);
  TRV_FieldFloor* ReadFloorFile(CFile* pFile, TRV_RecordField** ppMapMemory, ZQV_FloorFailure* pFailure = nullptr);

  // The player is dead when his hit points are 0 or less.
  bool IsDead() const { return m_hitPoints <= 0; }
  // Takes n hit points, not below 0; true when the player is then dead.
  bool Damage(int n) {
    const LONGLONG left = static_cast<LONGLONG>(m_hitPoints) - n;
    m_hitPoints = left <= 0 ? 0 : left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left);
    return IsDead();
  }

  TRV_FieldFloor* m_floor = nullptr;        // the walking floor; null in town; not owned
  TRV_RecordField* m_mapMemory = nullptr;   // its map memory; null in town; not owned
  int m_gameId = -1;                        // drawn at a new game, written into every floor file
  TRV_Position m_position;                  // heading, x, y of the player; the rest stays 0
  int m_currentFloor = TownFloor;
  int m_deepestFloor = -1;
  TRV_IntArray m_returnFloors;              // floors with a return point, in the order added
  int m_hitPoints = 0;                      // 0 to 30; 0 or less is dead
  int m_lanternFuel = 600;                  // 0 to 600, one unit a turn
  int m_spareFuel = 0;
  ZQV_ItemArray m_pendingJewels;            // found since the last refiner visit, sorted
  ZQV_ItemArray m_pendingAntiques;
  ZQV_ItemArray m_weapons;                  // entry 0 is the starting weapon, never removed
  ZQV_ItemArray m_bows;                     // entry 0 is the starting bow, never removed
  int m_weaponChoice = 0;                   // index into m_weapons
  int m_bowChoice = 0;                      // index into m_bows
  int m_arrows = 0;
  int m_bombs = 0;
  int m_pickaxeUses = 0;
  int m_diggerFuel = 0;
  int m_acid = 0;
  ZQV_HintArray m_hints;                    // sorted by floor, number and kind
  int m_food = 0;
  int m_herbs = 0;
  int m_purpleMushrooms = 0;
  int m_blueMushrooms = 0;
  int m_birdLime = 0;
  int m_reservedA = 0;                      // saved, never read
  int m_reservedB = 0;                      // saved, never read
  int m_fame = 0;
  int m_killReward = 0;
  int m_mealPressesLeft = 0;
  int m_reliefPressesLeft = 0;
  LONGLONG m_money = 0;                     // dollars
  LONGLONG m_turn = 0;
  LONGLONG m_lastMealTurn = 0;
  LONGLONG m_urgeTurn = 0;                  // 0: no urge pending
  LONGLONG m_wallBumps = 0;
  ZQV_ItemArray m_refiningJewels;           // inside the refiner until the next visit
  ZQV_ItemArray m_refiningAntiques;
  ZQV_ItemArray m_ownedJewels;              // one element per treasure, its count how many
  ZQV_ItemArray m_ownedAntiques;
  ZQV_PersonArray m_persons;                // always empty
  ZQV_FloorCreator m_lastMaze;              // parameters of the last maze floor built
  ZQV_FloorCreator m_spareMaze;             // never saved, never read
  int m_reservedInts[4] = {0, 0, 0, 0};     // saved, never read
  int m_supplyCounts[SupplyCountEntries] = {};
  int m_airGuardTurns = 0;
  int m_reservedC = 0;                      // saved, never read
  int m_displayMode = 3;                    // DisplayMode of the maze screen, 0 to 4
  int m_reservedD = 0;                      // saved, never read
  int m_itemKnown[KnownEntries] = {};
  ZQV_Item m_armour;                        // kind -1: none worn
  int m_guidance = 1;                       // 1: guidance messages are shown
  int m_notesShown[NoteEntries] = {};

 private:
  friend class ZQV_SaveSet;

  // The values after construction.
  static void ResetFloorCreator(ZQV_FloorCreator& creator);
  static void ResetItem(ZQV_Item& item);
  void ResetKnownFlags();
  void ResetVersion3Block();
  void WriteGameFile(CArchive& ar);
  void ReadGameFields(CArchive& ar, int nVersion);
  void ReadPersons(CArchive& ar);
  bool ReleaseStrayPersonItems();
  void WriteFloorFile(CArchive& ar, TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory) const;
};
