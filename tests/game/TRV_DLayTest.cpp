// Tests of the cell content TRV_DLay and the map memory TRV_RecordField.
#include <gtest/gtest.h>

#include <memory>

#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_Hint.h"
#include "GameTestSupport.h"

namespace {

// The tint sits in the top byte of m_kindWord and the cell kind in its low part, so each setter
// has to replace its own bits and leave the other's. Tint 6 with CellTreasureBox gives 0x0600000B.
TEST(TRV_DLayTest, KindChangesKeepTheTint) {
  TRV_DLay lay;
  lay.SetTint(6);
  lay.SetCellKind(CellTreasureBox);
  EXPECT_EQ(lay.m_kindWord, 0x0600000Bu);
  lay.SetCellKind(CellPlain);
  EXPECT_EQ(lay.GetTint(), 6);
  EXPECT_EQ(lay.GetCellKind(), CellPlain);
  // Going from 6 to 1 shows that the old tint is cleared first: merely or-ing the bits would leave
  // 7 in the top byte.
  lay.SetTint(1);
  EXPECT_EQ(lay.m_kindWord, 0x01000000u);
  EXPECT_EQ(lay.m_screenRect[0], -1);
  EXPECT_EQ(lay.m_screenRect[3], -1);
}

// The expected bytes are spelled out by hand, so a changed field order or width fails here even if
// saving and loading change together, which a round trip would not notice. They come to 28 + 4 +
// 16 + 2 = 50 bytes.
TEST(TRV_DLayTest, ArchiveFormDerivedByHand) {
  TRV_DLay lay;
  lay.m_mark = 1;
  // m_number and m_kindWord share the low byte 5 but differ in the top one (0x30 and 3), so
  // swapping the two fields would show.
  lay.m_number = 0x30000005;
  lay.m_kindWord = 0x03000005;
  lay.m_buriedSpot = 1;
  lay.m_digDepth = 4;
  lay.m_looseBonus = 3;
  lay.m_bombFuse = 2;
  lay.m_droppingsStamp = 0x0000000100000002LL;
  lay.m_buriedStamp = -1;
  const std::vector<BYTE> expected = {
      1, 0, 0, 0, 5, 0, 0, 0x30, 5, 0, 0, 3, 1, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0,  // seven ints
      0, 0, 0, 0,                                                                            // null hint, null enemy
      2, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,                // two stamps, low half first
      0, 0,                                                                                  // no buried items
  };
  // Comparing whole vectors checks the length as well, so a field that is not listed, such as the
  // screen rectangle, cannot slip into the archive.
  EXPECT_EQ(SerializedBytes(lay), expected);
}

TEST(TRV_DLayTest, RoundTripKeepsEverythingButTheScreenRectangle) {
  TRV_DLay lay;
  lay.m_mark = 3;
  lay.m_number = 17;
  lay.m_kindWord = 0x02000005;
  lay.m_digDepth = 7;
  lay.m_bombFuse = 4;
  lay.m_droppingsStamp = 123456789012LL;
  lay.m_buriedStamp = 5;
  // A value other than the default, so that the -1 read back proves the rectangle was not
  // archived.
  lay.m_screenRect[0] = 10;
  auto* hint = new ZQV_Hint;
  hint->m_hintKind = ZQV_HintDepth;
  hint->m_value = 6;
  // The raw hint pointer is read again after the round trip, so lay must still hold this object
  // then.
  lay.SetHint(hint);
  auto* enemy = new ZQV_Enemy;
  enemy->m_monsterKind = 12;
  enemy->m_position.Set(3, 4, HeadingWest);
  enemy->m_damage = 2;
  enemy->m_ambushGoal.Set(1, 2, HeadingSouth);
  lay.SetEnemy(enemy);
  lay.m_items.Add(new ZQV_Item(ZQV_ItemJewel, 9, MakeGrade(2, 1), 6));
  lay.m_items.Add(new ZQV_Item(ZQV_ItemSupply, SupplyBomb, 0, 2));

  std::unique_ptr<TRV_DLay> back(game_test::RoundTripObject(&lay));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m_mark, 3);
  EXPECT_EQ(back->m_number, 17);
  EXPECT_EQ(back->m_kindWord, 0x02000005u);
  EXPECT_EQ(back->m_digDepth, 7u);
  EXPECT_EQ(back->m_bombFuse, 4);
  EXPECT_EQ(back->m_droppingsStamp, 123456789012LL);
  EXPECT_EQ(back->m_buriedStamp, 5);
  EXPECT_EQ(back->m_screenRect[0], -1);
  // ASSERT instead of EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(back->m_hint, nullptr);
  EXPECT_EQ(back->m_hint->GetText(), hint->GetText());
  ASSERT_NE(back->m_enemy, nullptr);
  EXPECT_EQ(back->m_enemy->m_monsterKind, 12);
  EXPECT_EQ(back->m_enemy->m_position.m_heading, HeadingWest);
  EXPECT_EQ(back->m_enemy->m_position.m_x, 3);
  EXPECT_EQ(back->m_enemy->m_damage, 2);
  EXPECT_EQ(back->m_enemy->m_ambushGoal.m_y, 2);
  ASSERT_EQ(back->m_items.GetSize(), 2);
  EXPECT_EQ(back->m_items.GetItem(0)->m_burialDepth, 6);
  EXPECT_EQ(back->m_items.GetItem(1)->m_index, SupplyBomb);
}

TEST(ZQV_EnemyTest, ConstructionAndArchiveOrder) {
  ZQV_Enemy enemy;
  // Cell (-1, -1) with HeadingNone stands for having no ambush goal, and a new monster must start
  // that way.
  EXPECT_EQ(enemy.m_ambushGoal.m_x, -1);
  EXPECT_EQ(enemy.m_ambushGoal.m_y, -1);
  EXPECT_EQ(enemy.m_ambushGoal.m_heading, HeadingNone);
  enemy.m_monsterKind = 5;
  enemy.m_damage = 1;
  enemy.m_tick = 2;
  enemy.m_budget = 3;
  enemy.m_position.Set(7, 8, HeadingEast);
  enemy.m_flags = ZQV_EnemyProvoked | ZQV_EnemyHeld;
  enemy.m_ambushGoal.Set(9, 10, HeadingSouth);
  std::vector<BYTE> bytes = SerializedBytes(enemy);
  // Eight ints, two bytes and three more ints make 46 bytes. The two bytes at offsets 32 and 33
  // fall in neither head nor tail, so only this length check covers them.
  ASSERT_EQ(bytes.size(), 8u * 4 + 2 + 3 * 4);
  std::vector<int> head = game_test::Ints(std::vector<BYTE>(bytes.begin(), bytes.begin() + 32));
  std::vector<int> tail = game_test::Ints(std::vector<BYTE>(bytes.begin() + 34, bytes.end()));
  // A position is stored heading first, then x and y. The last 5 is the flags word with both flags
  // set, while the first 5 is the monster kind.
  EXPECT_EQ(head, (std::vector<int>{5, 1, 2, 3, HeadingEast, 7, 8, 5}));
  EXPECT_EQ(tail, (std::vector<int>{HeadingSouth, 9, 10}));
}

// A walking floor of 4 x 3 cells with content objects, and its map memory.
class RecordFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_floor.SetSize(4, 3, -1);
    for (int i = 0; i < 12; ++i) m_floor.m_cells[i].m_lay = new TRV_DLay;
    m_memory.SetSize(4, 3, -1);
    // The tests change remembered cells through MemoryLay without a null check, so every memory
    // cell needs its content object first.
    m_memory.FillEmptyLays();
  }
  TRV_DLay* FloorLay(int x, int y) { return static_cast<TRV_DLay*>(m_floor.GetBlock(x, y)->m_lay); }
  // Gives null for a cell without a TRV_DLay, which the copying test checks for. FloorLay can cast
  // statically because SetUp puts a TRV_DLay in every floor cell.
  TRV_DLay* MemoryLay(int x, int y) { return dynamic_cast<TRV_DLay*>(m_memory.GetBlock(x, y)->m_lay); }
  void Record(int x, int y) {
    TRV_GridPos pos;
    pos.Set(x, y, HeadingNorth);
    m_memory.Record(m_floor, pos);
  }

  TRV_FieldFloor m_floor;
  TRV_RecordField m_memory;
};

// A cell holds only its north and west edges. The south side of (1, 1) is therefore the north edge
// of (1, 2), and its east side the west edge of (2, 1).
TEST_F(RecordFieldTest, EdgesBecomePlainWallsAndDoorsOfItsOwn) {
  m_floor.GetBlock(1, 1)->m_north = new TRV_Door;
  m_floor.GetBlock(1, 1)->m_west = new TRV_Wall;
  m_floor.GetBlock(1, 2)->m_north = new TRV_OneAwayWall;  // shows a wall to one going south
  m_floor.GetBlock(2, 1)->m_west = new TRV_Threshold;     // an opening object: shows nothing
  m_memory.GetBlock(2, 1)->m_west = new TRV_Wall;         // remembered wrongly before
  Record(1, 1);
  const TRV_Block* cell = m_memory.GetBlock(1, 1);
  ASSERT_NE(cell->m_north, nullptr);
  EXPECT_EQ(cell->m_north->GetRuntimeClass(), RUNTIME_CLASS(TRV_Door));
  // The memory needs an edge object of its own: a shared one would dangle once the floor deletes
  // and replaces its edge.
  EXPECT_NE(cell->m_north, m_floor.GetBlock(1, 1)->m_north);
  EXPECT_EQ(cell->m_west->GetRuntimeClass(), RUNTIME_CLASS(TRV_Wall));
  EXPECT_EQ(m_memory.GetBlock(1, 2)->m_north->GetRuntimeClass(), RUNTIME_CLASS(TRV_Wall));
  EXPECT_EQ(m_memory.GetBlock(2, 1)->m_west, nullptr);
}

// On a floor 4 wide, the cell east of column 3 is column 0, so the east side of (3, 0) is the west
// edge of (0, 0).
TEST_F(RecordFieldTest, SidesWrapAcrossTheSeams) {
  m_floor.GetBlock(0, 0)->m_west = new TRV_Door;  // the east side of (3, 0)
  m_floor.GetBlock(3, 0)->m_north = new TRV_Wall;
  Record(3, 0);
  EXPECT_EQ(m_memory.GetBlock(0, 0)->m_west->GetRuntimeClass(), RUNTIME_CLASS(TRV_Door));
  EXPECT_EQ(m_memory.GetBlock(3, 0)->m_north->GetRuntimeClass(), RUNTIME_CLASS(TRV_Wall));
  EXPECT_EQ(m_memory.GetBlock(3, 1)->m_north, nullptr);
}

TEST_F(RecordFieldTest, CurtainTurnsARememberedWallIntoADoor) {
  m_floor.GetBlock(2, 2)->m_north = new TRV_Wall;
  Record(2, 2);
  EXPECT_EQ(m_memory.GetBlock(2, 2)->m_north->GetRuntimeClass(), RUNTIME_CLASS(TRV_Wall));
  delete m_floor.GetBlock(2, 2)->m_north;
  m_floor.GetBlock(2, 2)->m_north = new TRV_Door;
  // The south side of (2, 1) is the same north edge of (2, 2), so recording from either cell
  // updates one remembered object.
  Record(2, 1);  // standing beside it, north of the edge
  EXPECT_EQ(m_memory.GetBlock(2, 2)->m_north->GetRuntimeClass(), RUNTIME_CLASS(TRV_Door));
}

TEST_F(RecordFieldTest, PlainCellLeavesTheMemoryAsItWas) {
  MemoryLay(1, 0)->SetCellKind(CellHint);  // once showed a hint
  FloorLay(1, 0)->m_mark = 3;              // marks and numbers are not looked at
  Record(1, 0);
  EXPECT_EQ(MemoryLay(1, 0)->GetCellKind(), CellHint);
}

TEST_F(RecordFieldTest, CopiesDepthBonusAndKindWordOnly) {
  TRV_DLay* seen = FloorLay(2, 0);
  seen->m_digDepth = 3;
  seen->m_looseBonus = 3;
  // Tint 5 and kind 6 together, to show that the whole word is copied.
  seen->m_kindWord = 0x05000006;
  seen->m_bombFuse = 2;
  seen->m_items.Add(new ZQV_Item(ZQV_ItemJewel, 1));
  seen->SetHint(new ZQV_Hint);
  seen->SetEnemy(new ZQV_Enemy);
  delete m_memory.GetBlock(2, 0)->m_lay;
  m_memory.GetBlock(2, 0)->m_lay = nullptr;  // a memory cell saved without an object
  Record(2, 0);
  const TRV_DLay* remembered = MemoryLay(2, 0);
  ASSERT_NE(remembered, nullptr);
  EXPECT_EQ(remembered->m_digDepth, 3u);
  EXPECT_EQ(remembered->m_looseBonus, 3u);
  EXPECT_EQ(remembered->m_kindWord, 0x05000006u);
  EXPECT_EQ(remembered->m_bombFuse, 0);
  EXPECT_EQ(remembered->m_items.GetSize(), 0);
  EXPECT_EQ(remembered->m_hint, nullptr);
  EXPECT_EQ(remembered->m_enemy, nullptr);
}

// The kind is plain, but the tint makes the kind word nonzero, and that is enough for the cell to
// be recorded.
TEST_F(RecordFieldTest, TintAloneIsRecorded) {
  FloorLay(0, 2)->SetTint(2);
  Record(0, 2);
  EXPECT_EQ(MemoryLay(0, 2)->m_kindWord, 0x02000000u);
}

}  // namespace
