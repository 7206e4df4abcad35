// The constant item definition tables: jewels, antiques, weapons, bows, armour, supplies, level words.
#pragma once

#include "platform/afx/AfxTypes.h"

// What a ZQV_Item is; 5 is never made, -1 is no item (an empty armour slot).
enum ZQV_ItemKind {
  ZQV_ItemNone = -1,
  ZQV_ItemJewel = 0,
  ZQV_ItemAntique = 1,
  ZQV_ItemUnique = 2,
  ZQV_ItemWeapon = 3,
  ZQV_ItemBow = 4,
  ZQV_ItemDigger = 5,
  ZQV_ItemSupply = 6,
  ZQV_ItemArmour = 7,
};

// Index of a supply into SupplyNames and SupplyPrices.
enum SupplyKind {
  SupplyBomb = 0,
  SupplyAcid = 1,
  SupplyFood = 2,
  SupplyArrows = 3,
  SupplyPickaxe = 4,
  SupplyLanternFuel = 5,
  SupplyMachineFuel = 6,
  SupplyHerb = 7,
  SupplyBirdLime = 8,
  SupplyMole = 9,
  SupplyAirGuard = 10,
  SupplyJelly = 11,
  SupplyCurtain = 12,
  SupplyGrenade = 13,
  SupplyHeavyBomb = 14,
  SupplyShatterBomb = 15,
  SupplyDouble = 16,
  SupplyRepairKit = 17,
  SupplyDetector = 18,
  SupplyKindCount = 19,
};

// A jewel or antique row; the four trailing ints are 0 in every row (the first is the
// flags column that ZQV_Item::GetFlags reads).
struct ZQV_TreasureDef {
  LPCSTR name;
  int rarity;     // relative weight with which floor population draws the kind
  int basePrice;  // base of CalcAppraisal
  int fameBase;   // base of CalcFame
  int flags;
  int reserved1;
  int reserved2;
  int reserved3;
};

// A melee weapon, bow or armour row.
struct ZQV_EquipDef {
  int durability;  // uses before the item breaks; 0 never
  LPCSTR name;
  int attack;      // armour: damage taken off a blocked hit
  int accuracy;    // percent; armour: chance to block
  int range;       // cells, bows only
  int flags;       // ZQV_EquipFlags
  int price;       // dollars
  int textId;      // string-table number of the description, 0 none
};

enum ZQV_EquipFlags {
  ZQV_EquipArrowsMask = 0x00F,   // arrows per loading; non-zero must be loaded to shoot
  ZQV_EquipKnockBackMask = 0x0F0,  // knock-back in cells, shifted by 4
  ZQV_EquipCounter = 0x100,      // counterattacks when the player is attacked
  ZQV_EquipNoArrows = 0x200,
  ZQV_EquipNeverWears = 0x400,
};

inline constexpr int JewelCount = 18;
inline constexpr int AntiqueCount = 12;
inline constexpr int WeaponCount = 11;
inline constexpr int BowCount = 10;
inline constexpr int ArmourCount = 3;
inline constexpr int LevelWordCount = 6;

// Each table is followed by a row of zeros that no lookup reads.
extern const ZQV_TreasureDef JewelTable[JewelCount + 1];
extern const ZQV_TreasureDef AntiqueTable[AntiqueCount + 1];
extern const ZQV_EquipDef WeaponTable[WeaponCount + 1];
extern const ZQV_EquipDef BowTable[BowCount + 1];
extern const ZQV_EquipDef ArmourTable[ArmourCount + 1];
extern const LPCSTR SupplyNames[SupplyKindCount];
extern const int SupplyPrices[SupplyKindCount];
extern const LPCSTR AntiqueCategoryNames[4];  // indexed by the antique's index AND 3
extern const LPCSTR LevelWordsEnglish[LevelWordCount];
extern const LPCSTR LevelWordsJapanese[LevelWordCount];

// Bounds-checked lookups: indices and kinds come from files, so anything outside a
// table answers null (rows), the empty text (words) or 0 (prices).
const ZQV_TreasureDef* GetJewelDef(int index);
const ZQV_TreasureDef* GetAntiqueDef(int index);
// The treasure row of a jewel or antique kind, else null.
const ZQV_TreasureDef* GetTreasureDef(int kind, int index);
// The weapon, bow or armour row of that kind, else null.
const ZQV_EquipDef* GetEquipDef(int kind, int index);
LPCSTR GetSupplyName(int supply);
int GetSupplyPrice(int supply);
LPCSTR GetLevelWordEnglish(int level);
LPCSTR GetLevelWordJapanese(int level);
