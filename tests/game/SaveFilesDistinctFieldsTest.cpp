// A game file with a different value in every field, written by hand from the layout: loading
// it must put each value into its own field, and saving must give the same bytes back. A
// swap of two fields that the writer and the reader share survives every round trip but
// fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/SaveTestSupport.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Hint.h"
#include "game/ZQV_Item.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::int64_t>>;

// Depth, kind, index, grade, count, flags: the order of an item in the file.
struct ItemFields {
  std::int32_t depth, kind, index, grade, count, flags;
};

// The file's values, in file order, each named after the field it belongs to.
const Fields kHead = {
    {"gameId", 1001}, {"hitPoints", 1002}, {"currentFloor", -1}, {"lanternFuel", 1004}, {"spareFuel", 1005},
    {"arrows", 1006}, {"bombs", 1007}, {"pickaxeUses", 1008}, {"diggerFuel", 1009}, {"acid", 1010},
    {"food", 1011}, {"herbs", 1012}, {"reservedA", 1013}, {"reservedB", 1014}, {"fame", 1015},
    {"killReward", 1016}, {"weaponChoice", 1}, {"bowChoice", 2}, {"deepestFloor", 7},
    {"mealPressesLeft", 1020}, {"reliefPressesLeft", 1021}, {"purpleMushrooms", 1022}, {"blueMushrooms", 1023},
    {"birdLime", 1024},
    // position: place tag, x, y, heading, floor; then the place index -1 (no place)
    {"placeTag", 1101}, {"x", 1102}, {"y", 1103}, {"heading", 8}, {"positionFloor", 1105},
};
const std::int32_t kReturnFloors[] = {5, 3};
// number (with the done mark), kind, item kind, item index, grade, x, y, floor, value
const std::int32_t kHint[] = {static_cast<std::int32_t>(0x80000111u), 6, 4, 1401, 1402, 1403, 1404, 1405, 1406};
const std::vector<std::pair<std::string, std::vector<ItemFields>>> kArrays = {
    {"pendingJewels", {{1501, 0, 11, 1502, 1503, 1504}}},
    {"pendingAntiques", {{1511, 1, 7, 1512, 1513, 1514}}},
    {"refiningJewels", {{1521, 0, 12, 1522, 1523, 1524}}},
    {"refiningAntiques", {{1531, 1, 8, 1532, 1533, 1534}}},
    {"ownedJewels", {{1541, 0, 13, 1542, 1543, 1544}}},
    {"ownedAntiques", {{1551, 1, 9, 1552, 1553, 1554}}},
    {"weapons", {{1561, 3, 0, 1562, 1563, 1564}, {1571, 3, 4, 1572, 1573, 1574}}},
    {"bows", {{1581, 4, 0, 1582, 1583, 1584}, {1591, 4, 2, 1592, 1593, 1594}, {1601, 4, 9, 1602, 1603, 1604}}},
};
const Fields kWide = {{"money", 12345678901LL}, {"turn", 2000000000123LL}, {"wallBumps", 3000000000456LL},
                      {"lastMealTurn", 4000000000789LL}, {"urgeTurn", 5000000000999LL}};
// digger, width, height, reserved, variety, enemy class, density, start, goal, floor, return point,
// extra; each field read in play holds a value of the range loading keeps it in.
const Fields kLastMaze = {{"maze.digger", 6}, {"maze.width", 11}, {"maze.height", 12},
                          {"maze.reserved", 1704}, {"maze.variety", 1}, {"maze.enemyClass", 3},
                          {"maze.enemyDensity", 2}, {"maze.startX", 7}, {"maze.startY", 8},
                          {"maze.goalX", 9}, {"maze.goalY", 10}, {"maze.floorNumber", 1712},
                          {"maze.returnPoint", 0}, {"maze.extra", 1714}};

// The 47 ints of the last block: moles, the reserved ints, supply counts 1 to 10, air guard,
// reserved C, display mode, reserved D, the item-known flags, guidance, the notes shown.
Fields TailFields() {
  Fields f = {{"supply0", 1201}};
  for (int i = 0; i < 4; ++i) f.push_back({"reservedInt" + std::to_string(i), 1202 + i});
  for (int i = 1; i <= 10; ++i) f.push_back({"supply" + std::to_string(i), 1205 + i});
  f.insert(f.end(), {{"airGuardTurns", 1216}, {"reservedC", 1217}, {"displayMode", 4}, {"reservedD", 1219}});
  for (int i = 0; i < 16; ++i) f.push_back({"known" + std::to_string(i), 1220 + i});
  f.push_back({"guidance", 1236});
  for (int i = 0; i < 11; ++i) f.push_back({"note" + std::to_string(i), 1237 + i});
  return f;
}
const ItemFields kArmour = {1301, 7, 2, 1302, 1303, 1304};

Bytes HandWrittenGameFile() {
  ByteWriter w;
  w.Text("Begin of ZQV").Int(3);
  for (const auto& [name, value] : kHead) w.Int(static_cast<std::int32_t>(value));
  w.Int(-1);  // the place index
  w.Int(2);
  for (std::int32_t floor : kReturnFloors) w.Int(floor);
  // One hint: class ZQV_Hint gets index 1 and the hint object 2; its small map is null.
  w.Word(1).NewClass("ZQV_Hint");
  for (std::int32_t v : kHint) w.Int(v);
  w.Word(0);
  // ZQV_Item is the third entry of the archive's map: class index 3.
  bool first = true;
  for (const auto& [name, items] : kArrays) {
    w.Word(static_cast<std::uint16_t>(items.size()));
    for (const ItemFields& i : items) {
      if (first) w.NewClass("ZQV_Item"); else w.Word(0x8003);
      first = false;
      w.Ints({i.depth, i.kind, i.index, i.grade, i.count, i.flags});
    }
  }
  w.Word(0);  // persons
  for (const auto& [name, value] : kWide) w.Int64(value);
  for (const auto& [name, value] : kLastMaze) w.Int(static_cast<std::int32_t>(value));
  for (const auto& [name, value] : TailFields()) w.Int(static_cast<std::int32_t>(value));
  w.Ints({kArmour.depth, kArmour.kind, kArmour.index, kArmour.grade, kArmour.count, kArmour.flags});
  w.Text("End of ZQV");
  return w.Get();
}

std::string ItemText(const ZQV_Item& i) {
  return std::to_string(i.m_burialDepth) + " " + std::to_string(i.m_kind) + " " + std::to_string(i.m_index) + " " +
         std::to_string(i.m_grade) + " " + std::to_string(i.m_count) + " " + std::to_string(i.m_flags);
}
std::string ItemText(const ItemFields& i) {
  return std::to_string(i.depth) + " " + std::to_string(i.kind) + " " + std::to_string(i.index) + " " +
         std::to_string(i.grade) + " " + std::to_string(i.count) + " " + std::to_string(i.flags);
}

// Every field of the game, by the name used in the tables above, read from the members.
Fields Members(const ZQV_Data& d) {
  Fields f = {
      {"gameId", d.m_gameId}, {"hitPoints", d.m_hitPoints}, {"currentFloor", d.m_currentFloor},
      {"lanternFuel", d.m_lanternFuel}, {"spareFuel", d.m_spareFuel}, {"arrows", d.m_arrows}, {"bombs", d.m_bombs},
      {"pickaxeUses", d.m_pickaxeUses}, {"diggerFuel", d.m_diggerFuel}, {"acid", d.m_acid}, {"food", d.m_food},
      {"herbs", d.m_herbs}, {"reservedA", d.m_reservedA}, {"reservedB", d.m_reservedB}, {"fame", d.m_fame},
      {"killReward", d.m_killReward}, {"weaponChoice", d.m_weaponChoice}, {"bowChoice", d.m_bowChoice},
      {"deepestFloor", d.m_deepestFloor}, {"mealPressesLeft", d.m_mealPressesLeft},
      {"reliefPressesLeft", d.m_reliefPressesLeft}, {"purpleMushrooms", d.m_purpleMushrooms},
      {"blueMushrooms", d.m_blueMushrooms}, {"birdLime", d.m_birdLime},
      {"placeTag", d.m_position.m_placeTag}, {"x", d.m_position.m_gridPos.m_x}, {"y", d.m_position.m_gridPos.m_y},
      {"heading", d.m_position.m_gridPos.m_heading}, {"positionFloor", d.m_position.m_floor},
  };
  f.insert(f.end(), {{"money", d.m_money}, {"turn", d.m_turn}, {"wallBumps", d.m_wallBumps},
                     {"lastMealTurn", d.m_lastMealTurn}, {"urgeTurn", d.m_urgeTurn}});
  const ZQV_FloorCreator& m = d.m_lastMaze;
  f.insert(f.end(), {{"maze.digger", m.m_digger}, {"maze.width", m.m_width}, {"maze.height", m.m_height},
                     {"maze.reserved", m.m_reserved}, {"maze.variety", m.m_variety},
                     {"maze.enemyClass", m.m_enemyClass}, {"maze.enemyDensity", m.m_enemyDensity},
                     {"maze.startX", m.m_startX}, {"maze.startY", m.m_startY}, {"maze.goalX", m.m_goalX},
                     {"maze.goalY", m.m_goalY}, {"maze.floorNumber", m.m_floorNumber},
                     {"maze.returnPoint", m.m_returnPoint}, {"maze.extra", m.m_extra}});
  f.push_back({"supply0", d.m_supplyCounts[SupplyCountMoles]});
  for (int i = 0; i < 4; ++i) f.push_back({"reservedInt" + std::to_string(i), d.m_reservedInts[i]});
  for (int i = 1; i <= 10; ++i) f.push_back({"supply" + std::to_string(i), d.m_supplyCounts[i]});
  f.insert(f.end(), {{"airGuardTurns", d.m_airGuardTurns}, {"reservedC", d.m_reservedC},
                     {"displayMode", d.m_displayMode}, {"reservedD", d.m_reservedD}});
  for (int i = 0; i < KnownEntries; ++i) f.push_back({"known" + std::to_string(i), d.m_itemKnown[i]});
  f.push_back({"guidance", d.m_guidance});
  for (int i = 0; i < NoteEntries; ++i) f.push_back({"note" + std::to_string(i), d.m_notesShown[i]});
  return f;
}

Fields Expected() {
  Fields f = kHead;
  f.insert(f.end(), kWide.begin(), kWide.end());
  f.insert(f.end(), kLastMaze.begin(), kLastMaze.end());
  const Fields tail = TailFields();
  f.insert(f.end(), tail.begin(), tail.end());
  return f;
}

class DistinctFieldsTest : public SaveFolderTest {};

TEST_F(DistinctFieldsTest, EveryValueLandsInItsOwnFieldAndIsWrittenBackInPlace) {
  const Bytes file = HandWrittenGameFile();
  MakeDataFolder();
  WriteBytes("data/base.dat", file);
  ZQV_Data data;
  ASSERT_EQ(data.LoadBase(), 1);
  EXPECT_TRUE(BoxTexts().empty());

  const Fields got = Members(data), want = Expected();
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "field " << want[i].first;
  EXPECT_EQ(data.m_position.m_place, nullptr);

  ASSERT_EQ(data.m_returnFloors.GetSize(), 2);
  EXPECT_EQ(data.m_returnFloors.GetAt(0), 5);
  EXPECT_EQ(data.m_returnFloors.GetAt(1), 3);

  ASSERT_EQ(data.m_hints.GetSize(), 1);
  const ZQV_Hint& h = *data.m_hints.GetHint(0);
  const std::vector<std::int32_t> hint = {h.m_number, h.m_hintKind, h.m_itemKind, h.m_itemIndex, h.m_grade,
                                          h.m_x,      h.m_y,        h.m_floor,    h.m_value};
  EXPECT_EQ(hint, std::vector<std::int32_t>(std::begin(kHint), std::end(kHint)));
  EXPECT_EQ(h.m_smallMap, nullptr);

  const std::vector<const ZQV_ItemArray*> arrays = {&data.m_pendingJewels,   &data.m_pendingAntiques,
                                                    &data.m_refiningJewels,  &data.m_refiningAntiques,
                                                    &data.m_ownedJewels,     &data.m_ownedAntiques,
                                                    &data.m_weapons,         &data.m_bows};
  for (std::size_t a = 0; a < arrays.size(); ++a) {
    const auto& [name, items] = kArrays[a];
    ASSERT_EQ(arrays[a]->GetSize(), static_cast<INT_PTR>(items.size())) << name;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(ItemText(*arrays[a]->GetItem(static_cast<INT_PTR>(i))), ItemText(items[i])) << name << " " << i;
    }
  }
  EXPECT_EQ(ItemText(data.m_armour), ItemText(kArmour)) << "armour";

  ASSERT_EQ(data.SaveBase(), 1);
  EXPECT_EQ(ReadBytes("data/base.dat"), file) << "saved in town, the same bytes come back";
}

}  // namespace
