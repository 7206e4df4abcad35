// Tests of the item definition tables and their bounds-checked lookups.
#include <gtest/gtest.h>

#include <string>

#include "game/ZQV_ItemTables.h"
#include "res/StringTable.h"

namespace {

// Checks the constant tables of jewels, antiques, weapons, bows and armour, and the lookups that
// guard access to them. Each of these tables has one row more than its count, with a null name, so
// code may walk it by count or until the name is null. The lookups answer an index outside a table
// with a null pointer, an empty string or 0.
TEST(ItemTablesTest, EachTableEndsInARowOfZeros) {
  EXPECT_EQ(JewelTable[JewelCount].name, nullptr);
  EXPECT_EQ(AntiqueTable[AntiqueCount].name, nullptr);
  EXPECT_EQ(WeaponTable[WeaponCount].name, nullptr);
  EXPECT_EQ(BowTable[BowCount].name, nullptr);
  EXPECT_EQ(ArmourTable[ArmourCount].name, nullptr);
  EXPECT_EQ(JewelTable[JewelCount].basePrice, 0);
}

// Strict order: two neighbours of equal rarity fail too, so a new row must fit between its
// neighbours.
TEST(ItemTablesTest, RaritiesFallInTableOrder) {
  for (int i = 1; i < JewelCount; ++i) EXPECT_LT(JewelTable[i].rarity, JewelTable[i - 1].rarity) << "jewel " << i;
  for (int i = 1; i < AntiqueCount; ++i) EXPECT_LT(AntiqueTable[i].rarity, AntiqueTable[i - 1].rarity) << "antique " << i;
}

TEST(ItemTablesTest, StartingEquipmentIsFreeAndNeverWears) {
  for (const ZQV_EquipDef* def : {&WeaponTable[0], &BowTable[0]}) {
    EXPECT_EQ(def->price, 0) << def->name;
    EXPECT_EQ(def->durability, 0) << def->name;
    EXPECT_NE(def->flags & ZQV_EquipNeverWears, 0) << def->name;
  }
  EXPECT_NE(BowTable[0].flags & ZQV_EquipNoArrows, 0) << "the sling needs no arrows";
}

// Pots sit at every fourth index: 0, 4 and 8. Two look-alike characters are in play: names 0 and 4
// end in 壺, while name 8 ends in 壷 like the category word. Unifying them in the tables would break
// this test.
TEST(ItemTablesTest, PotNamesAndCategoryWords) {
  const std::string pot = AntiqueCategoryNames[0];
  for (int i = 0; i < AntiqueCount; i += 4) {
    const std::string name = AntiqueTable[i].name;
    const std::string ending = i == 8 ? pot : std::string("壺");
    EXPECT_EQ(name.substr(name.size() - ending.size()), ending) << "antique " << i;
  }
  EXPECT_NE(pot, std::string("壺"));
}

TEST(ItemTablesTest, SuppliesNoShopSellsCostAlike) {
  EXPECT_EQ(GetSupplyPrice(SupplyDouble), 25000);
  EXPECT_EQ(GetSupplyPrice(SupplyMole), 25000);
  EXPECT_STREQ(GetSupplyName(SupplyRepairKit), "修理具材");
}

// The last valid index is the count less one, such as 17 for the 18 jewels. Supplies have no row
// in either definition lookup, even at index 0, and are reached through GetSupplyName and
// GetSupplyPrice.
TEST(ItemTablesTest, LookupsOutsideTheTablesAnswerNothing) {
  struct Case {
    int kind, index;
    bool found;
  } cases[] = {
      {ZQV_ItemJewel, 0, true},    {ZQV_ItemJewel, 17, true},   {ZQV_ItemJewel, 18, false},  {ZQV_ItemJewel, -1, false},
      {ZQV_ItemAntique, 11, true}, {ZQV_ItemAntique, 12, false}, {ZQV_ItemWeapon, 10, true}, {ZQV_ItemWeapon, 11, false},
      {ZQV_ItemBow, 9, true},      {ZQV_ItemBow, 10, false},    {ZQV_ItemArmour, 2, true},   {ZQV_ItemArmour, 3, false},
      {ZQV_ItemSupply, 0, false},  {ZQV_ItemNone, 0, false},
  };
  for (const auto& c : cases) {
    const bool found = GetTreasureDef(c.kind, c.index) != nullptr || GetEquipDef(c.kind, c.index) != nullptr;
    EXPECT_EQ(found, c.found) << "kind " << c.kind << " index " << c.index;
  }
  EXPECT_STREQ(GetSupplyName(19), "");
  EXPECT_STREQ(GetSupplyName(-1), "");
  EXPECT_EQ(GetSupplyPrice(19), 0);
  // The spelling is part of the expected data: the short list rows print the same word.
  EXPECT_STREQ(GetLevelWordEnglish(3), "Norble");
  EXPECT_STREQ(GetLevelWordJapanese(5), "デイティ");
  EXPECT_STREQ(GetLevelWordEnglish(6), "");
  EXPECT_STREQ(GetLevelWordJapanese(-1), "");
}

// The texts themselves are the string table's, compared whole with it.
TEST(ItemTablesTest, EveryWeaponAndBowHasItsTextInTheStringTable) {
  // Walks to the null name, so a new weapon or bow is covered without changing a count here.
  // Armour has text id 0 and is left out of the walk.
  for (const ZQV_EquipDef* table : {WeaponTable, BowTable}) {
    for (int i = 0; table[i].name; ++i) {
      CString text;
      EXPECT_TRUE(LookupStringTableText(static_cast<UINT>(table[i].textId), text)) << table[i].name;
      EXPECT_FALSE(text.IsEmpty()) << table[i].name;
    }
  }
  for (int i = 0; i < ArmourCount; ++i) EXPECT_EQ(ArmourTable[i].textId, 0) << ArmourTable[i].name;
}

}  // namespace
