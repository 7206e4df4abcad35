// Saving and loading back a fully populated game and floor, and reading game files of versions 1 and 2.
#include <gtest/gtest.h>

#include <memory>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/SaveTestSupport.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CFile.h"

namespace {

// Fills a game, or a floor with its map memory, with known values, stores it through ZQV_Data in
// the test's own folder, loads it back and compares field by field. MakeItem, MakeHint and
// Populate derive their values from base numbers, so a field read from the wrong place shows up as
// a wrong number. The game tests repeat Populate's literals, so a changed value there must be
// changed in the checks too. One test reads raw bytes to pin the order inside a block, and the
// last writes files of versions 1 and 2 by hand and checks the defaults that loading fills in.
ZQV_Item* MakeItem(int kind, int index, int base) {
  auto* item = new ZQV_Item(kind, index, MakeGrade(base % 5, base % 6), base + 1);
  item->m_flags = base + 2;
  item->m_count = base + 3;
  return item;
}

// Consecutive offsets from base keep neighbouring fields apart: base 27 gives hint kind 7, place
// (28, 29), floor 30, value 31, number 32 and grade 33. The two remainders keep the kind within 0
// to 9 and the item index below AntiqueCount. No small map is attached; Populate adds one to its
// second hint.
ZQV_Hint* MakeHint(int base) {
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = base % 10;
  hint->m_itemKind = ZQV_ItemAntique;
  hint->m_itemIndex = base % AntiqueCount;
  hint->m_x = base + 1;
  hint->m_y = base + 2;
  hint->m_floor = base + 3;
  hint->m_value = base + 4;
  hint->m_number = base + 5;
  hint->m_grade = base + 6;
  return hint;
}

// Every field of the game file a value of its own.
void Populate(ZQV_Data& d) {
  // The pre-increment gives m_gameId 101, m_hitPoints 102 and so on to m_guidance 124. Fields with
  // a restricted meaning, such as floors and list choices, are left out of this list and set
  // separately below.
  int v = 100;
  for (int* field : {&d.m_gameId, &d.m_hitPoints, &d.m_lanternFuel, &d.m_spareFuel, &d.m_arrows, &d.m_bombs,
                     &d.m_pickaxeUses, &d.m_diggerFuel, &d.m_acid, &d.m_food, &d.m_herbs, &d.m_reservedA,
                     &d.m_reservedB, &d.m_fame, &d.m_killReward, &d.m_mealPressesLeft, &d.m_reliefPressesLeft,
                     &d.m_purpleMushrooms, &d.m_blueMushrooms, &d.m_birdLime, &d.m_airGuardTurns, &d.m_reservedC,
                     &d.m_reservedD, &d.m_guidance}) {
    *field = ++v;
  }
  // In town a game loads from base.dat alone, with no floor file beside it. Populate builds no
  // floor, so any other current floor would need one.
  d.m_currentFloor = TownFloor;
  d.m_deepestFloor = 7;
  d.m_displayMode = 2;
  d.m_position.m_gridPos.Set(3, 4, HeadingWest);
  d.m_position.m_placeTag = 9;
  d.m_position.m_floor = 8;
  d.m_returnFloors.Add(2);
  d.m_returnFloors.Add(5);
  d.m_hints.Add(MakeHint(11));
  ZQV_Hint* mapped = MakeHint(27);
  auto* small = new TRV_RecordField;
  small->SetSize(3, 2, -4);
  // A new field has no cell objects until they are filled in, so this must come before the cast
  // below. Cells are stored row by row: index 4 in a field 3 wide is x 1, y 1.
  small->FillEmptyLays();
  static_cast<TRV_DLay*>(small->m_cells[4].m_lay)->m_kindWord = 0x05000006;
  mapped->SetSmallMap(small);
  d.m_hints.Add(mapped);
  d.m_pendingJewels.Add(MakeItem(ZQV_ItemJewel, 1, 200));
  d.m_pendingAntiques.Add(MakeItem(ZQV_ItemAntique, 2, 210));
  d.m_refiningJewels.Add(MakeItem(ZQV_ItemJewel, 3, 220));
  d.m_refiningAntiques.Add(MakeItem(ZQV_ItemAntique, 4, 230));
  d.m_ownedJewels.Add(MakeItem(ZQV_ItemJewel, 5, 240));
  d.m_ownedJewels.Add(MakeItem(ZQV_ItemJewel, 6, 250));
  d.m_ownedAntiques.Add(MakeItem(ZQV_ItemAntique, 7, 260));
  d.m_weapons.Add(MakeItem(ZQV_ItemWeapon, 0, 270));
  d.m_weapons.Add(MakeItem(ZQV_ItemWeapon, 8, 280));
  d.m_bows.Add(MakeItem(ZQV_ItemBow, 0, 290));
  d.m_bows.Add(MakeItem(ZQV_ItemBow, 9, 300));
  d.m_weaponChoice = 1;
  d.m_bowChoice = 1;
  auto* person = new ZQV_Person;
  person->m_values[0] = 31, person->m_values[1] = 32, person->m_values[2] = 33, person->m_values[3] = 34;
  // The person holds a pointer into m_weapons, not an item of its own, so the weapons have to be
  // added first. After loading, the pointer must lead to the loaded game's own second weapon.
  person->m_item = d.m_weapons.GetItem(1);
  d.m_persons.Add(person);
  // Each of the five values needs more than 32 bits: 0x123456789A has 0x12 above its low four
  // bytes. Saving or loading only 32 bits would lose that part. The top and bottom bytes also
  // differ from value to value, so two swapped fields are noticed.
  d.m_money = 0x123456789ALL;
  d.m_turn = 0x223456789BLL;
  d.m_wallBumps = 0x323456789CLL;
  d.m_lastMealTurn = 0x423456789DLL;
  d.m_urgeTurn = 0x523456789ELL;
  ZQV_FloorCreator& m = d.m_lastMaze;
  // Distinct values, each in the range loading keeps a last maze in.
  m.m_digger = 6, m.m_width = 11, m.m_height = 12, m.m_reserved = 13, m.m_variety = 1, m.m_enemyClass = 3;
  m.m_enemyDensity = 2, m.m_startX = 7, m.m_startY = 8, m.m_goalX = 9, m.m_goalY = 10, m.m_floorNumber = 21;
  m.m_returnPoint = 0, m.m_extra = 23;
  // Each array starts at its own hundred, so an entry that lands in the wrong array or is shifted
  // by one shows where it came from; 403, for instance, is the last reserved int.
  for (int i = 0; i < 4; ++i) d.m_reservedInts[i] = 400 + i;
  for (int i = 0; i < SupplyCountEntries; ++i) d.m_supplyCounts[i] = 500 + i;
  for (int i = 0; i < KnownEntries; ++i) d.m_itemKnown[i] = 600 + i;
  for (int i = 0; i < NoteEntries; ++i) d.m_notesShown[i] = 700 + i;
  d.m_armour.m_kind = ZQV_ItemArmour;
  d.m_armour.m_index = 2;
  d.m_armour.m_burialDepth = 801, d.m_armour.m_grade = 802, d.m_armour.m_flags = 803, d.m_armour.m_count = 804;
}

// A size mismatch leaves this helper at once, before the loop could index past the shorter list,
// but the calling test goes on. Field mismatches are only recorded, so one run reports all of them
// with the list's name and the position.
void ExpectSameItems(const ZQV_ItemArray& a, const ZQV_ItemArray& b, const char* what) {
  ASSERT_EQ(a.GetSize(), b.GetSize()) << what;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    const ZQV_Item& x = *a.GetItem(i);
    const ZQV_Item& y = *b.GetItem(i);
    EXPECT_EQ(x.m_burialDepth, y.m_burialDepth) << what << " " << i;
    EXPECT_EQ(x.m_kind, y.m_kind) << what << " " << i;
    EXPECT_EQ(x.m_index, y.m_index) << what << " " << i;
    EXPECT_EQ(x.m_grade, y.m_grade) << what << " " << i;
    EXPECT_EQ(x.m_flags, y.m_flags) << what << " " << i;
    EXPECT_EQ(x.m_count, y.m_count) << what << " " << i;
  }
}

// For the small map only its presence is compared. Its contents are checked by the test that
// stores one.
void ExpectSameHint(const ZQV_Hint& a, const ZQV_Hint& b) {
  EXPECT_EQ(a.m_hintKind, b.m_hintKind);
  EXPECT_EQ(a.m_itemKind, b.m_itemKind);
  EXPECT_EQ(a.m_itemIndex, b.m_itemIndex);
  EXPECT_EQ(a.m_x, b.m_x);
  EXPECT_EQ(a.m_y, b.m_y);
  EXPECT_EQ(a.m_floor, b.m_floor);
  EXPECT_EQ(a.m_value, b.m_value);
  EXPECT_EQ(a.m_number, b.m_number);
  EXPECT_EQ(a.m_grade, b.m_grade);
  EXPECT_EQ(a.m_smallMap == nullptr, b.m_smallMap == nullptr);
}

class SaveRoundTripTest : public SaveFolderTest {
 protected:
  // The base class must run first, since it moves into the fresh temporary folder. Made earlier,
  // the data folder would end up in the directory the tests were started from.
  void SetUp() override {
    SaveFolderTest::SetUp();
    MakeDataFolder();
  }
};

// Loading goes into a second, untouched ZQV_Data, so a field that is not restored keeps its
// initial value and fails against Populate's number instead of matching by accident.
TEST_F(SaveRoundTripTest, EveryGameFieldComesBack) {
  ZQV_Data saved;
  Populate(saved);
  ASSERT_EQ(saved.SaveBase(), 1);
  ZQV_Data loaded;
  ASSERT_EQ(loaded.LoadBase(), 1) << ::testing::PrintToString(BoxTexts());

  const ZQV_Data& a = saved;
  const ZQV_Data& b = loaded;
  // Pointers to members let one loop compare the 29 plain ints: the 24 numbered in Populate's loop
  // and the five set separately, namely both floors, both choices and the display mode. A new int
  // field has to be added here as well as in Populate.
  for (auto field : {&ZQV_Data::m_gameId, &ZQV_Data::m_hitPoints, &ZQV_Data::m_currentFloor,
                     &ZQV_Data::m_lanternFuel, &ZQV_Data::m_spareFuel, &ZQV_Data::m_arrows, &ZQV_Data::m_bombs,
                     &ZQV_Data::m_pickaxeUses, &ZQV_Data::m_diggerFuel, &ZQV_Data::m_acid, &ZQV_Data::m_food,
                     &ZQV_Data::m_herbs, &ZQV_Data::m_reservedA, &ZQV_Data::m_reservedB, &ZQV_Data::m_fame,
                     &ZQV_Data::m_killReward, &ZQV_Data::m_weaponChoice, &ZQV_Data::m_bowChoice,
                     &ZQV_Data::m_deepestFloor, &ZQV_Data::m_mealPressesLeft, &ZQV_Data::m_reliefPressesLeft,
                     &ZQV_Data::m_purpleMushrooms, &ZQV_Data::m_blueMushrooms, &ZQV_Data::m_birdLime,
                     &ZQV_Data::m_airGuardTurns, &ZQV_Data::m_reservedC, &ZQV_Data::m_displayMode,
                     &ZQV_Data::m_reservedD, &ZQV_Data::m_guidance}) {
    EXPECT_EQ(a.*field, b.*field);
  }
  // These are 64-bit members, so they need a loop of their own: a braced list of member pointers
  // must have a single type.
  for (auto field : {&ZQV_Data::m_money, &ZQV_Data::m_turn, &ZQV_Data::m_wallBumps, &ZQV_Data::m_lastMealTurn,
                     &ZQV_Data::m_urgeTurn}) {
    EXPECT_EQ(a.*field, b.*field);
  }
  EXPECT_EQ(b.m_position.m_gridPos.m_x, 3);
  EXPECT_EQ(b.m_position.m_gridPos.m_y, 4);
  EXPECT_EQ(b.m_position.m_gridPos.m_heading, HeadingWest);
  EXPECT_EQ(b.m_position.m_placeTag, 9);
  EXPECT_EQ(b.m_position.m_floor, 8);
  ASSERT_EQ(b.m_returnFloors.GetSize(), 2);
  EXPECT_EQ(b.m_returnFloors.GetAt(0), 2);
  EXPECT_EQ(b.m_returnFloors.GetAt(1), 5);
  ASSERT_EQ(b.m_hints.GetSize(), 2);
  ExpectSameHint(*a.m_hints.GetHint(0), *b.m_hints.GetHint(0));
  ExpectSameHint(*a.m_hints.GetHint(1), *b.m_hints.GetHint(1));
  // Only the second hint was given a map, so the two hints cover both the absent and the present
  // case. The kind word of cell 4 shows that the map's cells came back, not just its size.
  const TRV_FieldFloor* small = b.m_hints.GetHint(1)->m_smallMap;
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->m_width, 3);
  EXPECT_EQ(static_cast<const TRV_DLay*>(small->m_cells[4].m_lay)->m_kindWord, 0x05000006u);
  ExpectSameItems(a.m_pendingJewels, b.m_pendingJewels, "pending jewels");
  ExpectSameItems(a.m_pendingAntiques, b.m_pendingAntiques, "pending antiques");
  ExpectSameItems(a.m_refiningJewels, b.m_refiningJewels, "refining jewels");
  ExpectSameItems(a.m_refiningAntiques, b.m_refiningAntiques, "refining antiques");
  ExpectSameItems(a.m_ownedJewels, b.m_ownedJewels, "owned jewels");
  ExpectSameItems(a.m_ownedAntiques, b.m_ownedAntiques, "owned antiques");
  ExpectSameItems(a.m_weapons, b.m_weapons, "weapons");
  ExpectSameItems(a.m_bows, b.m_bows, "bows");
  ASSERT_EQ(b.m_persons.GetSize(), 1);
  EXPECT_EQ(b.m_persons.GetPerson(0)->m_values[3], 34);
  // This compares addresses, not contents. An equal copy of the weapon would fail, because the
  // person must share the object held in the loaded list.
  EXPECT_EQ(b.m_persons.GetPerson(0)->m_item, b.m_weapons.GetItem(1)) << "the person refers to the loaded weapon";

  for (auto field : {&ZQV_FloorCreator::m_digger, &ZQV_FloorCreator::m_width, &ZQV_FloorCreator::m_height,
                     &ZQV_FloorCreator::m_reserved, &ZQV_FloorCreator::m_variety, &ZQV_FloorCreator::m_enemyClass,
                     &ZQV_FloorCreator::m_enemyDensity, &ZQV_FloorCreator::m_startX, &ZQV_FloorCreator::m_startY,
                     &ZQV_FloorCreator::m_goalX, &ZQV_FloorCreator::m_goalY, &ZQV_FloorCreator::m_floorNumber,
                     &ZQV_FloorCreator::m_returnPoint, &ZQV_FloorCreator::m_extra}) {
    EXPECT_EQ(a.m_lastMaze.*field, b.m_lastMaze.*field);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.m_reservedInts[i], 400 + i) << "reserved int " << i;
  for (int i = 0; i < SupplyCountEntries; ++i) EXPECT_EQ(b.m_supplyCounts[i], 500 + i) << "supply count " << i;
  for (int i = 0; i < KnownEntries; ++i) EXPECT_EQ(b.m_itemKnown[i], 600 + i) << "known flag " << i;
  for (int i = 0; i < NoteEntries; ++i) EXPECT_EQ(b.m_notesShown[i], 700 + i) << "note " << i;
  EXPECT_EQ(b.m_armour.m_kind, ZQV_ItemArmour);
  EXPECT_EQ(b.m_armour.m_index, 2);
  EXPECT_EQ(b.m_armour.m_burialDepth, 801);
  EXPECT_EQ(b.m_armour.m_grade, 802);
  EXPECT_EQ(b.m_armour.m_flags, 803);
  EXPECT_EQ(b.m_armour.m_count, 804);
  EXPECT_TRUE(BoxTexts().empty());
}

// The 47-int block is moles, the four reserved ints, then grenades onward: its first
// five ints in the file tell the order apart.
TEST_F(SaveRoundTripTest, BlockOf47IntsStartsWithMolesThenReservedInts) {
  ZQV_Data saved;
  Populate(saved);
  ASSERT_EQ(saved.SaveBase(), 1);
  // The marker takes 11 bytes because "End of ZQV" has ten characters after a one-byte length, and
  // the armour takes 24 because it is six ints. Counting from the end avoids the lists in front,
  // whose length varies. Anything newly saved after the block changes this sum.
  const Bytes bytes = ReadBytes("data/base.dat");
  // From the end: marker 11 bytes, armour 24, then the 47 ints of 4 bytes.
  const std::size_t block = bytes.size() - 11 - 24 - 47 * 4;
  // Puts together a little-endian int: 500 is stored as F4 01 00 00, which gives 244 + 1 * 256.
  auto intAt = [&](std::size_t at) {
    return static_cast<int>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  EXPECT_EQ(intAt(block), 500) << "moles";
  EXPECT_EQ(intAt(block + 4), 400) << "first reserved int";
  EXPECT_EQ(intAt(block + 16), 403) << "last reserved int";
  EXPECT_EQ(intAt(block + 20), 501) << "grenades";
}

TEST_F(SaveRoundTripTest, FloorWithItsContentsAndMapMemoryComesBack) {
  ZQV_Data data;
  data.m_gameId = 1234;
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(4, 3, -2);
  // Every one of the 4 x 3 floor cells gets a cell object, unlike the map memory below. With four
  // cells to a row, index 5 is (1, 1), 6 is (2, 1) and 7 is (3, 1), the coordinates used in the
  // checks and in the enemy's position.
  for (int i = 0; i < 12; ++i) floor->m_cells[i].m_lay = new TRV_DLay;
  floor->m_cells[5].m_north = new TRV_Wall;
  floor->m_cells[6].m_west = new TRV_Door;
  auto* cell = static_cast<TRV_DLay*>(floor->m_cells[7].m_lay);
  cell->m_mark = 3, cell->m_number = 0x30000009, cell->m_kindWord = 0x0700000B;
  cell->m_buriedSpot = 1, cell->m_digDepth = 6, cell->m_looseBonus = 3, cell->m_bombFuse = 4;
  cell->m_droppingsStamp = 0x1111111111LL, cell->m_buriedStamp = 0x2222222222LL;
  cell->SetHint(MakeHint(40));
  auto* enemy = new ZQV_Enemy;
  enemy->m_position.Set(3, 1, HeadingEast);
  enemy->m_monsterKind = 27, enemy->m_damage = 5, enemy->m_tick = 6, enemy->m_budget = 7, enemy->m_flags = 5;
  enemy->m_ambushGoal.Set(2, 0, HeadingNorth);
  cell->SetEnemy(enemy);
  cell->m_items.Add(MakeItem(ZQV_ItemSupply, 18, 50));
  cell->m_items.Add(MakeItem(ZQV_ItemUnique, 77, 60));
  auto map = std::make_unique<TRV_RecordField>();
  map->SetSize(4, 3, -2);
  map->m_cells[1].m_lay = new TRV_DLay;  // every other cell saved without a cell object
  static_cast<TRV_DLay*>(map->m_cells[1].m_lay)->m_digDepth = 2;
  map->m_cells[2].m_west = new TRV_Wall;

  ASSERT_EQ(data.SaveFloor(floor.get(), map.get(), 3), 1);
  TRV_RecordField* loadedMap = nullptr;
  // LoadFloor returns the floor and hands the map memory out through its second argument, and the
  // caller owns both. They go into unique_ptrs before the first ASSERT, so an early return still
  // frees them. The 3 must match the one given to SaveFloor; the floor number -2 is stored
  // separately and comes back unchanged.
  std::unique_ptr<TRV_FieldFloor> loaded(data.LoadFloor(3, &loadedMap));
  std::unique_ptr<TRV_RecordField> ownedMap(loadedMap);
  ASSERT_NE(loaded, nullptr) << ::testing::PrintToString(BoxTexts());
  ASSERT_NE(loadedMap, nullptr);

  EXPECT_EQ(loaded->m_width, 4);
  EXPECT_EQ(loaded->m_height, 3);
  EXPECT_EQ(loaded->m_floorNumber, -2);
  EXPECT_EQ(loaded->GetThresholdKind(1, 1, HeadingNorth), ThresholdWall);
  EXPECT_EQ(loaded->GetThresholdKind(2, 1, HeadingWest), ThresholdDoor);
  // The dynamic cast also checks the class: it yields null if the cell came back missing or as
  // something other than TRV_DLay.
  const auto* back = dynamic_cast<const TRV_DLay*>(loaded->m_cells[7].m_lay);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_mark, 3);
  EXPECT_EQ(back->m_number, 0x30000009);
  EXPECT_EQ(back->m_kindWord, 0x0700000Bu);
  EXPECT_EQ(back->m_buriedSpot, 1);
  EXPECT_EQ(back->m_digDepth, 6u);
  EXPECT_EQ(back->m_looseBonus, 3u);
  EXPECT_EQ(back->m_bombFuse, 4);
  EXPECT_EQ(back->m_droppingsStamp, 0x1111111111LL);
  EXPECT_EQ(back->m_buriedStamp, 0x2222222222LL);
  ASSERT_NE(back->m_hint, nullptr);
  ExpectSameHint(*cell->m_hint, *back->m_hint);
  ASSERT_NE(back->m_enemy, nullptr);
  EXPECT_EQ(back->m_enemy->m_monsterKind, 27);
  EXPECT_EQ(back->m_enemy->m_position.m_x, 3);
  EXPECT_EQ(back->m_enemy->m_position.m_heading, HeadingEast);
  EXPECT_EQ(back->m_enemy->m_flags, 5);
  EXPECT_EQ(back->m_enemy->m_ambushGoal.m_heading, HeadingNorth);
  EXPECT_EQ(back->m_enemy->m_ambushGoal.m_x, 2);
  ExpectSameItems(cell->m_items, back->m_items, "buried items");
  EXPECT_EQ(back->m_screenRect[0], -1) << "the screen rectangle is not saved";

  EXPECT_EQ(loadedMap->m_width, 4);
  // Only cell 1 was saved with an object, yet loading must give all twelve one. Its dig depth of 2
  // and the zeros elsewhere show that the gaps were filled without shifting the saved cell.
  for (int i = 0; i < 12; ++i) {
    const auto* memory = dynamic_cast<const TRV_DLay*>(loadedMap->m_cells[i].m_lay);
    ASSERT_NE(memory, nullptr) << "map cell " << i << " gets a cell object";
    EXPECT_EQ(memory->m_digDepth, i == 1 ? 2u : 0u) << "map cell " << i;
  }
  EXPECT_EQ(loadedMap->GetThresholdKind(2, 0, HeadingWest), ThresholdWall);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SaveRoundTripTest, GameOnAFloorSavesAndLoadsItsCurrentFloor) {
  ZQV_Data saved;
  TRV_FieldFloor* floor = saved.NewGame();
  std::unique_ptr<TRV_FieldFloor> ownFloor(floor);
  std::unique_ptr<TRV_RecordField> ownMap(saved.m_mapMemory);
  saved.m_deepestFloor = 4;
  saved.m_currentFloor = 4;
  ASSERT_EQ(saved.SaveBase(), 1);
  // Current floor 4 is stored in a file numbered one higher, 5.dat. SaveBase writes it along with
  // the game file, without a separate SaveFloor call.
  EXPECT_TRUE(Exists("data/0/5.dat"));

  ZQV_Data loaded;
  ASSERT_EQ(loaded.LoadBase(), 1);
  // LoadBase leaves the floor and the map memory in the game as plain pointers, and the test takes
  // over both. The original floor stays alive in ownFloor for the size comparison below.
  std::unique_ptr<TRV_FieldFloor> loadedFloor(loaded.m_floor);
  std::unique_ptr<TRV_RecordField> loadedMap(loaded.m_mapMemory);
  ASSERT_NE(loaded.m_floor, nullptr);
  ASSERT_NE(loaded.m_mapMemory, nullptr);
  EXPECT_EQ(loaded.m_floor->m_width, floor->m_width);
  EXPECT_EQ(loaded.m_mapMemory->m_height, floor->m_height);
}

// Game files of the earlier versions, written the way those versions laid them out: no
// last maze in version 1, no 47-int block and no armour in versions 1 and 2.
void WriteOldGameFile(int version) {
  // An archive stores no field names, so the count, width and order of every value written here
  // must be exactly what loading expects. One int too many or too few would shift everything after
  // it.
  ZQV_Data d;
  d.m_gameId = 77;
  d.m_hitPoints = 20;
  d.m_currentFloor = TownFloor;
  d.m_deepestFloor = 6;
  d.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
  d.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
  d.m_money = 99;
  CFile file("data\\base.dat", CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store);
  ar << CString("Begin of ZQV") << version;
  ar << d.m_gameId << d.m_hitPoints << d.m_currentFloor;
  // Zeros stand in for fields this test does not check. Up to the position the file holds 3 + 15 +
  // 1 + 5 = 24 ints after the version.
  for (int i = 0; i < 15; ++i) ar << 0;
  ar << d.m_deepestFloor;
  for (int i = 0; i < 5; ++i) ar << 0;
  d.m_position.Serialize(ar);
  d.m_returnFloors.Serialize(ar);
  d.m_hints.Serialize(ar);
  for (ZQV_ItemArray* items : {&d.m_pendingJewels, &d.m_pendingAntiques, &d.m_refiningJewels,
                               &d.m_refiningAntiques, &d.m_ownedJewels, &d.m_ownedAntiques, &d.m_weapons, &d.m_bows}) {
    items->Serialize(ar);
  }
  d.m_persons.Serialize(ar);
  // The zeros are typed as LONGLONG because a plain 0 would be written as four bytes instead of
  // eight.
  ar << d.m_money << LONGLONG{0} << LONGLONG{0} << LONGLONG{0} << LONGLONG{0};
  if (version == 2) {
    // A version-2 creator: 13 ints, no extra.
    ar << 1 << 9 << 8 << 0 << 1 << 2 << 3 << 1 << 2 << 7 << 6 << 5 << 1;
  }
  ar << CString("End of ZQV");
  // The archive buffers its output, so it has to be closed, and thereby flushed, while the file is
  // still open.
  ar.Close();
  file.Close();
}

// The maze values expected after loading one version. For version 2 they repeat numbers from the
// hand-written creator; for version 1 loading must supply them itself.
struct OldVersionCase {
  int version;
  int width, height, floorNumber, goalX;
  const char* message;
};

TEST_F(SaveRoundTripTest, OlderVersionsLoadWithTheirDefaults) {
  // Version 1 carries no maze, so floor number 6 comes from the saved deepest floor and goal x 4
  // is the last column of a maze 5 wide. In the version 2 creator, 9 and 8 are the second and
  // third ints, goal x 7 the tenth and floor number 5 the twelfth.
  const OldVersionCase cases[] = {
      {1, 5, 5, 6, 4, "version 1: a 5 x 5 last maze numbered like the deepest floor"},
      {2, 9, 8, 5, 7, "version 2: the creator read without its extra int"},
  };
  for (const auto& c : cases) {
    WriteOldGameFile(c.version);
    ZQV_Data data;
    // Set to a non-zero value before loading, so that the 0 expected for version 2 proves that
    // loading cleared it.
    data.m_lastMaze.m_extra = 42;
    ASSERT_EQ(data.LoadBase(), 1) << c.message << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(data.m_gameId, 77) << c.message;
    EXPECT_EQ(data.m_money, 99) << c.message;
    EXPECT_EQ(data.m_lastMaze.m_width, c.width) << c.message;
    EXPECT_EQ(data.m_lastMaze.m_height, c.height) << c.message;
    EXPECT_EQ(data.m_lastMaze.m_floorNumber, c.floorNumber) << c.message;
    EXPECT_EQ(data.m_lastMaze.m_goalX, c.goalX) << c.message;
    EXPECT_EQ(data.m_lastMaze.m_startX, c.version == 1 ? 0 : 1) << c.message;
    if (c.version == 2) {
      EXPECT_EQ(data.m_lastMaze.m_extra, 0) << c.message;
    }
    // Neither old version stores these values, so they must come from loading: one repair kit and
    // one detector charge, but no moles.
    EXPECT_EQ(data.m_supplyCounts[SupplyCountRepairKits], 1) << c.message;
    EXPECT_EQ(data.m_supplyCounts[SupplyCountDetectorCharge], 1) << c.message;
    EXPECT_EQ(data.m_supplyCounts[SupplyCountMoles], 0) << c.message;
    EXPECT_EQ(data.m_displayMode, 3) << c.message;
    EXPECT_EQ(data.m_guidance, 1) << c.message;
    EXPECT_EQ(data.m_itemKnown[KnownRepairKit], 1) << c.message;
    EXPECT_EQ(data.m_itemKnown[KnownBirdLime], 0) << c.message;
    EXPECT_EQ(data.m_armour.m_kind, ZQV_ItemNone) << c.message << ": no armour";
    // The version is held statically, not per game, so each pass checks it after its own load,
    // when it must be that file's version.
    EXPECT_EQ(ZQV_FloorCreator::GetGameFileVersion(), c.version) << c.message;
  }
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
