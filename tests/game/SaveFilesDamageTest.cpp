// Damaged game and floor files: markers, versions, identity, every truncation and out-of-table values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/SaveTestSupport.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"
#include "game/ZQV_SaveSet.h"
#include "platform/afx/CException.h"

namespace {

// Saves small valid games and floors, damages them and checks that loading refuses them with the
// right message box. Damage is done in two ways: to the bytes of a finished file, for markers,
// versions, identity and truncation, or to the objects before saving, which gives a well-formed
// file holding a bad value. MakeGame, MakeFloor and MakeMap supply the valid objects; the
// SaveDamageTest fixture turns them into bytes and puts bytes back on disk for a load by a fresh
// ZQV_Data. Each load helper clears the recorded boxes first, so BoxTexts afterwards tells of that
// load alone.
const char kDamaged[] = "データが壊れています";

// Takes the expected text from the exception class itself, so the tests follow its wording. The
// path is part of what is compared and must be spelt as the loader reports it, with backslashes.
std::string EndOfFileText(const char* file) {
  return CArchiveException(CArchiveException::endOfFile, file).GetErrorMessage().GetString();
}

// Overwrites four bytes in place, lowest first, and at() throws rather than grow the buffer. For
// example 556, which is 0x22C, becomes 2C 02 00 00, and -1 becomes four times FF through the
// unsigned cast.
void PutInt(Bytes& bytes, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// A small valid game in town with something in most arrays, and a valid 3 x 2 floor.
void MakeGame(ZQV_Data& d) {
  // LoadFloorFile and the floor saves use the same identity; a floor is accepted only by the game
  // whose number it bears.
  d.m_gameId = 555;
  d.m_currentFloor = TownFloor;
  // Return floor 1 lies within the deepest floor 2; the damage case adds 3, the first value beyond
  // it.
  d.m_deepestFloor = 2;
  d.m_returnFloors.Add(1);
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = ZQV_HintDepth;
  d.m_hints.Add(hint);
  d.m_pendingJewels.Add(new ZQV_Item(ZQV_ItemJewel, 3));
  d.m_ownedAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 4));
  d.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
  d.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 5));
  d.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
  // With two weapons, 1 is the last valid choice, so the case that sets 2 tests the exact bound.
  d.m_weaponChoice = 1;
}

// Every cell gets a TRV_DLay, since a cell with none or with a plain lay is refused on loading.
// Cell 4, at column 1 of row 1, gets one of everything, and the damage cases below rely on finding
// it there.
std::unique_ptr<TRV_FieldFloor> MakeFloor() {
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(3, 2, -1);
  for (int i = 0; i < 6; ++i) floor->m_cells[i].m_lay = new TRV_DLay;
  auto* cell = static_cast<TRV_DLay*>(floor->m_cells[4].m_lay);
  // The top byte holds the tint, here 7, and the low end the cell kind, here 5. Tint 7 is just
  // inside the range, as the damage case with 8 shows.
  cell->m_kindWord = 0x07000005;
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = ZQV_HintBox;
  cell->SetHint(hint);
  auto* enemy = new ZQV_Enemy;
  enemy->m_monsterKind = 12;
  cell->SetEnemy(enemy);
  cell->m_items.Add(new ZQV_Item(ZQV_ItemJewel, 17));
  return floor;
}

std::unique_ptr<TRV_RecordField> MakeMap(int width, int height) {
  auto map = std::make_unique<TRV_RecordField>();
  map->SetSize(width, height, -1);
  map->FillEmptyLays();
  return map;
}

// Tests fetch valid bytes with ValidGameFile or ValidFloorFile, change a copy and pass it to
// LoadGame or LoadFloorFile, which write it under the name the loader reads.
class SaveDamageTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    MakeDataFolder();
  }

  Bytes ValidGameFile() {
    ZQV_Data d;
    MakeGame(d);
    // Expectations and not assertions here: a gtest assertion returns without a value, which a
    // function returning Bytes does not allow.
    EXPECT_EQ(d.SaveBase(), 1);
    // The save journal, settled as the next start settles it, no longer stands in for the
    // files: what the tests below do to them is all the next load sees.
    EXPECT_TRUE(ZQV_SaveSet::RecoverInterruptedSave());
    return ReadBytes("data/base.dat");
  }
  Bytes ValidFloorFile() {
    ZQV_Data d;
    d.m_gameId = 555;
    auto floor = MakeFloor();
    auto map = MakeMap(3, 2);
    EXPECT_EQ(d.SaveFloor(floor.get(), map.get(), 0), 1);
    EXPECT_TRUE(ZQV_SaveSet::RecoverInterruptedSave());
    // Floor index 0 is stored as 1.dat, one above its index; likewise index 1 is 2.dat in the last
    // test.
    return ReadBytes("data/0/1.dat");
  }

  // LoadBase on those bytes; the loaded floor (if any) is deleted.
  int LoadGame(const Bytes& bytes) {
    WriteBytes("data/base.dat", bytes);
    m_boxes.Clear();
    ZQV_Data d;
    int result = d.LoadBase();
    // ZQV_Data leaves floor and map memory to its user. After a refused load both are null and
    // deleting them does nothing.
    delete d.m_floor;
    delete d.m_mapMemory;
    return result;
  }
  // LoadFloor of index 0 by a game of identity 555; true when a floor came back.
  bool LoadFloorFile(const Bytes& bytes, bool* mapWasNull = nullptr, int* mapWidth = nullptr) {
    // Needed when no floor was saved before; an existing folder is no error.
    std::filesystem::create_directories("data/0");
    WriteBytes("data/0/1.dat", bytes);
    m_boxes.Clear();
    ZQV_Data d;
    d.m_gameId = 555;
    TRV_RecordField* map = reinterpret_cast<TRV_RecordField*>(&d);  // must be overwritten
    std::unique_ptr<TRV_FieldFloor> floor(d.LoadFloor(0, &map));
    // Takes the map only along with a floor. After a failed load that did not clear the pointer,
    // it would still hold the address of d, and deleting that would crash instead of failing the
    // check below.
    std::unique_ptr<TRV_RecordField> ownMap(floor ? map : nullptr);
    if (!floor) {
      EXPECT_EQ(map, nullptr) << "a failed load clears the map memory";
    }
    if (mapWasNull) *mapWasNull = map == nullptr;
    // Written only when there is a map, so the caller's starting value shows that none came back.
    if (mapWidth && map) *mapWidth = map->m_width;
    return floor != nullptr;
  }
};

// One way to damage a file's bytes and the single box the load must then show.
struct ByteCase {
  const char* message;
  std::function<void(Bytes&)> damage;
  const char* box;  // null: no box at all
};

TEST_F(SaveDamageTest, GameFileMarkersAndVersions) {
  const Bytes valid = ValidGameFile();
  // The cases fix the head of the file: the start marker reaches up to byte 12 and the version
  // fills bytes 13 to 16. The valid file has version 3, so 4 is the first number beyond it, while
  // 1 is a known number whose layout does not fit this body.
  const ByteCase cases[] = {
      {"wrong start marker", [](Bytes& b) { b[12] = 'W'; }, kDamaged},
      {"wrong end marker", [](Bytes& b) { b[b.size() - 1] = 'W'; }, kDamaged},
      {"version 0", [](Bytes& b) { PutInt(b, 13, 0); }, kDamaged},
      {"version 4", [](Bytes& b) { PutInt(b, 13, 4); }, kDamaged},
      {"version -1", [](Bytes& b) { PutInt(b, 13, -1); }, kDamaged},
      {"a version-3 body read as version 1", [](Bytes& b) { PutInt(b, 13, 1); }, kDamaged},
  };
  for (const auto& c : cases) {
    // Starts from the valid bytes each time, so every case carries just its own damage.
    Bytes bytes = valid;
    c.damage(bytes);
    EXPECT_EQ(LoadGame(bytes), 0) << c.message;
    // Comparing the whole list also catches a second box, not only a wrong text.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box}) << c.message;
  }
  // The untouched bytes still load, which shows that the refusals above came from the damage and
  // not from the setup.
  EXPECT_EQ(LoadGame(valid), 1);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SaveDamageTest, EveryTruncationOfTheGameFileFailsWithTheArchiveMessage) {
  const Bytes valid = ValidGameFile();
  const std::string text = EndOfFileText("data\\base.dat");
  // Runs from the empty file to the one lacking only its last byte. The assertions stop at the
  // first bad cut, as the later ones would mostly repeat it.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    const Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_EQ(LoadGame(cut), 0) << "cut at " << n;
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{text}) << "cut at " << n;
  }
}

TEST_F(SaveDamageTest, MissingGameFileFailsSilently) {
  // Nothing was saved in this test, so there is no file to open; an empty file, by contrast, is
  // reported as cut short.
  ZQV_Data d;
  EXPECT_EQ(d.LoadBase(), 0);
  EXPECT_TRUE(BoxTexts().empty());
}

// Damage to the game in memory, before it is saved.
struct GameCase {
  const char* message;
  std::function<void(ZQV_Data&)> damage;
};

TEST_F(SaveDamageTest, GameValuesOutsideTheirTablesAreDamage) {
  // Where there is a bound, most cases take the first value past it: row WeaponCount, choice 2 of
  // two weapons, return floor 3 with deepest floor 2. With the weapons removed even choice 0
  // points at nothing, so a game needs at least one.
  const GameCase cases[] = {
      {"weapon choice past the weapons", [](ZQV_Data& d) { d.m_weaponChoice = 2; }},
      {"negative bow choice", [](ZQV_Data& d) { d.m_bowChoice = -1; }},
      {"no weapon at all", [](ZQV_Data& d) { d.m_weapons.DeleteAll(), d.m_weaponChoice = 0; }},
      {"a jewel among the weapons", [](ZQV_Data& d) { d.m_weapons.GetItem(1)->m_kind = ZQV_ItemJewel; }},
      {"a weapon row past the table", [](ZQV_Data& d) { d.m_weapons.GetItem(1)->m_index = WeaponCount; }},
      {"a jewel row past the table", [](ZQV_Data& d) { d.m_pendingJewels.GetItem(0)->m_index = JewelCount; }},
      {"an antique among the jewels", [](ZQV_Data& d) { d.m_pendingJewels.GetItem(0)->m_kind = ZQV_ItemAntique; }},
      {"a null element", [](ZQV_Data& d) { d.m_refiningJewels.Add(nullptr); }},
      {"armour of another kind", [](ZQV_Data& d) { d.m_armour.m_kind = ZQV_ItemBow; }},
      {"armour row past the table", [](ZQV_Data& d) { d.m_armour.m_kind = ZQV_ItemArmour, d.m_armour.m_index = 3; }},
      {"display mode 5", [](ZQV_Data& d) { d.m_displayMode = 5; }},
      {"current floor below the town", [](ZQV_Data& d) { d.m_currentFloor = -2; }},
      {"return floor below the deepest", [](ZQV_Data& d) { d.m_returnFloors.Add(3); }},
      {"hint kind 10", [](ZQV_Data& d) { d.m_hints.GetHint(0)->m_hintKind = 10; }},
      {"hint item kind 8", [](ZQV_Data& d) { d.m_hints.GetHint(0)->m_itemKind = 8; }},
  };
  for (const auto& c : cases) {
    ZQV_Data d;
    MakeGame(d);
    c.damage(d);
    // Saving must accept the bad value; otherwise the test would never reach the check made on
    // loading.
    ASSERT_EQ(d.SaveBase(), 1) << c.message;
    EXPECT_EQ(LoadGame(ReadBytes("data/base.dat")), 0) << c.message;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDamaged}) << c.message;
  }
}

// A person's item must be one read before it; an item only the person holds has no owner.
TEST_F(SaveDamageTest, PersonHoldingAnItemOfItsOwnIsRefusedWithoutLeak) {
  ZQV_Data d;
  MakeGame(d);
  // Lives on the stack and is in none of the game's arrays; the two persons merely point at it. On
  // loading, an item made for them would therefore have no array to own it.
  ZQV_Item own(ZQV_ItemJewel, 1);
  auto* person = new ZQV_Person;
  person->m_item = &own;
  d.m_persons.Add(person);
  auto* second = new ZQV_Person;
  second->m_item = &own;  // the same stray item twice: deleted once
  d.m_persons.Add(second);
  ASSERT_EQ(d.SaveBase(), 1);
  EXPECT_EQ(LoadGame(ReadBytes("data/base.dat")), 0);
  ASSERT_EQ(BoxTexts().size(), 1u);
  // The refusal comes from the archive as a bad index, with the file's path, and not as the
  // general text for damaged data.
  EXPECT_EQ(BoxTexts()[0], CArchiveException(CArchiveException::badIndex, "data\\base.dat").GetErrorMessage().GetString());
}

TEST_F(SaveDamageTest, FloorFileMarkersVersionAndIdentity) {
  const Bytes valid = ValidFloorFile();
  // The identity follows the version, in bytes 17 to 20. A floor of another game is no damage:
  // LoadFloor gives nothing back and shows no box. Version 3, which the game file uses, is refused
  // for a floor.
  const ByteCase cases[] = {
      {"wrong start marker", [](Bytes& b) { b[1] = 'b'; }, kDamaged},
      {"floor version 2", [](Bytes& b) { PutInt(b, 13, 2); }, kDamaged},
      {"floor version 3", [](Bytes& b) { PutInt(b, 13, 3); }, kDamaged},
      {"wrong end marker", [](Bytes& b) { b[b.size() - 3] = 'X'; }, kDamaged},
      {"foreign identity", [](Bytes& b) { PutInt(b, 17, 556); }, nullptr},
  };
  for (const auto& c : cases) {
    Bytes bytes = valid;
    c.damage(bytes);
    EXPECT_FALSE(LoadFloorFile(bytes)) << c.message;
    // A null box has to become an empty list, since a std::string must not be built from a null
    // pointer.
    EXPECT_EQ(BoxTexts(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.message;
  }
  EXPECT_TRUE(LoadFloorFile(valid));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SaveDamageTest, EveryTruncationOfTheFloorFileFailsWithTheArchiveMessage) {
  const Bytes valid = ValidFloorFile();
  const std::string text = EndOfFileText("data\\0\\1.dat");
  // Includes cuts inside the identity, at 17 to 20 bytes: an incomplete number counts as end of
  // file and not as a foreign floor, which would be silent. LoadFloorFile also checks after every
  // cut that the map memory was cleared.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    const Bytes cut(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_FALSE(LoadFloorFile(cut)) << "cut at " << n;
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{text}) << "cut at " << n;
  }
}

struct FloorCase {
  const char* message;
  std::function<void(TRV_FieldFloor&)> damage;
};

TEST_F(SaveDamageTest, FloorValuesOutsideTheirTablesAreDamage) {
  // Reaches the populated cell of MakeFloor; the cast holds because none of the cases using it
  // replaces that cell's lay.
  auto at = [](TRV_FieldFloor& f) { return static_cast<TRV_DLay*>(f.m_cells[4].m_lay); };
  // The first two cases use cell 2, which holds nothing but its lay, and delete the old lay before
  // replacing the pointer that owned it.
  const FloorCase cases[] = {
      {"a cell without a cell object", [](TRV_FieldFloor& f) { delete f.m_cells[2].m_lay, f.m_cells[2].m_lay = nullptr; }},
      {"a cell with a plain lay", [](TRV_FieldFloor& f) { delete f.m_cells[2].m_lay, f.m_cells[2].m_lay = new TRV_Lay; }},
      {"tint 8", [&](TRV_FieldFloor& f) { at(f)->m_kindWord = 0x08000000; }},
      {"cell kind 12", [&](TRV_FieldFloor& f) { at(f)->m_kindWord = 12; }},
      {"monster kind 28", [&](TRV_FieldFloor& f) { at(f)->m_enemy->m_monsterKind = MonsterKindCount; }},
      {"negative monster kind", [&](TRV_FieldFloor& f) { at(f)->m_enemy->m_monsterKind = -1; }},
      {"buried item of kind 5", [&](TRV_FieldFloor& f) { at(f)->m_items.GetItem(0)->m_kind = ZQV_ItemDigger; }},
      {"buried jewel past the table", [&](TRV_FieldFloor& f) { at(f)->m_items.GetItem(0)->m_index = JewelCount; }},
      {"buried supply past the table",
       [&](TRV_FieldFloor& f) { at(f)->m_items.Add(new ZQV_Item(ZQV_ItemSupply, SupplyKindCount)); }},
      {"lying hint of kind -1", [&](TRV_FieldFloor& f) { at(f)->m_hint->m_hintKind = -1; }},
      {"an enemy's hint of kind 10",
       [&](TRV_FieldFloor& f) {
         // A second hint besides the one lying in the cell, so the load must check the hints of
         // enemies as well.
         auto* hint = new ZQV_Hint;
         hint->m_hintKind = 10;
         at(f)->m_enemy->m_carriedHint = hint;
       }},
  };
  for (const auto& c : cases) {
    ZQV_Data d;
    d.m_gameId = 555;
    // A new floor for each case, so one case's damage does not reach the next.
    auto floor = MakeFloor();
    c.damage(*floor);
    auto map = MakeMap(3, 2);
    ASSERT_EQ(d.SaveFloor(floor.get(), map.get(), 0), 1) << c.message;
    EXPECT_FALSE(LoadFloorFile(ReadBytes("data/0/1.dat"))) << c.message;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDamaged}) << c.message;
  }
}

// Describes the map memory saved beside a valid 3 x 2 floor and whether that floor should still
// load.
struct MapCase {
  const char* message;
  int width, height;  // 0: no map memory saved
  bool plainLay;
  bool loads;
};

TEST_F(SaveDamageTest, MapMemoryOfTheWrongSizeOrNoneIsMadeAfresh) {
  const MapCase cases[] = {
      {"matching map memory", 3, 2, false, true},
      {"no map memory", 0, 0, false, true},
      {"map memory of another width", 4, 2, false, true},
      {"map memory of another height", 3, 5, false, true},
      {"map memory cell with a plain lay", 3, 2, true, false},
  };
  for (const auto& c : cases) {
    ZQV_Data d;
    d.m_gameId = 555;
    auto floor = MakeFloor();
    // Without a map, SaveFloor is given null and must still report success.
    std::unique_ptr<TRV_RecordField> map = c.width ? MakeMap(c.width, c.height) : nullptr;
    if (c.plainLay) {
      delete map->m_cells[0].m_lay;
      // A wrong size is repaired, but a cell of the wrong class in a map of the right size counts
      // as damage to the whole file.
      map->m_cells[0].m_lay = new TRV_Lay;
    }
    ASSERT_EQ(d.SaveFloor(floor.get(), map.get(), 0), 1) << c.message;
    // Both start at the values that would fail the checks, so they pass only if LoadFloorFile
    // really filled them in.
    bool mapWasNull = true;
    int width = 0;
    EXPECT_EQ(LoadFloorFile(ReadBytes("data/0/1.dat"), &mapWasNull, &width), c.loads) << c.message;
    if (c.loads) {
      EXPECT_FALSE(mapWasNull) << c.message;
      // Saved widths of 4 or none must also come back as 3, taken from the floor.
      EXPECT_EQ(width, 3) << c.message << ": the map memory has the floor's size";
      EXPECT_TRUE(BoxTexts().empty()) << c.message;
    } else {
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDamaged}) << c.message;
    }
  }
}

TEST_F(SaveDamageTest, RefusedOrMissingCurrentFloorFailsTheGameLoad) {
  ZQV_Data d;
  MakeGame(d);
  auto floor = MakeFloor();
  auto map = MakeMap(3, 2);
  // Replaces the town set by MakeGame, so SaveBase has a current floor to write as well; index 1
  // goes to data/0/2.dat.
  d.m_currentFloor = 1;
  // Only lent to d: the two unique_ptrs keep ownership, and ZQV_Data does not delete them.
  d.m_floor = floor.get();
  d.m_mapMemory = map.get();
  ASSERT_EQ(d.SaveBase(), 1);

  ZQV_Data loaded;
  // Game and floor load together before anything is touched, so the failures below come from the
  // changes made to the files.
  ASSERT_EQ(loaded.LoadBase(), 1);
  delete loaded.m_floor;
  delete loaded.m_mapMemory;

  Bytes floorFile = ReadBytes("data/0/2.dat");
  // Changes the identity from 555 to 1. Loaded on its own such a floor is refused silently, but as
  // the game's current floor it is reported as damaged.
  PutInt(floorFile, 17, 1);  // another game's floor
  WriteBytes("data/0/2.dat", floorFile);
  ZQV_Data refused;
  // Begins with a reason other than the expected one, and each later step expects another reason
  // than the one before, so a load that left it unset would be noticed.
  ZQV_LoadFailure why = LoadNoGame;
  EXPECT_EQ(refused.LoadBase(&why), 0);
  EXPECT_EQ(why, LoadDamagedFloor);
  EXPECT_EQ(refused.m_currentFloor, 1) << "the game file is read whole";
  EXPECT_EQ(refused.m_floor, nullptr);
  EXPECT_EQ(refused.m_mapMemory, nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDamaged}) << "the game's own floor is not its own: damaged";
  m_boxes.Clear();

  std::filesystem::remove("data/0/2.dat");
  ZQV_Data missing;
  EXPECT_EQ(missing.LoadBase(&why), 0);
  EXPECT_EQ(why, LoadMissingFloor);
  EXPECT_EQ(missing.m_currentFloor, 1);
  EXPECT_EQ(missing.m_floor, nullptr);
  EXPECT_TRUE(BoxTexts().empty()) << "the caller tells of the missing floor";

  // The path exists but cannot be read as a file, which must count as damaged and not as missing.
  std::filesystem::create_directory("data/0/2.dat");
  ZQV_Data unopenable;
  EXPECT_EQ(unopenable.LoadBase(&why), 0);
  EXPECT_EQ(why, LoadDamagedFloor);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDamaged}) << "a folder where the floor file should be";
  m_boxes.Clear();

  // Removes the game file along with the floors, so the load ends before any floor is looked for.
  std::filesystem::remove_all("data");
  ZQV_Data none;
  EXPECT_EQ(none.LoadBase(&why), 0);
  EXPECT_EQ(why, LoadNoGame);
  EXPECT_TRUE(BoxTexts().empty()) << "a first start is silent";
}

}  // namespace
