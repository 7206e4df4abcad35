// Writes the seed corpus of the fuzz targets: usage fuzz_seeds <game corpus> <floor corpus>.
// Saves into "data" under the working folder, then copies the files into the corpus folders.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CrtRand.h"
#include "tests/fuzz/FuzzIdentity.h"

namespace fs = std::filesystem;

namespace {

// Builds three game files and two floor files by taking one ZQV_Data through a series of states
// and copying what each save leaves under "data". Each save builds on the state before it: the new
// game on its floor, the same game in town, the populated game, and last a separately created deep
// floor. A failed save ends the run with code 1.
void Copy(const std::string& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// A later game: treasures everywhere, hints with small maps, a person, a deep floor.
void Populate(ZQV_Data& data) {
  // Even rounds give a depth hint and odd rounds a place hint with a map, so the six hints hold
  // three of each.
  for (int i = 0; i < 6; ++i) {
    data.m_pendingJewels.Add(new ZQV_Item(ZQV_ItemJewel, i, MakeGrade(i % 3, i)));
    data.m_ownedAntiques.Add(new ZQV_Item(ZQV_ItemAntique, i, MakeGrade(3 + i % 2, i)));
    auto* hint = new ZQV_Hint;
    hint->m_hintKind = i % 2 ? ZQV_HintPlace : ZQV_HintDepth;
    if (i % 2) {
      auto* map = new TRV_RecordField;
      map->SetSize(3, 3, -2);
      map->FillEmptyLays();
      hint->SetSmallMap(map);
    }
    data.m_hints.Add(hint);
  }
  data.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 4));
  data.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 3));
  data.m_armour.m_kind = ZQV_ItemArmour;
  auto* person = new ZQV_Person;
  // The person points at an entry of the weapon list, not at an item of its own.
  person->m_item = data.m_weapons.GetItem(1);
  data.m_persons.Add(person);
  data.m_deepestFloor = 3;
  data.m_returnFloors.Add(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds <game corpus> <floor corpus>\n");
    return 2;
  }
  const fs::path games = argv[1];
  const fs::path floors = argv[2];
  afx::CrtSrand(1);

  ZQV_Data data;
  std::unique_ptr<TRV_FieldFloor> floor(data.NewGame());
  std::unique_ptr<TRV_RecordField> map(data.m_mapMemory);
  // Must come before the first save, so that the floor files carry the number the floor target
  // sets on its game.
  data.m_gameId = kFuzzGameId;
  if (!data.SaveBase()) return 1;
  Copy("data/base.dat", games / "on-floor-0.dat");
  Copy("data/0/1.dat", floors / "new-game-floor.dat");
  data.m_currentFloor = TownFloor;
  if (!data.SaveBase()) return 1;
  Copy("data/base.dat", games / "new-game-in-town.dat");

  Populate(data);
  if (!data.SaveBase()) return 1;
  Copy("data/base.dat", games / "later-game.dat");

  ZQV_FloorCreator deep;
  deep.m_width = 12;
  deep.m_height = 12;
  deep.m_variety = 1;
  deep.m_enemyClass = 2;
  deep.m_enemyDensity = 4;
  deep.m_floorNumber = 3;
  deep.m_returnPoint = 1;
  TRV_RecordField* deepMap = nullptr;
  std::unique_ptr<TRV_FieldFloor> deepFloor(deep.CreateFloor(floor.get(), &deepMap));
  std::unique_ptr<TRV_RecordField> ownDeepMap(deepMap);
  if (!deepFloor || !data.SaveFloor(deepFloor.get(), deepMap, 3)) return 1;
  // The file number is the floor index plus one: index 0 was copied from 1.dat, index 3 comes from
  // 4.dat.
  Copy("data/0/4.dat", floors / "deep-floor.dat");
  return 0;
}
