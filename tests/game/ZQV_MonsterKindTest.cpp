// Tests of MonsterKindTable and the strength predicates.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "game/ZQV_MonsterKind.h"

namespace {

// Checks the table of monster kinds cell by cell, then the yes-or-no traits derived from its
// columns, and the lookup by kind number. KindsWhere runs one trait over the table up to the row
// with the null name and collects the matching indices, so a trait is compared as a whole set: a
// kind wrongly added fails just like one missing. A kind's number is its row index, so inserting
// or moving rows renumbers kinds and breaks the sets below.
std::set<int> KindsWhere(bool (ZQV_MonsterKind::*predicate)() const) {
  std::set<int> kinds;
  for (int i = 0; MonsterKindTable[i].name; ++i) {
    const ZQV_MonsterKind& kind = MonsterKindTable[i];  // (table[i].*p)() trips GCC's bounds check
    if ((kind.*predicate)()) kinds.insert(i);
  }
  return kinds;
}

// Walks by name and not by count, which proves that the count and the terminating row agree. A row
// added without raising MonsterKindCount fails here.
TEST(MonsterKindTableTest, WalkStopsAtTheTerminatingRow) {
  int count = 0;
  while (MonsterKindTable[count].name) ++count;
  EXPECT_EQ(count, MonsterKindCount);
  EXPECT_EQ(MonsterKindTable[MonsterKindCount].hitPoints, 0);
  EXPECT_STREQ(MonsterKindTable[0].name, "むひょ太郎");
  EXPECT_STREQ(MonsterKindTable[27].name, "暴れ竜");
}

// Every column of every row, as the kinds were designed; the reserved column is 0 throughout.
TEST(MonsterKindTableTest, EveryRowAsDesigned) {
  // Rows are filled by position, so the field order is the column order of the list below. The
  // reserved column has no field; its 0 is written into the expected tuple instead. A null missile
  // means the kind has no named ranged attack.
  struct Row {
    int index;
    const char* name;
    int image, mask, hitPoints, period, actions, melee, evasion, defence, ranged, rangedHit, reach, meleeHit;
    const char* missile;
    int territory, reward, move, passage;
  };
  const Row rows[] = {
      {0, "むひょ太郎", 180, 181, 1, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 3, 0, 1, 1},
      {1, "アゴーン", 182, 183, 2, 3, 2, 1, 15, 1, 1, 50, 3, 75, "唾", 3, 0, 4, 0},
      {2, "バード", 184, 185, 1, 2, 3, 1, 30, 0, 0, 0, 1, 75, nullptr, 3, 0, 1, 0},
      {3, "スライム", 186, 187, 1, 3, 1, 3, 0, 3, 2, 50, 2, 50, "酸", 2, 0, 1, 0},
      {4, "ゴースト", 157, 158, 3, 1, 1, 1, 50, 0, 0, 0, 1, 75, nullptr, 3, 0, 4, 2},
      {5, "赤鬼", 188, 189, 6, 3, 2, 5, 0, 0, 3, 75, 2, 90, "金棒", 4, 0, 4, 1},
      {6, "青鬼", 190, 191, 6, 3, 2, 3, 0, 0, 5, 90, 4, 50, "金棒", 3, 0, 4, 1},
      {7, "ブタアザラシ", 194, 195, 8, 3, 1, 2, 0, 0, 0, 0, 1, 40, nullptr, 2, 0, 0x11, 0},
      {8, "でかうお", 196, 197, 3, 4, 3, 1, 30, 0, 0, 0, 1, 60, nullptr, 3, 0, 0x11, 0},
      {9, "鼻水太郎", 198, 199, 1, 2, 1, 1, 0, 0, 1, 70, 2, 50, "鼻水", 2, 0, 4, 1},
      {10, "キャット", 200, 201, 3, 1, 1, 2, 30, 0, 1, 50, 2, 70, "刺", 3, 0, 0x11, 0},
      {11, "大ヘビ", 202, 203, 3, 2, 3, 2, 50, 0, 0, 0, 1, 90, nullptr, 3, 0, 4, 0},
      {12, "犬男", 204, 205, 5, 3, 2, 3, 20, 1, 0, 0, 1, 70, nullptr, 3, 0, 4, 1},
      {13, "コウモリ", 206, 207, 1, 1, 1, 2, 30, 0, 1, 60, 3, 80, "酸", 3, 0, 4, 1},
      {14, "女人像", 208, 209, 3, 2, 1, 3, 20, 2, 2, 75, 2, 50, "石つぶて", 2, 0, 0x11, 1},
      {15, "金の猫", 210, 211, 4, 3, 2, 3, 10, 3, 0, 0, 1, 60, nullptr, 3, 0, 0x11, 1},
      {16, "炎の猫", 212, 213, 4, 3, 2, 3, 20, 1, 4, 60, 4, 60, "炎", 4, 0, 4, 1},
      {17, "のっぺらマッチョ", 214, 215, 5, 1, 1, 4, 0, 0, 0, 0, 1, 60, nullptr, 2, 0, 4, 1},
      {18, "カタアザラシ", 216, 217, 8, 3, 1, 2, 0, 2, 0, 0, 1, 60, nullptr, 2, 0, 0x11, 0},
      {19, "つのバード", 218, 219, 2, 2, 3, 2, 80, 0, 0, 0, 1, 90, nullptr, 4, 0, 4, 0},
      {20, "岩アゴーン", 220, 221, 1, 3, 2, 1, 0, 4, 1, 50, 3, 80, "岩の唾", 3, 0, 0x11, 1},
      {21, "トゲコウモリ", 222, 223, 3, 1, 1, 5, 60, 0, 3, 60, 3, 80, "酸", 3, 0, 4, 0},
      {22, "骨男", 224, 225, 3, 3, 2, 2, 0, 0, 0, 0, 1, 70, nullptr, 3, 0, 4, 1},
      {23, "骨剣士", 226, 227, 4, 3, 2, 3, 20, 1, 0, 0, 1, 90, nullptr, 3, 0, 4, 1},
      {24, "骨ゴーレム", 228, 229, 8, 1, 1, 4, 30, 2, 0, 0, 1, 75, nullptr, 3, 0, 4, 1},
      {25, "赤ヘビ", 230, 231, 4, 2, 3, 3, 50, 1, 0, 0, 1, 90, nullptr, 3, 0, 4, 0},
      {26, "シブ太郎", 237, 238, 2, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 2, 0, 2, 1},
      {27, "暴れ竜", 243, 244, 2, 2, 1, 1, 0, 0, 0, 0, 1, 50, nullptr, 2, 0, 0x102, 1},
  };
  // Guards against a kind added to the table but not listed here, which the loop below would
  // otherwise pass over.
  ASSERT_EQ(std::size(rows), static_cast<std::size_t>(MonsterKindCount));
  for (const Row& r : rows) {
    const ZQV_MonsterKind& k = MonsterKindTable[r.index];
    // Names are turned into strings so that the tuples compare text and not addresses. Building a
    // string from a null pointer is undefined, so "-", which no row uses as an attack name, takes
    // the place of null on both sides.
    const auto got = std::make_tuple(std::string(k.name), k.imageBitmap, k.maskBitmap, k.hitPoints, k.period, k.actions,
                                     k.meleeDamage, k.evasion, k.defence, k.rangedDamage, k.rangedHit, k.reach,
                                     k.meleeHit, std::string(k.rangedAttackName ? k.rangedAttackName : "-"),
                                     k.territory, k.reserved, k.killReward, k.moveFlags, k.passage);
    // Must list the columns in the same order as the tuple above. Most are plain ints, so a swap
    // would still compile and just compare the wrong columns.
    const auto want = std::make_tuple(std::string(r.name), r.image, r.mask, r.hitPoints, r.period, r.actions, r.melee,
                                      r.evasion, r.defence, r.ranged, r.rangedHit, r.reach, r.meleeHit,
                                      std::string(r.missile ? r.missile : "-"), r.territory, 0, r.reward, r.move,
                                      r.passage);
    EXPECT_EQ(got, want) << "kind " << r.index;
  }
}

// The traits overlap: all the weak kinds are mild too, and kind 21 is quick, hard-hitting and
// strong at once. In this table the hard-hitting kinds are the ones with a 5 in the melee or
// ranged damage column, and the tough ones have some defence or at least 5 hit points, such as
// kind 7 with defence 0 and 8 hit points. Changing a number in a row can therefore move its kind
// in or out of a set.
TEST(MonsterKindTableTest, PredicateMemberSets) {
  struct Case {
    bool (ZQV_MonsterKind::*predicate)() const;
    std::set<int> members;
    const char* name;
  } cases[] = {
      {&ZQV_MonsterKind::IsWeak, {0, 9, 26, 27}, "weak"},
      {&ZQV_MonsterKind::IsMild, {0, 1, 8, 9, 10, 13, 16, 22, 23, 26, 27}, "mild"},
      {&ZQV_MonsterKind::IsQuick, {2, 4, 11, 13, 17, 19, 21, 24, 25}, "quick"},
      {&ZQV_MonsterKind::IsHardHitting, {5, 6, 21}, "hard-hitting"},
      {&ZQV_MonsterKind::IsTough, {1, 3, 5, 6, 7, 12, 14, 15, 16, 17, 18, 20, 23, 24, 25}, "tough"},
      {&ZQV_MonsterKind::IsStrong, {4, 11, 17, 18, 19, 21, 24, 25}, "strong"},
  };
  for (const auto& c : cases) EXPECT_EQ(KindsWhere(c.predicate), c.members) << c.name;
}

TEST(MonsterKindTableTest, MovementBitsOfTheRows) {
  EXPECT_NE(MonsterKindTable[27].moveFlags & ZQV_MoveNeverPlaced, 0);
  for (int i = 0; i < 27; ++i) EXPECT_EQ(MonsterKindTable[i].moveFlags & ZQV_MoveNeverPlaced, 0) << i;
  std::set<int> provoked, ambushers;
  for (int i = 0; i < MonsterKindCount; ++i) {
    // Compares the whole flag word, so a kind with any further bit doesn't count.
    if (MonsterKindTable[i].moveFlags == (ZQV_MoveWander | ZQV_MoveHuntWhenProvoked)) provoked.insert(i);
    // Testing the bit alone would also catch kind 27, whose 0x102 contains the ambush bit beside
    // the one that keeps it from being placed.
    if (MonsterKindTable[i].moveFlags == ZQV_MoveAmbush) ambushers.insert(i);
  }
  EXPECT_EQ(provoked, (std::set<int>{7, 8, 10, 14, 15, 18, 20}));
  EXPECT_EQ(ambushers, (std::set<int>{26}));
  EXPECT_EQ(MonsterKindTable[4].passage, ZQV_PassWalls);
}

// Kind 28 is the terminating row, whose name is null, yet the lookup must answer with an empty
// name. Callers can thus use the name of any kind number without a null check. A number inside the
// table gives a reference to the row itself and not a copy, which is why the last check compares
// addresses.
TEST(MonsterKindTableTest, LookupOutsideTheTableIsANamelessRow) {
  for (int kind : {-1, 28, 1000}) {
    const ZQV_MonsterKind& row = GetMonsterKind(kind);
    EXPECT_STREQ(row.name, "") << kind;
    EXPECT_EQ(row.hitPoints, 0) << kind;
  }
  EXPECT_EQ(&GetMonsterKind(5), &MonsterKindTable[5]);
}

}  // namespace
