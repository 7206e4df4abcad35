// The game file of a brand-new game saved in town, against bytes derived by hand from the layout.
#include <gtest/gtest.h>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/SaveTestSupport.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CrtRand.h"

namespace {

// Generator seed 1 draws 41, 18467, ...: the game identity 41, then the digger kind
// 18467 % 3 = 2 (warehouse); start (0, 0) and goal (4, 4) lie inside the 5 x 5 floor and
// differ, so no draw comes before the digger's.
Bytes NewGameInTown() {
  ByteWriter w;
  w.Text("Begin of ZQV").Int(3);
  // identity, hit points, current floor (town), fuel, spare fuel, arrows, bombs, pickaxe,
  // machine fuel, acid, food, herbs, reserved A and B, fame, kill reward, weapon and bow
  // choice, deepest floor, meal and relief presses, purple and blue mushrooms, bird-lime
  w.Ints({41, 30, -1, 600, 3, 0, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  w.Ints({0, 0, 0, 4, 0, -1});  // position: tag, x, y, heading south, floor, no place
  w.Int(0);                     // return floors
  w.Word(0);                    // hints
  for (int i = 0; i < 6; ++i) w.Word(0);  // pending, refining and owned treasures
  w.Word(1).NewClass("ZQV_Item").Ints({0, 3, 0, 0, 0, 0});  // the dagger: class 1, object 2
  w.Word(1).Word(0x8001).Ints({0, 4, 0, 0, 0, 0});          // the sling, by class index 1
  w.Word(0);                                                // persons
  w.Int64(15000).Int64(0).Int64(0).Int64(0).Int64(0);       // money, turn, bumps, meal, urge
  // last maze: digger, width, height, reserved, variety, class, density, start, goal,
  // floor number, return point, extra
  w.Ints({2, 5, 5, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 0});
  w.Int(0).Ints({0, 0, 0, 0});                               // moles, reserved ints
  w.Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});                    // grenades to detector charge
  w.Ints({0, 0, 3, 0});                                      // air guard, C, display mode, D
  w.Ints({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});  // item-known flags
  w.Int(1);                                                  // guidance
  w.Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});                 // notes shown
  w.Ints({0, -1, 0, 0, 0, 0});                               // no armour
  w.Text("End of ZQV");
  return w.Get();
}

std::int32_t IntAt(const Bytes& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes.at(offset + i);
  return static_cast<std::int32_t>(v);
}

class NewGameFileTest : public SaveFolderTest {};

TEST_F(NewGameFileTest, TownSaveOfANewGameHasTheHandDerivedBytes) {
  afx::CrtSrand(1);
  ZQV_Data data;
  TRV_FieldFloor* floor = data.NewGame();
  ASSERT_NE(floor, nullptr);
  ASSERT_EQ(data.SaveBase(), 1);
  EXPECT_TRUE(Exists("data/0/1.dat")) << "the first save writes floor 0 too";

  data.m_currentFloor = TownFloor;
  delete floor;
  delete data.m_mapMemory;
  data.m_floor = nullptr;
  data.m_mapMemory = nullptr;
  ASSERT_EQ(data.SaveBase(), 1);

  const Bytes written = ReadBytes("data/base.dat");
  const Bytes expected = NewGameInTown();
  ASSERT_EQ(expected.size(), 544u);
  EXPECT_EQ(written, expected);
  EXPECT_EQ(IntAt(written, 17), 41) << "the identity follows the marker and the version";
  EXPECT_EQ(IntAt(written, 113), 0) << "the position starts after the 24 ints";
  EXPECT_EQ(IntAt(written, 113 + 12), 4) << "its heading is the fourth int";
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(NewGameFileTest, HandDerivedNewGameLoadsBackInTown) {
  MakeDataFolder();
  WriteBytes("data/base.dat", NewGameInTown());
  ZQV_Data data;
  ASSERT_EQ(data.LoadBase(), 1);
  EXPECT_EQ(data.m_gameId, 41);
  EXPECT_EQ(data.m_currentFloor, TownFloor);
  EXPECT_EQ(data.m_floor, nullptr);
  EXPECT_EQ(data.m_money, 15000);
  ASSERT_EQ(data.m_weapons.GetSize(), 1);
  EXPECT_EQ(data.m_weapons.GetItem(0)->m_kind, ZQV_ItemWeapon);
  ASSERT_EQ(data.m_bows.GetSize(), 1);
  EXPECT_EQ(data.m_bows.GetItem(0)->m_kind, ZQV_ItemBow);
  EXPECT_EQ(data.m_lastMaze.m_digger, 2);
  EXPECT_EQ(data.m_position.m_gridPos.m_heading, HeadingSouth);
  EXPECT_EQ(data.m_armour.m_kind, ZQV_ItemNone);
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
