// Tests of MonsterKindTable and the strength predicates.
#include <gtest/gtest.h>

#include <set>

#include "game/ZQV_MonsterKind.h"

namespace {

std::set<int> KindsWhere(bool (ZQV_MonsterKind::*predicate)() const) {
  std::set<int> kinds;
  for (int i = 0; MonsterKindTable[i].name; ++i) {
    const ZQV_MonsterKind& kind = MonsterKindTable[i];  // (table[i].*p)() trips GCC's bounds check
    if ((kind.*predicate)()) kinds.insert(i);
  }
  return kinds;
}

TEST(MonsterKindTableTest, WalkStopsAtTheTerminatingRow) {
  int count = 0;
  while (MonsterKindTable[count].name) ++count;
  EXPECT_EQ(count, MonsterKindCount);
  EXPECT_EQ(MonsterKindTable[MonsterKindCount].hitPoints, 0);
  EXPECT_STREQ(MonsterKindTable[0].name, "むひょ太郎");
  EXPECT_STREQ(MonsterKindTable[27].name, "暴れ竜");
}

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
    if (MonsterKindTable[i].moveFlags == (ZQV_MoveWander | ZQV_MoveHuntWhenProvoked)) provoked.insert(i);
    if (MonsterKindTable[i].moveFlags == ZQV_MoveAmbush) ambushers.insert(i);
  }
  EXPECT_EQ(provoked, (std::set<int>{7, 8, 10, 14, 15, 18, 20}));
  EXPECT_EQ(ambushers, (std::set<int>{26}));
  EXPECT_EQ(MonsterKindTable[4].passage, ZQV_PassWalls);
}

TEST(MonsterKindTableTest, LookupOutsideTheTableIsANamelessRow) {
  for (int kind : {-1, 28, 1000}) {
    const ZQV_MonsterKind& row = GetMonsterKind(kind);
    EXPECT_STREQ(row.name, "") << kind;
    EXPECT_EQ(row.hitPoints, 0) << kind;
  }
  EXPECT_EQ(&GetMonsterKind(5), &MonsterKindTable[5]);
}

}  // namespace
