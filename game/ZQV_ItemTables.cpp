// The item definition tables and their bounds-checked lookups.
#include "game/ZQV_ItemTables.h"

// Supplies the fixed figures behind the game's items and answers lookups into them by kind and
// index. A row is known only by its position, and indices also come from files, so moving a row
// would change what a stored index means. The lookups pick the table first, then test the index
// against that table's own count, which leaves out the closing row of zeros. Treasure rows run
// from common and cheap to rare and dear.
const ZQV_TreasureDef JewelTable[JewelCount + 1] = {
    {"シルバー", 1800, 100, 10, 0, 0, 0, 0},
    {"べっこう", 1700, 500, 20, 0, 0, 0, 0},
    {"アンバー", 1600, 1000, 30, 0, 0, 0, 0},
    {"アイボリー", 1500, 1500, 100, 0, 0, 0, 0},
    {"ラピス・ラズリ", 1400, 3000, 150, 0, 0, 0, 0},
    {"クリスタル", 1300, 4500, 200, 0, 0, 0, 0},
    {"トパーズ", 1200, 6000, 500, 0, 0, 0, 0},
    {"ガーネット", 1100, 8000, 750, 0, 0, 0, 0},
    {"ゴールド", 1000, 10000, 1000, 0, 0, 0, 0},
    {"トルコ石", 900, 15000, 1500, 0, 0, 0, 0},
    {"オパール", 800, 20000, 2000, 0, 0, 0, 0},
    {"アクアマリン", 700, 25000, 2500, 0, 0, 0, 0},
    {"ジェダイト", 600, 30000, 5000, 0, 0, 0, 0},
    {"パール", 500, 40000, 6000, 0, 0, 0, 0},
    {"ルビー", 400, 50000, 7000, 0, 0, 0, 0},
    {"サファイア", 300, 60000, 20000, 0, 0, 0, 0},
    {"ダイヤモンド", 200, 80000, 25000, 0, 0, 0, 0},
    {"エメラルド", 100, 100000, 30000, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0, 0},
};

// Index 8 ends in 壷, the same character as the category word; the other pots in 壺.
const ZQV_TreasureDef AntiqueTable[AntiqueCount + 1] = {
    {"トーマス・アンダーソンの壺", 1200, 7000, 1000, 0, 0, 0, 0},
    {"シンシア・ガビトニーの楽器", 1100, 8000, 1500, 0, 0, 0, 0},
    {"ドナウ・ローランの絵画", 1000, 9000, 2000, 0, 0, 0, 0},
    {"ゴーリキの彫刻", 900, 10000, 2500, 0, 0, 0, 0},
    {"Ｄ・Ｌ・スココビッチの壺", 800, 20000, 6000, 0, 0, 0, 0},
    {"zuv・dovの楽器", 700, 30000, 8000, 0, 0, 0, 0},
    {"Ｕ・ヴィッチモントの絵画", 600, 40000, 10000, 0, 0, 0, 0},
    {"Ｌ・シンプソンの彫刻", 500, 50000, 12000, 0, 0, 0, 0},
    {"オリーブ・オーランの壷", 400, 100000, 30000, 0, 0, 0, 0},
    {"オホクラマ・アーリーの楽器", 300, 150000, 35000, 0, 0, 0, 0},
    {"Ｋ・Ｆ・クラガノンの絵画", 200, 200000, 40000, 0, 0, 0, 0},
    {"ミシェール・ラバウアーの彫刻", 100, 250000, 45000, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0, 0},
};

// The flags combine ZQV_EquipFlags: 0x500 on the first row is ZQV_EquipNeverWears plus
// ZQV_EquipCounter, and 0x1F0 is ZQV_EquipCounter plus a knock-back of 0xF0 >> 4 = 15 cells.
const ZQV_EquipDef WeaponTable[WeaponCount + 1] = {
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
    {0, nullptr, 0, 0, 0, 0, 0, 0},
};

// The low four bits of the flags give the arrows per loading, so 5 means five arrows, while 0x200
// has none there and sets ZQV_EquipNoArrows. The first row's 0x600 adds ZQV_EquipNeverWears to
// that.
const ZQV_EquipDef BowTable[BowCount + 1] = {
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
    {0, nullptr, 0, 0, 0, 0, 0, 0},
};

// Here attack and accuracy are defensive: the first row has a 50 percent chance to block and then
// takes 1 off the damage.
const ZQV_EquipDef ArmourTable[ArmourCount + 1] = {
    {30, "革鎧", 1, 50, 0, 0, 3000, 0},
    {30, "イケてる革鎧", 1, 100, 0, 0, 10000, 0},
    {30, "頑丈な革鎧", 2, 100, 0, 0, 40000, 0},
    {0, nullptr, 0, 0, 0, 0, 0, 0},
};

// The order must follow SupplyKind and match SupplyPrices: SupplyDetector, 18, is the last entry
// in both. Leaving out an entry would still compile, with a null name at the end.
const LPCSTR SupplyNames[SupplyKindCount] = {
    "爆弾", "剛硫酸", "食料", "矢", "ピックアックス", "ランタンの予備燃料", "掘削機の燃料",
    "薬草", "とりもち", "掘削モグラ", "空圧ガード", "すり抜けゼリー", "敷居カーテン",
    "手榴弾", "重爆弾", "木っ端微塵爆弾", "分身くん", "修理具材", "探知機",
};

const int SupplyPrices[SupplyKindCount] = {
    600, 2000, 300, 800, 1200, 200, 3500, 1500, 400, 25000,
    3000, 1200, 3000, 2500, 4000, 16000, 25000, 2500, 12000,
};

// The antique rows must repeat pot, instrument, painting, sculpture for this to fit: index 9 AND 3
// is 1, an instrument.
const LPCSTR AntiqueCategoryNames[4] = {"壷", "楽器", "絵画", "彫刻"};

// "Norble" is the word the lists have always shown.
const LPCSTR LevelWordsEnglish[LevelWordCount] = {"Normal", "Fine", "Excellent", "Norble", "Royal", "Deity"};
// Runs parallel to the English words, so one level picks the same rank in both.
const LPCSTR LevelWordsJapanese[LevelWordCount] = {"ノーマル", "ファイン", "エクセレント", "ノーブル", "ロイヤル", "デイティ"};

const ZQV_TreasureDef* GetJewelDef(int index) {
  return index >= 0 && index < JewelCount ? &JewelTable[index] : nullptr;
}

// Index 12, the closing row, already answers null, so a caller never gets a row with a null name.
const ZQV_TreasureDef* GetAntiqueDef(int index) {
  return index >= 0 && index < AntiqueCount ? &AntiqueTable[index] : nullptr;
}

const ZQV_TreasureDef* GetTreasureDef(int kind, int index) {
  switch (kind) {
    case ZQV_ItemJewel: return GetJewelDef(index);
    case ZQV_ItemAntique: return GetAntiqueDef(index);
    default: return nullptr;
  }
}

// Each kind has its own limit: index 5 is a row for a weapon or a bow, but null for armour, which
// has three.
const ZQV_EquipDef* GetEquipDef(int kind, int index) {
  switch (kind) {
    case ZQV_ItemWeapon: return index >= 0 && index < WeaponCount ? &WeaponTable[index] : nullptr;
    case ZQV_ItemBow: return index >= 0 && index < BowCount ? &BowTable[index] : nullptr;
    case ZQV_ItemArmour: return index >= 0 && index < ArmourCount ? &ArmourTable[index] : nullptr;
    default: return nullptr;
  }
}

LPCSTR GetSupplyName(int supply) {
  return supply >= 0 && supply < SupplyKindCount ? SupplyNames[supply] : "";
}

// The 0 cannot be mistaken for a real price, as the cheapest supply costs 200.
int GetSupplyPrice(int supply) {
  return supply >= 0 && supply < SupplyKindCount ? SupplyPrices[supply] : 0;
}

// Only levels 0 to 5 have a word. GetLevel keeps the void mark in bit 31, so such a level becomes
// negative as an int and gives the empty text.
LPCSTR GetLevelWordEnglish(int level) {
  return level >= 0 && level < LevelWordCount ? LevelWordsEnglish[level] : "";
}

LPCSTR GetLevelWordJapanese(int level) {
  return level >= 0 && level < LevelWordCount ? LevelWordsJapanese[level] : "";
}
