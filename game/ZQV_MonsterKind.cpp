// MonsterKindTable and the strength predicates that enemy placement and the maze choice use.
#include "game/ZQV_MonsterKind.h"

// Columns: name, image, mask, hit points, period, actions, melee damage, evasion, defence,
// ranged damage, ranged hit, reach, melee hit, missile, territory, reserved, reward, move, passage.
const ZQV_MonsterKind MonsterKindTable[MonsterKindCount + 1] = {
    {"むひょ太郎", 180, 181, 1, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 3, 0, 0, 1, 1},
    {"アゴーン", 182, 183, 2, 3, 2, 1, 15, 1, 1, 50, 3, 75, "唾", 3, 0, 0, 4, 0},
    {"バード", 184, 185, 1, 2, 3, 1, 30, 0, 0, 0, 1, 75, nullptr, 3, 0, 0, 1, 0},
    {"スライム", 186, 187, 1, 3, 1, 3, 0, 3, 2, 50, 2, 50, "酸", 2, 0, 0, 1, 0},
    {"ゴースト", 157, 158, 3, 1, 1, 1, 50, 0, 0, 0, 1, 75, nullptr, 3, 0, 0, 4, 2},
    {"赤鬼", 188, 189, 6, 3, 2, 5, 0, 0, 3, 75, 2, 90, "金棒", 4, 0, 0, 4, 1},
    {"青鬼", 190, 191, 6, 3, 2, 3, 0, 0, 5, 90, 4, 50, "金棒", 3, 0, 0, 4, 1},
    {"ブタアザラシ", 194, 195, 8, 3, 1, 2, 0, 0, 0, 0, 1, 40, nullptr, 2, 0, 0, 0x11, 0},
    {"でかうお", 196, 197, 3, 4, 3, 1, 30, 0, 0, 0, 1, 60, nullptr, 3, 0, 0, 0x11, 0},
    {"鼻水太郎", 198, 199, 1, 2, 1, 1, 0, 0, 1, 70, 2, 50, "鼻水", 2, 0, 0, 4, 1},
    {"キャット", 200, 201, 3, 1, 1, 2, 30, 0, 1, 50, 2, 70, "刺", 3, 0, 0, 0x11, 0},
    {"大ヘビ", 202, 203, 3, 2, 3, 2, 50, 0, 0, 0, 1, 90, nullptr, 3, 0, 0, 4, 0},
    {"犬男", 204, 205, 5, 3, 2, 3, 20, 1, 0, 0, 1, 70, nullptr, 3, 0, 0, 4, 1},
    {"コウモリ", 206, 207, 1, 1, 1, 2, 30, 0, 1, 60, 3, 80, "酸", 3, 0, 0, 4, 1},
    {"女人像", 208, 209, 3, 2, 1, 3, 20, 2, 2, 75, 2, 50, "石つぶて", 2, 0, 0, 0x11, 1},
    {"金の猫", 210, 211, 4, 3, 2, 3, 10, 3, 0, 0, 1, 60, nullptr, 3, 0, 0, 0x11, 1},
    {"炎の猫", 212, 213, 4, 3, 2, 3, 20, 1, 4, 60, 4, 60, "炎", 4, 0, 0, 4, 1},
    {"のっぺらマッチョ", 214, 215, 5, 1, 1, 4, 0, 0, 0, 0, 1, 60, nullptr, 2, 0, 0, 4, 1},
    {"カタアザラシ", 216, 217, 8, 3, 1, 2, 0, 2, 0, 0, 1, 60, nullptr, 2, 0, 0, 0x11, 0},
    {"つのバード", 218, 219, 2, 2, 3, 2, 80, 0, 0, 0, 1, 90, nullptr, 4, 0, 0, 4, 0},
    {"岩アゴーン", 220, 221, 1, 3, 2, 1, 0, 4, 1, 50, 3, 80, "岩の唾", 3, 0, 0, 0x11, 1},
    {"トゲコウモリ", 222, 223, 3, 1, 1, 5, 60, 0, 3, 60, 3, 80, "酸", 3, 0, 0, 4, 0},
    {"骨男", 224, 225, 3, 3, 2, 2, 0, 0, 0, 0, 1, 70, nullptr, 3, 0, 0, 4, 1},
    {"骨剣士", 226, 227, 4, 3, 2, 3, 20, 1, 0, 0, 1, 90, nullptr, 3, 0, 0, 4, 1},
    {"骨ゴーレム", 228, 229, 8, 1, 1, 4, 30, 2, 0, 0, 1, 75, nullptr, 3, 0, 0, 4, 1},
    {"赤ヘビ", 230, 231, 4, 2, 3, 3, 50, 1, 0, 0, 1, 90, nullptr, 3, 0, 0, 4, 0},
    {"シブ太郎", 237, 238, 2, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 2, 0, 0, 2, 1},
    {"暴れ竜", 243, 244, 2, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 2, 0, 0, 0x102, 1},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0},
};

namespace {

// The name is empty text, not null, so it can be used as a string and is not taken for the row
// that ends the table.
const ZQV_MonsterKind kNoMonsterKind = {"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0};

}  // namespace

// Kind 28 gets the fallback too, not the table's closing row with its null name. Both rows are
// static, so the reference stays valid.
const ZQV_MonsterKind& GetMonsterKind(int kind) {
  return kind >= 0 && kind < MonsterKindCount ? MonsterKindTable[kind] : kNoMonsterKind;
}

// The monster must act less than once a turn and have neither defence nor evasion. Ranged damage
// is not looked at, so a weak kind may still have a missile.
bool ZQV_MonsterKind::IsWeak() const {
  return hitPoints <= 2 && actions < period && meleeDamage <= 2 && defence == 0 && evasion == 0;
}

// Each limit is looser than in IsWeak, so every weak kind is also mild. The fallback row of zeros
// is mild but not weak, because 0 actions is not less than 0.
bool ZQV_MonsterKind::IsMild() const {
  return hitPoints <= 4 && actions <= period && meleeDamage <= 3 && defence <= 1 && evasion <= 40;
}

// One action a turn is enough only for a kind that passes doors or walls; three actions in two
// turns is enough by itself. Evasion of 40 also counts.
bool ZQV_MonsterKind::IsQuick() const {
  return actions > period || (actions == period && (passage & (ZQV_PassDoors | ZQV_PassWalls)) != 0) ||
         evasion >= 40;
}

// Strong blows alone do not qualify: with melee damage 5, a reach of 1 still answers false.
bool ZQV_MonsterKind::IsHardHitting() const {
  return (meleeDamage > 4 || rangedDamage >= 5) && meleeDamage > 0 && reach > 1;
}

// Either one is enough, so a kind with 1 hit point and defence 3 is tough.
bool ZQV_MonsterKind::IsTough() const { return defence >= 1 || hitPoints >= 4; }

bool ZQV_MonsterKind::IsStrong() const {
  // Leaves out the evasion test of IsQuick, since evasion earns its own point below and would
  // otherwise count twice.
  bool quickMove = actions > period || (actions == period && (passage & (ZQV_PassDoors | ZQV_PassWalls)) != 0);
  // Each true test adds 1. Defence 2, 8 hit points, melee damage 4, one action a turn through
  // doors and evasion 30 make 4 points, so strong; defence 4 alone makes 1.
  int points = (defence > 1) + (hitPoints > 6) + (meleeDamage > 3) + quickMove + (evasion >= 40);
  return points >= 2;
}
