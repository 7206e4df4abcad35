// ZQV_Data: the floor-file names and the writing of the game file and the floor files.
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_SaveSet.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFileFind.h"
#include "platform/afx/MessageBox.h"

namespace {

// Names the floor files and writes the two file formats, each framed by a begin and an end marker
// that the reader checks. SaveBase and SaveFloor gather their files in a ZQV_SaveSet and give 1
// only after its Commit succeeds. The order of the fields is the format: ReadGameFields and
// ReadFloorFile take them back in the same sequence, so a change here needs the same change there.
const char kBeginMarker[] = "Begin of ZQV";
const char kEndMarker[] = "End of ZQV";

// A failure shows the message but is not reported back, so GetFloorFileName returns the name even
// then.
void MakeFolder(const CString& folder) {
  CFileFind find;
  if (find.FindFile(folder)) return;
  if (!CreateDirectoryA(folder)) AfxMessageBox("ディレクトリの作成に失敗しました", MB_ICONEXCLAMATION);
}

}  // namespace

CString ZQV_Data::GetFloorFileName(int nIndex, BOOL bCreateFolders) const {
  // 64-bit, so that every index read from a file has a name.
  const LONGLONG n = static_cast<LONGLONG>(nIndex) + 1;
  CString top;
  // Index 0 gives data\0\1.dat, and index 249 gives n = 250 and data\200\250.dat.
  top.Format("data\\%lld", n / 100 * 100);
  CString folder = top;
  if (n >= 10000) {
    CString outer;
    outer.Format("data\\%lld", n / 10000 * 10000);
    // For n = 12345 the whole name becomes data\10000\12300\12345.dat.
    folder.Format("%s\\%lld", outer.GetString(), n / 100 * 100);
    if (bCreateFolders) {
      // Outermost first, as CreateDirectoryA makes only the last folder of a path.
      MakeFolder("data");
      MakeFolder(outer);
      MakeFolder(folder);
    }
  } else if (bCreateFolders) {
    MakeFolder("data");
    MakeFolder(folder);
  }
  CString name;
  name.Format("%s\\%lld.dat", folder.GetString(), n);
  return name;
}

void ZQV_Data::WriteGameFile(CArchive& ar) {
  ar << CString(kBeginMarker) << GameFileVersion;
  ar << m_gameId << m_hitPoints << m_currentFloor << m_lanternFuel << m_spareFuel << m_arrows << m_bombs
     << m_pickaxeUses << m_diggerFuel << m_acid << m_food << m_herbs << m_reservedA << m_reservedB << m_fame
     << m_killReward << m_weaponChoice << m_bowChoice << m_deepestFloor << m_mealPressesLeft
     << m_reliefPressesLeft << m_purpleMushrooms << m_blueMushrooms << m_birdLime;
  m_position.Serialize(ar);
  m_returnFloors.Serialize(ar);
  m_hints.Serialize(ar);
  for (ZQV_ItemArray* items : {&m_pendingJewels, &m_pendingAntiques, &m_refiningJewels,
                               &m_refiningAntiques, &m_ownedJewels, &m_ownedAntiques,
                               &m_weapons, &m_bows}) {
    items->Serialize(ar);
  }
  // The persons follow the hints and item lists because ReadPersons treats a person's item as
  // stray unless one of those brought it in.
  m_persons.Serialize(ar);
  ar << m_money << m_turn << m_wallBumps << m_lastMealTurn << m_urgeTurn;
  m_lastMaze.Serialize(ar);

  // The mole count stands apart, before the reserved values, so the loop over the other counts
  // starts at SupplyCountGrenades.
  ar << m_supplyCounts[SupplyCountMoles];
  for (int value : m_reservedInts) ar << value;
  for (int i = SupplyCountGrenades; i < SupplyCountEntries; ++i) ar << m_supplyCounts[i];
  ar << m_airGuardTurns << m_reservedC << m_displayMode << m_reservedD;
  for (int flag : m_itemKnown) ar << flag;
  ar << m_guidance;
  for (int shown : m_notesShown) ar << shown;
  m_armour.Serialize(ar);
  ar << CString(kEndMarker);
}

void ZQV_Data::WriteFloorFile(CArchive& ar, TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory) const {
  // The game id lets ReadFloorFile refuse a floor that another game wrote.
  ar << CString(kBeginMarker) << FloorFileVersion << m_gameId;
  ar.WriteObject(pFloor);
  ar.WriteObject(pMapMemory);
  ar << CString(kEndMarker);
}

int ZQV_Data::SaveFloor(TRV_FieldFloor* pFloor, TRV_RecordField* pMapMemory, int nIndex) {
  ZQV_SaveSet save(*this);
  return save.AddFloor(pFloor, pMapMemory, nIndex) && save.Commit() ? 1 : 0;
}

int ZQV_Data::SaveBase() {
  ZQV_SaveSet save(*this);
  return save.AddGame() && save.Commit() ? 1 : 0;
}
