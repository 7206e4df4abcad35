// Every row of the item definition tables, column by column, as the items were designed.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <tuple>

#include "game/ZQV_ItemTables.h"

namespace {

// The tables below fill these members by position, and the three numbers share one type, so
// reordering them would still compile and compare the wrong columns.
struct TreasureRow {
  const char* name;
  int rarity, basePrice, fameBase;
};
// One shape serves weapons, bows and armours. Durability stands before the name, so a row begins
// with a number, unlike a treasure row.
struct EquipRow {
  int durability;
  const char* name;
  int attack, accuracy, range, flags, price, textId;
};
// Carries its kind explicitly because names and prices live in two separate arrays, both indexed
// by it.
struct SupplyRow {
  int kind;
  const char* name;
  int price;
};

// Row order is the item index. Rarity falls in steps of 100 from 1800 to 100 while price and fame
// rise with every row, so a swapped pair of rows stands out.
const TreasureRow kJewels[] = {
    {"シルバー", 1800, 100, 10},
    {"べっこう", 1700, 500, 20},
    {"アンバー", 1600, 1000, 30},
    {"アイボリー", 1500, 1500, 100},
    {"ラピス・ラズリ", 1400, 3000, 150},
    {"クリスタル", 1300, 4500, 200},
    {"トパーズ", 1200, 6000, 500},
    {"ガーネット", 1100, 8000, 750},
    {"ゴールド", 1000, 10000, 1000},
    {"トルコ石", 900, 15000, 1500},
    {"オパール", 800, 20000, 2000},
    {"アクアマリン", 700, 25000, 2500},
    {"ジェダイト", 600, 30000, 5000},
    {"パール", 500, 40000, 6000},
    {"ルビー", 400, 50000, 7000},
    {"サファイア", 300, 60000, 20000},
    {"ダイヤモンド", 200, 80000, 25000},
    {"エメラルド", 100, 100000, 30000},
};
// The kinds of work repeat every four rows in the order of the category names tested below: row 6
// is 6 % 4 = 2, a painting. The names mix two characters for "pot" (rows 0 and 4 against row 8)
// and full-width with plain letters; they are compared byte for byte, so keep each as it stands.
const TreasureRow kAntiques[] = {
    {"トーマス・アンダーソンの壺", 1200, 7000, 1000},
    {"シンシア・ガビトニーの楽器", 1100, 8000, 1500},
    {"ドナウ・ローランの絵画", 1000, 9000, 2000},
    {"ゴーリキの彫刻", 900, 10000, 2500},
    {"Ｄ・Ｌ・スココビッチの壺", 800, 20000, 6000},
    {"zuv・dovの楽器", 700, 30000, 8000},
    {"Ｕ・ヴィッチモントの絵画", 600, 40000, 10000},
    {"Ｌ・シンプソンの彫刻", 500, 50000, 12000},
    {"オリーブ・オーランの壷", 400, 100000, 30000},
    {"オホクラマ・アーリーの楽器", 300, 150000, 35000},
    {"Ｋ・Ｆ・クラガノンの絵画", 200, 200000, 40000},
    {"ミシェール・ラバウアーの彫刻", 100, 250000, 45000},
};
// Text ids run on with the rows, 192 plus the index, so row 4 has 196. Row 0 has durability 0 and
// price 0.
const EquipRow kWeapons[] = {
    {0, "ダガー", 1, 95, 0, 0x500, 0, 192},
    {70, "レイピア", 2, 95, 0, 0, 2000, 193},
    {70, "アックス", 4, 60, 0, 0, 4000, 194},
    {30, "シルバーソード", 3, 85, 0, 0, 20000, 195},
    {30, "パンチャーナックル", 1, 80, 0, 0x1F0, 3000, 196},
    {30, "デスアックス", 1, 70, 0, 0, 5000, 197},
    {30, "ブラッドホーン", 1, 70, 0, 0, 5000, 198},
    {30, "エクソシストメイス", 1, 70, 0, 0, 5000, 199},
    {30, "フレームスピア", 1, 70, 0, 0, 5000, 200},
    {30, "エクスカリバー", 1, 70, 0, 0, 5000, 201},
    {30, "宝剣レムリス", 1, 70, 0, 0, 5000, 202},
};
// Text ids are 212 plus the index. These are the only equipment rows with a range other than 0.
const EquipRow kBows[] = {
    {0, "スリング", 1, 95, 2, 0x600, 0, 212},
    {70, "ボウ", 2, 90, 3, 0, 2500, 213},
    {50, "クロスボウ", 4, 75, 6, 1, 5000, 214},
    {30, "アイスボウ", 2, 75, 4, 0, 25000, 215},
    {30, "ドキュウ", 3, 75, 3, 5, 5000, 216},
    {30, "ドラゴンハンター", 2, 75, 4, 1, 5000, 217},
    {30, "クレセント", 2, 75, 4, 0x200, 5000, 218},
    {30, "ロングスター", 2, 75, 4, 0, 5000, 219},
    {30, "蝶針弓", 2, 75, 4, 0, 5000, 220},
    {30, "ハイパーランサー", 2, 75, 4, 0x200, 5000, 221},
};
// All three rows have text id 0, unlike the weapons and bows.
const EquipRow kArmours[] = {
    {30, "革鎧", 1, 50, 0, 0, 3000, 0},
    {30, "イケてる革鎧", 1, 100, 0, 0, 10000, 0},
    {30, "頑丈な革鎧", 2, 100, 0, 0, 40000, 0},
};
// Kinds 0 to 18 appear once each, which the supply test relies on to reach every entry.
const SupplyRow kSupplies[] = {
    {0, "爆弾", 600},
    {1, "剛硫酸", 2000},
    {2, "食料", 300},
    {3, "矢", 800},
    {4, "ピックアックス", 1200},
    {5, "ランタンの予備燃料", 200},
    {6, "掘削機の燃料", 3500},
    {7, "薬草", 1500},
    {8, "とりもち", 400},
    {9, "掘削モグラ", 25000},
    {10, "空圧ガード", 3000},
    {11, "すり抜けゼリー", 1200},
    {12, "敷居カーテン", 3000},
    {13, "手榴弾", 2500},
    {14, "重爆弾", 4000},
    {15, "木っ端微塵爆弾", 16000},
    {16, "分身くん", 25000},
    {17, "修理具材", 2500},
    {18, "探知機", 12000},
};
// Compares a whole row as one tuple, so a failure prints all its columns together. Names become
// std::string to compare characters instead of pointers. The flags and the three reserved columns
// have no place in TreasureRow and must be 0. The caller guarantees that rows holds count entries.
void ExpectTreasures(const ZQV_TreasureDef* table, const TreasureRow* rows, int count, const char* what) {
  for (int i = 0; i < count; ++i) {
    const ZQV_TreasureDef& d = table[i];
    EXPECT_EQ(std::make_tuple(std::string(d.name), d.rarity, d.basePrice, d.fameBase, d.flags, d.reserved1,
                              d.reserved2, d.reserved3),
              std::make_tuple(std::string(rows[i].name), rows[i].rarity, rows[i].basePrice, rows[i].fameBase, 0, 0,
                              0, 0))
        << what << " " << i;
  }
}

// Works like ExpectTreasures, but every column compared here has its own expected value.
void ExpectEquipment(const ZQV_EquipDef* table, const EquipRow* rows, int count, const char* what) {
  for (int i = 0; i < count; ++i) {
    const ZQV_EquipDef& d = table[i];
    const EquipRow& r = rows[i];
    EXPECT_EQ(std::make_tuple(d.durability, std::string(d.name), d.attack, d.accuracy, d.range, d.flags, d.price,
                              d.textId),
              std::make_tuple(r.durability, std::string(r.name), r.attack, r.accuracy, r.range, r.flags, r.price,
                              r.textId))
        << what << " " << i;
  }
}

TEST(ItemTableRowsTest, EveryTreasureRow) {
  // The sizes are asserted first because the loops run to the game's own counts: a larger count
  // would read past the expected rows, a smaller one would leave rows unchecked.
  ASSERT_EQ(std::size(kJewels), static_cast<std::size_t>(JewelCount));
  ASSERT_EQ(std::size(kAntiques), static_cast<std::size_t>(AntiqueCount));
  ExpectTreasures(JewelTable, kJewels, JewelCount, "jewel");
  ExpectTreasures(AntiqueTable, kAntiques, AntiqueCount, "antique");
}

TEST(ItemTableRowsTest, EveryEquipmentRow) {
  ASSERT_EQ(std::size(kWeapons), static_cast<std::size_t>(WeaponCount));
  ASSERT_EQ(std::size(kBows), static_cast<std::size_t>(BowCount));
  ASSERT_EQ(std::size(kArmours), static_cast<std::size_t>(ArmourCount));
  ExpectEquipment(WeaponTable, kWeapons, WeaponCount, "weapon");
  ExpectEquipment(BowTable, kBows, BowCount, "bow");
  ExpectEquipment(ArmourTable, kArmours, ArmourCount, "armour");
}

TEST(ItemTableRowsTest, EverySupplyAndWord) {
  ASSERT_EQ(std::size(kSupplies), static_cast<std::size_t>(SupplyKindCount));
  // Indexes the game's arrays by the row's kind, not by its position. With the size check above,
  // distinct kinds mean that no supply is skipped.
  for (const SupplyRow& r : kSupplies) {
    EXPECT_STREQ(SupplyNames[r.kind], r.name) << "supply " << r.kind;
    EXPECT_EQ(SupplyPrices[r.kind], r.price) << "supply " << r.kind;
  }
  const char* const categories[4] = {"壷", "楽器", "絵画", "彫刻"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(AntiqueCategoryNames[i], categories[i]) << "category " << i;
  // Both lists are sized by LevelWordCount: an extra word would not compile, and a missing one
  // would be null and fail the comparison.
  const char* const english[LevelWordCount] = {"Normal", "Fine", "Excellent", "Norble", "Royal", "Deity"};
  const char* const japanese[LevelWordCount] = {"ノーマル", "ファイン", "エクセレント", "ノーブル", "ロイヤル", "デイティ"};
  for (int i = 0; i < LevelWordCount; ++i) {
    EXPECT_STREQ(LevelWordsEnglish[i], english[i]) << "level " << i;
    EXPECT_STREQ(LevelWordsJapanese[i], japanese[i]) << "level " << i;
  }
}

}  // namespace
