// Tests of ZQV_Item: value and fame formulas, names, sort order, list rows and archive form.
#include <gtest/gtest.h>

#include "game/ZQV_Item.h"
#include "game/ZQV_ItemArray.h"
#include "GameTestSupport.h"

namespace {

// Checks what an item is worth, what it is called, how it sorts, how it prints in a list and how
// it is archived, alone and in an array. An item is a kind, an index into that kind's table, and a
// grade that packs form and level. Value and fame come from CalcAppraisal and CalcFame for
// treasures, while equipment and supplies take a table price and have no such scaling. The count
// multiplies treasures but not the other kinds, where it can mean wear.
struct FormulaCase {
  DWORD base, level;
  int form;
  DWORD appraisal, fame;
  const char* why;
};

// The appraisal multiplies the base by the level cubed plus one, and fame multiplies it by the
// level plus one: level 3 gives 28 and 4. The form then scales both: a ring by 3 / 2, a necklace
// by 4, a large antique by 10 for the appraisal but 5 for fame. A ring halves last, so base 3 at
// level 0 gives 9 / 2 = 4.
TEST(CalcAppraisalTest, EveryFormAndTheWorkedExamples) {
  const FormulaCase cases[] = {
      {50000, 2, ZQV_FormNecklace, 1800000, 600000, "necklace level 2: 50000 x 9 x 4; fame 50000 x 3 x 4"},
      {7000, 1, ZQV_FormLarge, 140000, 70000, "large antique level 1: 7000 x 2 x 10"},
      {100000, 0, ZQV_FormRough, 100000, 100000, "rough emerald level 0 is its base"},
      {100, 1, ZQV_FormRing, 300, 300, "silver ring level 1: 100 x 2 x 3 / 2"},
      {3, 0, ZQV_FormRing, 4, 4, "ring shifts after the product: 9 >> 1, not 3 x 1"},
      {7, 3, ZQV_FormRing, 294, 42, "ring level 3: 7 x 28 x 3 / 2; fame 7 x 4 x 3 / 2"},
      {7000, 0, ZQV_FormSmall, 7000, 7000, "small antique is unchanged"},
      {250000, 20, ZQV_FormLarge, 2822630816u, 26250000, "wraps in 32 bits; read as an int it is negative"},
      {250000, 0x80000001u, ZQV_FormRough, 500000, 500000, "a void find's level wraps as given"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcAppraisal(c.base, c.level, c.form), c.appraisal) << c.why;
    EXPECT_EQ(CalcFame(c.base, c.level, c.form), c.fame) << c.why;
  }
  // 250000 x 8001 x 10 is 20002500000, which leaves 2822630816 after wrapping at 32 bits. As a
  // signed int that is 2822630816 - 4294967296.
  EXPECT_EQ(static_cast<int>(CalcAppraisal(250000, 20, ZQV_FormLarge)), -1472336480);
}

// A treasure has separate bases for value and fame: the ruby's fame starts from 7000, though its
// appraisal starts from 50000.
TEST(CalcFameTest, WorkedExamplesUseTheFameBase) {
  EXPECT_EQ(CalcFame(7000, 2, ZQV_FormNecklace), 84000u) << "ruby necklace: 7000 x 3 x 4";
  EXPECT_EQ(CalcFame(1000, 1, ZQV_FormLarge), 10000u) << "large antique: 1000 x 2 x 5";
  EXPECT_EQ(CalcFame(10, 1, ZQV_FormRing), 30u) << "ring: 10 x 2 x 3 / 2";
  EXPECT_EQ(CalcFame(10, 1, ZQV_FormSmall), 20u) << "small: unchanged";
}

struct NameCase {
  int kind, index, grade;
  const char* name;
  const char* baseName;
};

// GetName is the full name and GetBaseName the generic one. A rough jewel is bare in the first and
// gains a suffix in the second; an antique has its size and maker in the first and just its
// category word in the second. An unknown form, such as 9, reads as rough. Outside the tables the
// two can differ: antique 12 has no name, yet its base name is still a pot, as 12 falls on the
// first word of the cycle of four.
TEST(ZQV_ItemTest, NamesForEveryKind) {
  const NameCase cases[] = {
      {ZQV_ItemJewel, 17, MakeGrade(ZQV_FormRough, 0), "エメラルド", "エメラルドの原石"},
      {ZQV_ItemJewel, 14, MakeGrade(ZQV_FormRing, 1), "ルビーの指輪", "ルビーの指輪"},
      {ZQV_ItemJewel, 14, MakeGrade(ZQV_FormNecklace, 2), "ルビーの首飾り", "ルビーの首飾り"},
      {ZQV_ItemJewel, 0, MakeGrade(9, 0), "シルバー", "シルバーの原石"},
      {ZQV_ItemAntique, 0, MakeGrade(ZQV_FormSmall, 0), "小さいトーマス・アンダーソンの壺", "壷"},
      {ZQV_ItemAntique, 5, MakeGrade(ZQV_FormLarge, 0), "大きいzuv・dovの楽器", "楽器"},
      {ZQV_ItemAntique, 10, 0, "Ｋ・Ｆ・クラガノンの絵画", "絵画"},
      {ZQV_ItemAntique, 11, MakeGrade(ZQV_FormSmall, 0), "小さいミシェール・ラバウアーの彫刻", "彫刻"},
      {ZQV_ItemUnique, 0, 0, "", "なし"},
      {ZQV_ItemWeapon, 0, 0, "ダガー", "ダガー"},
      {ZQV_ItemBow, 9, 0, "ハイパーランサー", "ハイパーランサー"},
      {ZQV_ItemDigger, 0, 0, "", "なし"},
      {ZQV_ItemSupply, 16, 0, "分身くん", "分身くん"},
      {ZQV_ItemArmour, 2, 0, "頑丈な革鎧", "頑丈な革鎧"},
      {ZQV_ItemNone, 0, 0, "", "なし"},
      {8, 0, 0, "", "なし"},
      {ZQV_ItemJewel, 18, 0, "", "なし"},
      {ZQV_ItemJewel, -1, MakeGrade(ZQV_FormRing, 0), "なし", "なし"},
      {ZQV_ItemAntique, 12, MakeGrade(ZQV_FormSmall, 0), "", "壷"},
      {ZQV_ItemWeapon, 11, 0, "なし", "なし"},
      {ZQV_ItemBow, -1, 0, "なし", "なし"},
      {ZQV_ItemArmour, 3, 0, "なし", "なし"},
      {ZQV_ItemSupply, 19, 0, "なし", "なし"},
  };
  for (const auto& c : cases) {
    ZQV_Item item(c.kind, c.index, c.grade);
    EXPECT_EQ(item.GetName(), CString(c.name)) << "kind " << c.kind << " index " << c.index;
    EXPECT_EQ(item.GetBaseName(), CString(c.baseName)) << "kind " << c.kind << " index " << c.index;
  }
}

// All getters must cope with an item of no kind, since a default item has no table row to read
// from.
TEST(ZQV_ItemTest, DefaultItemIsNoItem) {
  ZQV_Item item;
  EXPECT_EQ(item.m_kind, ZQV_ItemNone);
  EXPECT_EQ(item.GetName(), CString(""));
  EXPECT_EQ(item.GetBaseName(), CString("なし"));
  EXPECT_EQ(item.GetValue(TRUE), 0);
  EXPECT_EQ(item.GetFame(TRUE), 0);
  EXPECT_EQ(item.FormatListRow(TRUE), CString(""));
}

// TRUE asks for the whole stack. The necklace is 50000 x 9 x 4 = 1800000 apiece and three make
// 5400000; its fame is 7000 x 3 x 4 = 84000 apiece. The herb's count of 9 leaves its price at
// 1500.
TEST(ZQV_ItemTest, ValueFameAndCount) {
  ZQV_Item necklace(ZQV_ItemJewel, 14, MakeGrade(ZQV_FormNecklace, 2));
  necklace.m_count = 3;
  EXPECT_EQ(necklace.GetValue(FALSE), 1800000);
  EXPECT_EQ(necklace.GetValue(TRUE), 5400000);
  EXPECT_EQ(necklace.GetFame(FALSE), 84000);
  EXPECT_EQ(necklace.GetFame(TRUE), 252000);

  ZQV_Item rapier(ZQV_ItemWeapon, 1);
  rapier.m_count = 40;  // the wear, never a multiplier
  EXPECT_EQ(rapier.GetValue(TRUE), 2000);
  EXPECT_EQ(rapier.GetFame(TRUE), 0);
  EXPECT_EQ(rapier.GetDurability(), 70);

  ZQV_Item herb(ZQV_ItemSupply, SupplyHerb);
  herb.m_count = 9;
  EXPECT_EQ(herb.GetValue(TRUE), 1500);
  EXPECT_EQ(ZQV_Item(ZQV_ItemArmour, 1).GetValue(), 10000);
  EXPECT_EQ(ZQV_Item(ZQV_ItemUnique, 0).GetValue(), 0);
}

// GetFlags reads the equipment row, not the item's own m_flags, which holds the state of one
// particular piece. Kinds without an equipment row, and indices past the end, give 0.
TEST(ZQV_ItemTest, FlagsAndDurabilityFromTheTables) {
  EXPECT_EQ(ZQV_Item(ZQV_ItemWeapon, 0).GetFlags(), ZQV_EquipCounter | ZQV_EquipNeverWears);
  EXPECT_EQ(ZQV_Item(ZQV_ItemWeapon, 0).GetDurability(), 0);
  EXPECT_EQ(ZQV_Item(ZQV_ItemWeapon, 4).GetFlags(), 0x1F0);
  // The masked bits are read as a number, not as separate flags.
  EXPECT_EQ(ZQV_Item(ZQV_ItemBow, 4).GetFlags() & ZQV_EquipArrowsMask, 5);
  EXPECT_EQ(ZQV_Item(ZQV_ItemBow, 2).GetDurability(), 50);
  EXPECT_EQ(ZQV_Item(ZQV_ItemJewel, 3).GetFlags(), 0);
  EXPECT_EQ(ZQV_Item(ZQV_ItemSupply, 2).GetFlags(), 0);
  EXPECT_EQ(ZQV_Item(ZQV_ItemBow, 10).GetDurability(), 0);
}

struct CompareCase {
  ZQV_Item a, b;
  int sign;
  const char* why;
};

// Reduces a comparison to -1, 0 or 1, so the tests fix the sign of Compare and not its size.
int Sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Jewels sort by level, then form, then index; antiques by size, then index; other kinds by index
// alone. Level and index compare as unsigned, so a void mark or an index of -1 moves an item to
// the end instead of the front.
TEST(ZQV_ItemTest, CompareOrdersTreasures) {
  const int voidLevel5 = static_cast<int>(ZQV_GradeVoidMark | 5u);
  const CompareCase cases[] = {
      {{ZQV_ItemJewel, 17, MakeGrade(2, 5)}, {ZQV_ItemAntique, 0, MakeGrade(3, 0)}, -1, "every jewel before every antique"},
      {{ZQV_ItemAntique, 0, MakeGrade(3, 0)}, {ZQV_ItemJewel, 17, MakeGrade(2, 5)}, 1, "antique after jewel"},
      {{ZQV_ItemAntique, 11, MakeGrade(3, 0)}, {ZQV_ItemAntique, 0, MakeGrade(4, 0)}, -1, "small before large, whatever the index"},
      {{ZQV_ItemAntique, 0, MakeGrade(4, 0)}, {ZQV_ItemAntique, 11, MakeGrade(3, 0)}, 1, "large after small"},
      {{ZQV_ItemAntique, 5, MakeGrade(3, 0)}, {ZQV_ItemAntique, 2, MakeGrade(3, 0)}, 1, "same size: by index"},
      {{ZQV_ItemJewel, 17, MakeGrade(2, 0)}, {ZQV_ItemJewel, 0, MakeGrade(0, 1)}, -1, "lower level first, before form and index"},
      {{ZQV_ItemJewel, 17, MakeGrade(0, 1)}, {ZQV_ItemJewel, 0, MakeGrade(1, 1)}, -1, "equal level: lower form first"},
      {{ZQV_ItemJewel, 3, MakeGrade(1, 1)}, {ZQV_ItemJewel, 5, MakeGrade(1, 1)}, -1, "equal level and form: by index"},
      {{ZQV_ItemJewel, 5, MakeGrade(1, 1), 7}, {ZQV_ItemJewel, 5, MakeGrade(1, 1), 2}, 0, "depth does not count"},
      {{ZQV_ItemJewel, 5, voidLevel5}, {ZQV_ItemJewel, 5, MakeGrade(0, 5)}, 1, "a void level compares unsigned, after the rest"},
      {{ZQV_ItemJewel, -1, 0}, {ZQV_ItemJewel, 0, 0}, 1, "indices compare unsigned"},
      {{ZQV_ItemWeapon, 2, 0}, {ZQV_ItemWeapon, 1, 0}, 1, "other kinds by index only"},
      {{ZQV_ItemWeapon, 1, MakeGrade(0, 5)}, {ZQV_ItemWeapon, 1, 0}, 0, "other kinds ignore the grade"},
  };
  for (const auto& c : cases) EXPECT_EQ(Sign(c.a.Compare(c.b)), c.sign) << c.why;

  ZQV_Item a(ZQV_ItemJewel, 4, MakeGrade(1, 2)), b(ZQV_ItemJewel, 4, MakeGrade(1, 2));
  // Counts are set afterwards because the constructor takes kind, index, grade and burial depth,
  // but no count.
  a.m_count = 1, b.m_count = 9;
  EXPECT_EQ(a.Compare(b), 0) << "counts do not count";
}

struct RowCase {
  int kind, index, grade, count;
  const char* longRow;
  const char* shortRow;
};

// The price is that of one piece, followed by the count. In a long row it ends at column 49: for
// the necklace, 15 columns of class, 14 of name, 12 blanks and 8 of price. In a short row the
// class takes 10 columns, so a jewel's price ends at 44, while an antique, which has no class
// column, ends at 46. Padding by characters or UTF-8 bytes would break the alignment. Weapons and
// supplies give an empty row.
TEST(ZQV_ItemTest, ListRowsPadByCp932Width) {
  // Widths by hand: each Japanese character takes two columns, ASCII one.
  const RowCase cases[] = {
      {ZQV_ItemJewel, 14, MakeGrade(ZQV_FormNecklace, 2), 3,
       "エクセレント級 ルビーの首飾り            $1800000 × 3",
       "Excellent ルビーの首飾り            $1800000 × 3"},
      {ZQV_ItemJewel, 0, MakeGrade(ZQV_FormRough, 0), 1,
       "ノーマル級     シルバー                      $100 × 1",
       "Normal    シルバー                      $100 × 1"},
      {ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRing, 3), 12,
       "ノーブル級     アイボリーの指輪            $63000 × 12",
       "Norble    アイボリーの指輪            $63000 × 12"},
      {ZQV_ItemAntique, 0, MakeGrade(ZQV_FormSmall, 0), 2,
       "小さいトーマス・アンダーソンの壺            $7000 × 2",
       "小さいトーマス・アンダーソンの壺         $7000 × 2"},
      {ZQV_ItemAntique, 5, MakeGrade(ZQV_FormLarge, 0), 1,
       "大きいzuv・dovの楽器                      $300000 × 1",
       "大きいzuv・dovの楽器                   $300000 × 1"},
      // A void find keeps its mark in the level, which has no word: the class column stays blank.
      {ZQV_ItemJewel, 2, static_cast<int>(ZQV_GradeVoidMark), 1,
       "               アンバー                     $1000 × 1",
       "          アンバー                     $1000 × 1"},
      {ZQV_ItemWeapon, 1, 0, 1, "", ""},
      {ZQV_ItemSupply, 2, 0, 4, "", ""},
  };
  for (const auto& c : cases) {
    ZQV_Item item(c.kind, c.index, c.grade);
    item.m_count = c.count;
    EXPECT_EQ(item.FormatListRow(TRUE), CString(c.longRow)) << c.longRow;
    EXPECT_EQ(item.FormatListRow(FALSE), CString(c.shortRow)) << c.shortRow;
  }
}

// The ints are burial depth, kind, index, grade, count and flags. The bytes are checked apart from
// the round trip, because a round trip alone would still pass if saving and loading changed their
// order together.
TEST(ZQV_ItemTest, ArchiveFormIsSixIntsCountBeforeFlags) {
  ZQV_Item item(ZQV_ItemBow, 2, MakeGrade(1, 4), 6);
  item.m_flags = ZQV_ItemLoaded | ZQV_ItemRepaired;
  item.m_count = 33;
  const std::vector<BYTE> bytes = SerializedBytes(item);
  EXPECT_EQ(game_test::Ints(bytes), (std::vector<int>{6, ZQV_ItemBow, 2, 0x01000004, 33, 5}));

  std::unique_ptr<ZQV_Item> back(game_test::RoundTripObject(&item));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m_burialDepth, 6);
  EXPECT_EQ(back->m_kind, ZQV_ItemBow);
  EXPECT_EQ(back->m_index, 2);
  EXPECT_EQ(back->m_grade, 0x01000004);
  EXPECT_EQ(back->m_count, 33);
  EXPECT_EQ(back->m_flags, 5);
}

// One emerald is worth 50400000, so a hundred come to 5040000000, above the 32-bit limit of
// 4294967296. The product must therefore be widened before it is multiplied by the count, not
// after.
TEST(ZQV_ItemArrayTest, TotalValueMultipliesCountsIn64Bits) {
  ZQV_ItemArray items;
  auto* emerald = new ZQV_Item(ZQV_ItemJewel, 17, MakeGrade(ZQV_FormNecklace, 5));  // 100000 x 126 x 4
  emerald->m_count = 100;
  items.Add(emerald);
  auto* rapier = new ZQV_Item(ZQV_ItemWeapon, 1);
  rapier->m_count = 50;
  items.Add(rapier);
  EXPECT_EQ(items.GetTotalValue(FALSE), 50400000LL + 2000);
  EXPECT_EQ(items.GetTotalValue(TRUE), 5040000000LL + 2000) << "beyond 32 bits, the weapon's wear not applied";
}

TEST(ZQV_ItemArrayTest, RoundTripKeepsElementsAndRefusesForeignClasses) {
  ZQV_ItemArray items;
  items.Add(new ZQV_Item(ZQV_ItemJewel, 1, MakeGrade(1, 2), 3));
  items.Add(new ZQV_Item(ZQV_ItemSupply, SupplyBomb, 0, 1));
  std::unique_ptr<ZQV_ItemArray> back(game_test::RoundTripObject(&items));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetSize(), 2);
  // Compare skips counts and burial depth, so equality here covers kind, grade and index; the
  // depth is checked on the second item.
  EXPECT_EQ(back->GetItem(0)->Compare(*items.GetItem(0)), 0);
  EXPECT_EQ(back->GetItem(1)->m_kind, ZQV_ItemSupply);
  EXPECT_EQ(back->GetItem(1)->m_burialDepth, 1);

  // An array of plain CObArray form holding an array instead of an item is damaged.
  CObArray foreign;
  ZQV_ItemArray inner;
  foreign.Add(&inner);
  const std::vector<BYTE> bytes = SerializedBytes(foreign);
  // A plain CObArray doesn't own its elements, so this merely drops the pointer to inner, which
  // lives on the stack.
  foreign.RemoveAll();
  ZQV_ItemArray loaded;
  EXPECT_THROW(LoadSerialized(loaded, bytes), CArchiveException);
  // The failed load must leave no element of the wrong class in the array, where GetItem would
  // hand it out as an item.
  EXPECT_EQ(loaded.GetSize(), 0);
}

}  // namespace
