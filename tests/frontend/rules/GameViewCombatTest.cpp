// Combat: the player's blow, charge and bow, wear and breakage, killing, and the enemy phase.
#include <functional>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TurnsTestSupport.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Monster kinds of the table used here.
constexpr int kMuhyo = 0;       // 1 hp, 1 action in 2 turns, wanders
constexpr int kSlime = 3;       // defence 3
constexpr int kAoOni = 6;       // reach 4, missile "金棒"
constexpr int kButa = 7;        // 8 hp, 1 action in 3 turns, hunts when provoked
constexpr int kSnake = 11;      // 3 hp, 3 actions in 2 turns, hunts
constexpr int kTsunoBird = 19;  // evasion 80

// The fixture's floor is 5 x 4 with the player at (2, 1) facing north.
class CombatTest : public TurnsTest {
 protected:
  void SetUp() override {
    TurnsTest::SetUp();
    View().m_data.m_hitPoints = 30;
    // Fuel decides how far the player sees. With 600 the bow's targets are in view; the bow key
    // test lowers it to 100 to make the view shorter than the bow's range.
    View().m_data.m_lanternFuel = 600;
  }

  // Puts a new monster on the cell and writes the same coordinates into the monster. Tests that
  // move monsters check both places, so the two must agree from the start.
  ZQV_Enemy* Put(int x, int y, int kind) {
    auto* enemy = new ZQV_Enemy;
    enemy->m_monsterKind = kind;
    enemy->m_position.Set(x, y, HeadingSouth);
    Cell(m_floor, x, y)->SetEnemy(enemy);
    return enemy;
  }
  // Appends the weapon and selects it by its new last index. Entry 0 stays the starting dagger,
  // and repeated calls in a loop add fresh, unworn weapons rather than replacing the last one.
  void UseWeapon(int kind, int index) {
    View().m_data.m_weapons.Add(new ZQV_Item(kind, index));
    View().m_data.m_weaponChoice = static_cast<int>(View().m_data.m_weapons.GetSize() - 1);
  }
  // Only equips a bow. The command behind the bow key is View().UseBow(), a different function
  // with the same name.
  void UseBow(int index) {
    View().m_data.m_bows.Add(new ZQV_Item(ZQV_ItemBow, index));
    View().m_data.m_bowChoice = static_cast<int>(View().m_data.m_bows.GetSize() - 1);
  }
  // Seeds theRandom with the first seed whose next draws satisfy want.
  static void SeedWhere(const std::function<bool(const std::vector<int>&)>& want) {
    // Tries seeds 1 to 99999, showing the predicate the first 12 draws of each. Call it right
    // before the code under test, because a draw taken in between shifts the indices the predicate
    // was written for.
    for (int seed = 1; seed < 100000; ++seed) {
      theRandom.SetSeed(seed);
      std::vector<int> draws;
      for (int i = 0; i < 12; ++i) draws.push_back(theRandom.Next());
      if (want(draws)) {
        // Looking at the draws used them up, so the seed is set again to make the game see the
        // same ones.
        theRandom.SetSeed(seed);
        return;
      }
    }
    // FAIL returns only from this helper; the calling test goes on, already marked as failed.
    FAIL() << "no seed gives those draws";
  }
  static int Count(const Texts& texts, const std::string& part) {
    int n = 0;
    // Adds one for each text that contains the part, however often the part occurs inside it.
    for (const std::string& text : texts) n += text.find(part) != std::string::npos;
    return n;
  }
  bool HasDeath() {
    const Texts texts = Queue();
    return Count(texts, "あなたは死にました。") + Count(texts, "あなたは、この世の煩わしさから解放されました。") > 0;
  }
};

TEST_F(CombatTest, HitChanceIsAccuracyLessEvasionBetweenFiveAndNinety) {
  struct Row {
    int itemKind, itemIndex, monster, hitDraw;
    bool hits;
    const char* why;
  };
  // Each pair of rows sits on both sides of one limit. Accuracy 60 against evasion 80 would be -20
  // and is raised to 5, so a draw of 4 hits and 5 misses. At the top, 100 is cut to 90 while 95 is
  // left alone. The armour rows hold a piece of armour as the weapon to get the 100.
  const Row rows[] = {
      {ZQV_ItemWeapon, 0, kMuhyo, 94, true, "95 against 0 stays 95"},
      {ZQV_ItemWeapon, 0, kMuhyo, 95, false, "95 against 0 stays 95"},
      {ZQV_ItemArmour, 1, kMuhyo, 89, true, "100 becomes 90"},
      {ZQV_ItemArmour, 1, kMuhyo, 90, false, "100 becomes 90"},
      {ZQV_ItemWeapon, 2, kTsunoBird, 4, true, "60 against 80 becomes 5"},
      {ZQV_ItemWeapon, 2, kTsunoBird, 5, false, "60 against 80 becomes 5"},
  };
  for (const Row& row : rows) {
    // The monster of the row before may have survived, so the cell is emptied first.
    Cell(m_floor, 2, 0)->SetEnemy(nullptr);
    ZQV_Enemy* enemy = Put(2, 0, row.monster);
    UseWeapon(row.itemKind, row.itemIndex);
    ClearMessages();
    // Draws: the hit tag, the hit, then the piercing draw (kept ordinary) or the miss text.
    SeedWhere([&](const std::vector<int>& d) { return d[1] % 100 == row.hitDraw && d[2] % 100 >= 10; });
    View().ResolveAttack(Cell(m_floor, 2, 0), 1);
    const Texts texts = Queue();
    ASSERT_GE(texts.size(), 2u) << row.why;
    // The first text names the weapon and the second gives the outcome, so a second text without
    // the miss sound at its front means a hit.
    EXPECT_EQ(texts[1].rfind("SE{se\\miss", 0) != 0, row.hits) << row.why << ": " << texts[1];
    // A hit can kill the 1 hp monster, so the pointer is followed only while the cell still holds
    // it. A monster that is still there has been provoked, even by a miss.
    if (Cell(m_floor, 2, 0)->m_enemy == enemy) {
      EXPECT_TRUE(enemy->m_flags & ZQV_EnemyProvoked) << row.why;
    }
  }
}

TEST_F(CombatTest, ChargeIntoAFreeCellLetsThePlayerStep) {
  // A result of 1 means the cell ahead is free to enter, whether it was empty or its monster has
  // just been killed; 0 means the player stays.
  EXPECT_EQ(View().Charge(), 1);
  EXPECT_TRUE(Queue().empty());
}

TEST_F(CombatTest, ChargeThatKillsClearsTheCellAndPaysTheReward) {
  Put(2, 0, kMuhyo);
  View().m_data.m_killReward = 5;
  // In order: an even hit tag gives hit1, the blow lands under 95, a draw of 10 or more keeps it
  // from piercing, and an odd death tag gives enemy_dead2.
  SeedWhere([](const std::vector<int>& d) { return d[0] % 2 == 0 && d[1] % 100 < 95 && d[2] % 100 >= 10 && d[3] % 2 == 1; });
  EXPECT_EQ(View().Charge(), 1);
  EXPECT_EQ(Queue(), (Texts{"SE{se\\charge.ogg}むひょ太郎に突撃した！", "ダガーで攻撃！", "SE{se\\hit1.ogg}ヒット！！",
                            "SE{se\\enemy_dead2.ogg}むひょ太郎を排除した！！！"}));
  EXPECT_EQ(Cell(m_floor, 2, 0)->m_enemy, nullptr);
  // The reward is added to the 5 already there, not written over it.
  EXPECT_EQ(View().m_data.m_killReward, 5 + MonsterKindTable[kMuhyo].killReward);
}

TEST_F(CombatTest, ChargeThatLeavesTheMonsterStandingIsAnswered) {
  ZQV_Enemy* enemy = Put(2, 0, kButa);  // 8 hp, melee 2 at 40 percent
  // Blow: tag, hit, ordinary; answer: its hit, the hit tag, the hit text.
  SeedWhere([](const std::vector<int>& d) {
    return d[1] % 100 < 95 && d[2] % 100 >= 10 && d[3] % 100 < 40 && d[4] % 2 == 0 && d[5] % 3 == 1;
  });
  EXPECT_EQ(View().Charge(), 0);
  const Texts texts = Queue();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3], "敵の反撃だ！");
  EXPECT_EQ(texts[4], "SE{se\\enemy_hit1.ogg}ぐぁぁっ！");
  EXPECT_EQ(View().m_data.m_hitPoints, 30 - MonsterKindTable[kButa].meleeDamage);
  // m_damage counts upward from 0 towards the kind's hit points, so after one dagger hit it is 1
  // while the monster's 8 hp stay in the table.
  EXPECT_EQ(enemy->m_damage, 1);
  EXPECT_TRUE(enemy->m_flags & ZQV_EnemyProvoked);
}

TEST_F(CombatTest, AnsweredChargeThatMissesDrawsTheTextBeforeTheTag) {
  Put(2, 0, kButa);
  // The player misses on d[1], and d[2] only picks the miss text, so it is left free. The monster
  // misses on d[3]. The last two draws have opposite parity, so taking the tag before the text
  // would give a different line.
  SeedWhere([](const std::vector<int>& d) {
    return d[1] % 100 >= 95 && d[3] % 100 >= 40 && d[4] % 2 == 1 && d[5] % 2 == 0;
  });
  EXPECT_EQ(View().Charge(), 0);
  const Texts texts = Queue();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "SE{se\\miss2.ogg}おっと、危ない！");
  EXPECT_EQ(View().m_data.m_hitPoints, 30);
}

TEST_F(CombatTest, AVolleyReportsHitsAndPiercingTogether) {
  UseBow(4);  // five arrows a loading, attack 3, range 3
  View().m_data.m_bows.GetItem(1)->m_flags = ZQV_ItemLoaded;
  ZQV_Enemy* enemy = Put(2, 3, kButa);  // two cells south; turn to face it
  View().m_data.m_position.m_gridPos.m_heading = HeadingSouth;
  // Five shots at 75: hit ordinary, hit pierced, miss, miss, miss.
  SeedWhere([](const std::vector<int>& d) {
    return d[0] % 100 < 75 && d[1] % 100 >= 10 && d[2] % 100 < 75 && d[3] % 100 < 10 && d[4] % 100 >= 75 &&
           d[5] % 100 >= 75 && d[6] % 100 >= 75;
  });
  const int arrows = View().m_data.m_arrows;
  EXPECT_EQ(View().ResolveAttack(Cell(m_floor, 2, 3), 2), 0);
  const Texts texts = Queue();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "SE{se\\attack_range.ogg}ドキュウで攻撃！");
  EXPECT_EQ(texts[1], "SE{se\\hit_range.ogg}2発ヒット！　うち1発貫通！！");
  // Six damage against 8 hp leaves the monster alive, so the pointer can still be read here.
  EXPECT_EQ(enemy->m_damage, 0 + 3 + 3);
  EXPECT_EQ(View().m_data.m_bows.GetItem(1)->m_flags & ZQV_ItemLoaded, 0);
  // The arrows were paid for when the bow was loaded. Firing clears the loaded flag, takes nothing
  // from the stock and wears the bow by 1 for the whole volley, not by 1 for each arrow.
  EXPECT_EQ(View().m_data.m_arrows, arrows);
  EXPECT_EQ(View().m_data.m_bows.GetItem(1)->m_count, 1);
}

TEST_F(CombatTest, AHarmlessBlowBouncesButStillThrowsBack) {
  UseWeapon(ZQV_ItemWeapon, 4);  // attack 1, knock-back without limit
  struct Row {
    bool wall;
    int result;
    int landY;
    const char* why;
  };
  // The slime's defence of 3 stops an attack of 1, yet the throw still happens. The floor is 4
  // cells high and joins at its edges, so from y 0 the slime goes north to 3, then 2, and stops
  // because the player is at 1. The result is 1 when the cell ahead was emptied.
  const Row rows[] = {
      {false, 1, 2, "thrown north round the floor, stopping before the player"},
      {true, 0, 0, "a wall behind it keeps it in place"},
  };
  for (const Row& row : rows) {
    // The first row leaves the slime at y 2, so the whole column is cleared, not just the cell
    // that is struck.
    for (int y = 0; y < 4; ++y) Cell(m_floor, 2, y)->SetEnemy(nullptr);
    // The slot holds a bare pointer, so the old threshold is deleted before the slot is
    // overwritten. Deleting a null one does nothing.
    delete *m_floor->GetThresholdSlot(2, 0, HeadingNorth);
    *m_floor->GetThresholdSlot(2, 0, HeadingNorth) = row.wall ? new TRV_Wall : nullptr;
    ZQV_Enemy* enemy = Put(2, 0, kSlime);
    ClearMessages();
    SeedWhere([](const std::vector<int>& d) { return d[1] % 100 < 80 && d[2] % 100 >= 10; });
    EXPECT_EQ(View().ResolveAttack(Cell(m_floor, 2, 0), 1), row.result) << row.why;
    const Texts texts = Queue();
    EXPECT_EQ(Count(texts, "しかし硬すぎて弾き返された……"), 1) << row.why;
    EXPECT_EQ(Count(texts, "スライムを奧へふっ飛ばした！"), row.result) << row.why;
    EXPECT_EQ(Cell(m_floor, 2, row.landY)->m_enemy, enemy) << row.why;
    EXPECT_EQ(enemy->m_position.m_y, row.landY) << row.why;
  }
}

TEST_F(CombatTest, AWeaponWornOutBreaksOrIsRepairedOnce) {
  struct Row {
    int flags;
    bool removed;
    int wearAfter;
  };
  // The repair leaves wear at two fifths of the durability: 2 * 70 / 5 = 28, so 42 more points of
  // wear before it breaks again. wearAfter is not checked in the row where the weapon is removed.
  const Row rows[] = {{0, true, 0}, {ZQV_ItemProtected, false, 2 * 70 / 5}};
  for (const Row& row : rows) {
    // Drops the weapon the row before may have left, deleting the item before its slot goes. Entry
    // 0, the dagger, stays.
    while (View().m_data.m_weapons.GetSize() > 1) {
      delete View().m_data.m_weapons.GetItem(1);
      View().m_data.m_weapons.RemoveAt(1);
    }
    UseWeapon(ZQV_ItemWeapon, 1);  // durability 70
    ZQV_Item* weapon = View().m_data.m_weapons.GetItem(1);
    // One short of the durability of 70, so the single hit that follows breaks it.
    weapon->m_count = 69;
    weapon->m_flags = row.flags;
    Cell(m_floor, 2, 0)->SetEnemy(nullptr);
    Put(2, 0, kButa);
    ClearMessages();
    SeedWhere([](const std::vector<int>& d) { return d[1] % 100 < 95 && d[2] % 100 >= 10; });
    View().ResolveAttack(Cell(m_floor, 2, 0), 1);
    EXPECT_EQ(Count(Queue(), "レイピアが壊れた！"), 1);
    // A broken weapon leaves the list and the choice falls back to entry 0. The weapon pointer is
    // read only in the other branch, where the item is still in the list.
    if (row.removed) {
      EXPECT_EQ(View().m_data.m_weapons.GetSize(), 1);
      EXPECT_EQ(View().m_data.m_weaponChoice, 0);
    } else {
      EXPECT_EQ(Count(Queue(), "しかし修理具材によってある程度修復された！"), 1);
      EXPECT_EQ(weapon->m_count, row.wearAfter);
      // An exact comparison: the protected flag must be gone as well as the repaired flag set,
      // which is what limits the repair to one.
      EXPECT_EQ(weapon->m_flags, ZQV_ItemRepaired);
      EXPECT_EQ(View().m_data.m_weaponChoice, 1);
    }
  }
}

TEST_F(CombatTest, TheStartingWeaponNeverBreaks) {
  Put(2, 0, kButa);
  for (int i = 0; i < 20; ++i) View().ResolveAttack(Cell(m_floor, 2, 0), 1);
  EXPECT_EQ(Count(Queue(), "壊れた"), 0);
  EXPECT_EQ(View().m_data.m_weapons.GetSize(), 1);
}

TEST_F(CombatTest, TheBowKeyAnswersEveryCase) {
  struct Row {
    int bow;          // index into the bow table
    int arrows;
    int fuel;
    int monsterY;     // -1 none
    const char* text; // the first text queued
    int arrowsAfter;
    bool turn;
  };
  // Facing north from y 1, the cells ahead are y 0 and then, round the edge, y 3. A monster at 3
  // is therefore two cells ahead, within the bow's range of 3. Rows with turn false are refusals:
  // they leave both the arrows and the turn count as they were.
  const Row rows[] = {
      {0, 0, 600, 0, "ダガーで攻撃！", 0, true},                           // adjacent: the melee weapon
      {2, 3, 600, -1, "クロスボウに矢をセットしました。", 2, true},         // n = 1 loads
      {2, 0, 600, -1, "矢が不足していて、クロスボウの準備が行えません。", 0, false},
      {1, 5, 600, -1, "射程内に敵がいません。", 5, false},
      {1, 5, 100, -1, "視界内に敵がいません。", 5, false},                   // depth 2 < range 3
      {1, 0, 600, 3, "射程内に敵がいますが、矢がありません。", 0, false},
      {1, 2, 600, 3, "SE{se\\attack_range.ogg}ボウで攻撃！", 1, true},
  };
  for (const Row& row : rows) {
    for (int y = 0; y < 4; ++y) Cell(m_floor, 2, y)->SetEnemy(nullptr);
    View().m_data.m_position.m_gridPos.m_heading = HeadingNorth;
    // For 0 no bow is added; entry 0 of the list is selected instead.
    if (row.bow == 0) {
      View().m_data.m_bowChoice = 0;
    } else {
      UseBow(row.bow);
    }
    View().m_data.m_arrows = row.arrows;
    View().m_data.m_lanternFuel = row.fuel;
    // The guard absorbs what the monsters do in the turns that pass.
    View().m_data.m_airGuardTurns = 100;
    if (row.monsterY >= 0) Put(2, row.monsterY, kButa);
    ClearMessages();
    const LONGLONG turn = View().m_data.m_turn;
    View().UseBow();
    const Texts texts = Queue();
    ASSERT_FALSE(texts.empty()) << row.text;
    EXPECT_EQ(texts[0], row.text);
    EXPECT_EQ(View().m_data.m_arrows, row.arrowsAfter) << row.text;
    EXPECT_EQ(View().m_data.m_turn, turn + (row.turn ? 1 : 0)) << row.text;
  }
}

TEST_F(CombatTest, TheActionRateSpreadsActionsEvenly) {
  struct Row {
    int kind;
    std::vector<int> blows;
  };
  // After n turns the number of blows is n times the rate, rounded down. For the snake that is 1,
  // 3, 4, 6 in total, so 1, 2, 1, 2 turn by turn; for the other kind the total first reaches 1 on
  // turn 3.
  const Row rows[] = {
      {kSnake, {1, 2, 1, 2}},     // 3 actions in 2 turns
      {kButa, {0, 0, 1, 0, 0, 1}},  // 1 action in 3 turns
  };
  for (const Row& row : rows) {
    Cell(m_floor, 2, 0)->SetEnemy(nullptr);
    ZQV_Enemy* enemy = Put(2, 0, row.kind);
    // The second kind hunts only when provoked; without the flag it would not attack.
    enemy->m_flags = ZQV_EnemyProvoked;
    View().m_data.m_airGuardTurns = 1000;
    View().m_data.m_weaponChoice = 0;
    UseWeapon(ZQV_ItemWeapon, 1);  // no counterattack
    for (size_t i = 0; i < row.blows.size(); ++i) {
      ClearMessages();
      View().RunEnemyPhase();
      EXPECT_EQ(Count(Queue(), "が殴ってきた！"), row.blows[i]) << "kind " << row.kind << " turn " << i;
      // The acted mark must be cleared by the end of the phase, or the monster would be passed
      // over in the next one.
      EXPECT_EQ(enemy->m_flags & ZQV_EnemyActed, 0);
    }
    EXPECT_EQ(View().m_data.m_hitPoints, 30) << "the air guard takes every blow";
  }
}

TEST_F(CombatTest, BlowsComeWithTheSideTheyComeFrom) {
  struct Row {
    int x, y;
    const char* text;
  };
  // The player stands at (2, 1) facing north, so (2, 2) is behind, (1, 1) left and (3, 1) right. A
  // blow from the front names no side.
  const Row rows[] = {
      {2, 0, "大ヘビが殴ってきた！"},
      {2, 2, "後ろから大ヘビが殴ってきた！"},
      {1, 1, "左から大ヘビが殴ってきた！"},
      {3, 1, "右から大ヘビが殴ってきた！"},
  };
  UseWeapon(ZQV_ItemWeapon, 1);
  View().m_data.m_airGuardTurns = 1000;
  for (const Row& row : rows) {
    ZQV_Enemy* enemy = Put(row.x, row.y, kSnake);
    // A budget set beforehand is what the phase spends: 1 gives one blow here, and 2 gives two
    // blows in the test with two monsters.
    enemy->m_budget = 1;
    ClearMessages();
    View().RunEnemyPhase();
    const Texts texts = Queue();
    ASSERT_EQ(texts.size(), 2u) << row.text;
    EXPECT_EQ(texts[0], row.text);
    EXPECT_EQ(texts[1].rfind("SE{se\\", 0), 0u) << row.text;
    Cell(m_floor, row.x, row.y)->SetEnemy(nullptr);
  }
}

TEST_F(CombatTest, TheAirGuardAndTheArmourTakeTheBlow) {
  struct Row {
    int guard;
    int armourIndex;  // -1 none
    int wear;
    int hpAfter, wearAfter;
    const char* why;
  };
  // The blow does 2 damage and the armour's block takes off 2, leaving 30 hp. The armour lasts 30
  // blocks: the one at wear 29 still protects and breaks it, and from 30 on the full 2 comes
  // through. The air guard is used before the armour, which then takes no wear.
  const Row rows[] = {
      {0, -1, 0, 28, 0, "nothing worn: the full blow"},
      {5, 2, 0, 30, 0, "the air guard: nothing taken, the armour unworn"},
      {0, 2, 0, 30, 1, "a blocking armour takes 2 off and wears"},
      {0, 2, 29, 30, 30, "the last block breaks it"},
      {0, 2, 30, 28, 30, "a worn-out armour blocks no more"},
  };
  for (const Row& row : rows) {
    View().m_data.m_hitPoints = 30;
    View().m_data.m_airGuardTurns = row.guard;
    ZQV_Item& armour = View().m_data.m_armour;
    armour.m_kind = row.armourIndex >= 0 ? ZQV_ItemArmour : ZQV_ItemNone;
    armour.m_index = row.armourIndex >= 0 ? row.armourIndex : 0;
    View().m_data.m_armour.m_count = row.wear;
    ClearMessages();
    // The attack is made with accuracy 90, so a first draw below 90 makes it land.
    SeedWhere([](const std::vector<int>& d) { return d[0] % 100 < 90; });
    View().MonsterAttack(CGameView::MonsterBlow, 90, 2);
    EXPECT_EQ(View().m_data.m_hitPoints, row.hpAfter) << row.why;
    EXPECT_EQ(View().m_data.m_armour.m_count, row.wearAfter) << row.why;
    EXPECT_EQ(Count(Queue(), "頑丈な革鎧が壊れた！"), row.wear == 29 ? 1 : 0) << row.why;
    // The guard sound is expected once whether the air guard or the armour stopped the blow, so
    // unchanged hit points are enough to tell.
    const bool guarded = row.hpAfter == 30;
    EXPECT_EQ(Count(Queue(), "SE{se\\guard"), guarded ? 1 : 0) << row.why;
  }
}

TEST_F(CombatTest, TwoMonstersStrikeTwiceEachAndDeathComesOnceAtTheEnd) {
  UseWeapon(ZQV_ItemWeapon, 1);
  // With 1 hp the first blow already brings the player to 0. The other three are still struck, the
  // hit points do not go below 0, and the death text comes once, after the last blow.
  View().m_data.m_hitPoints = 1;
  Put(2, 0, kSnake)->m_budget = 2;
  Put(1, 1, kSnake)->m_budget = 2;
  SeedWhere([](const std::vector<int>& d) { return d[0] % 100 < 90; });
  View().RunEnemyPhase();
  const Texts texts = Queue();
  EXPECT_EQ(Count(texts, "が殴ってきた！"), 4);
  EXPECT_EQ(View().m_data.m_hitPoints, 0);
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(texts.back() == "あなたは死にました。" || texts.back() == "あなたは、この世の煩わしさから解放されました。");
  EXPECT_EQ(Count(texts, "あなた"), 1);
}

TEST_F(CombatTest, AMonsterFarOffThrowsItsMissile) {
  UseWeapon(ZQV_ItemWeapon, 1);
  View().m_data.m_airGuardTurns = 100;
  // On a floor 4 cells high, y 3 is two cells from y 1 either way round; the text expected below
  // is the one for an attack from behind.
  Put(2, 3, kAoOni)->m_budget = 1;  // two cells behind the player
  View().RunEnemyPhase();
  const Texts texts = Queue();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "SE{se\\enemy_attack_range.ogg}青鬼が後ろから金棒を飛ばしてきた！");
}

TEST_F(CombatTest, AMonsterHeldInBirdLimeStaysButKeepsStriking) {
  UseWeapon(ZQV_ItemWeapon, 1);
  View().m_data.m_airGuardTurns = 100;
  ZQV_Enemy* far = Put(0, 3, kSnake);  // out of reach: it walks toward the player
  far->m_budget = 1;
  // Lime lies on all cells but the player's, so whichever way the monster steps, its first step is
  // caught.
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 4; ++y) {
      if (x != 2 || y != 1) Cell(m_floor, x, y)->SetCellKind(CellBirdLime);
    }
  }
  View().RunEnemyPhase();
  EXPECT_EQ(Count(Queue(), "大ヘビがトリモチにかかった！"), 1);
  EXPECT_EQ(Cell(m_floor, 0, 3)->m_enemy, nullptr);
  EXPECT_TRUE(far->m_flags & ZQV_EnemyHeld);
  // A copy, not a reference, so that later movement would show. Only x and y are compared; the
  // heading may change.
  const TRV_GridPos held = far->m_position;
  for (int turn = 0; turn < 3; ++turn) View().RunEnemyPhase();
  EXPECT_TRUE(far->m_position.IsSameXY(held));

  Cell(m_floor, held.m_x, held.m_y)->SetEnemy(nullptr);
  ZQV_Enemy* near = Put(2, 0, kSnake);
  // Being held stops steps but not blows, so a monster already next to the player goes on
  // attacking.
  near->m_flags = ZQV_EnemyHeld;
  for (int turn = 0; turn < 2; ++turn) {
    ClearMessages();
    View().RunEnemyPhase();
    EXPECT_GE(Count(Queue(), "大ヘビが殴ってきた！"), 1) << "turn " << turn;
  }
  ClearMessages();
  View().KillEnemy(Cell(m_floor, 2, 0));
  EXPECT_EQ(Cell(m_floor, 2, 0)->GetCellKind(), CellPlain) << "killing it uses up the bird-lime";
  EXPECT_EQ(Cell(m_floor, 2, 0)->m_enemy, nullptr);
}

TEST_F(CombatTest, TheStartingDaggerAnswersABlow) {
  View().m_data.m_airGuardTurns = 100;
  Put(2, 0, kSnake)->m_budget = 1;
  View().RunEnemyPhase();
  EXPECT_EQ(Count(Queue(), "反撃だー"), 1);
  EXPECT_EQ(Count(Queue(), "ダガーで攻撃！"), 1);

  // While this count is above zero the counterattack is replaced by a message saying so.
  View().m_data.m_reliefPressesLeft = 3;
  ClearMessages();
  // The dagger's answer may have killed the first snake, so one is put back if the cell is empty.
  if (ZQV_Enemy* enemy = Cell(m_floor, 2, 0)->m_enemy) {
    enemy->m_budget = 1;
  } else {
    Put(2, 0, kSnake)->m_budget = 1;
  }
  View().RunEnemyPhase();
  EXPECT_EQ(Count(Queue(), "反撃したいが排便中なので出来ない！"), 1);
}

TEST_F(CombatTest, AStepOntoThePlayerIsAChargeAndTheMonsterStays) {
  View().m_data.m_airGuardTurns = 100;
  // With walls on the other three sides, the only step left leads south into the player's cell.
  for (TRV_Heading side : {HeadingNorth, HeadingEast, HeadingWest}) *m_floor->GetThresholdSlot(2, 0, side) = new TRV_Wall;
  ZQV_Enemy* enemy = Put(2, 0, kButa);  // facing south, its only way out is the player's cell
  enemy->m_budget = 1;
  SeedWhere([](const std::vector<int>& d) { return d[0] % 100 < 40; });  // it hits
  View().RunEnemyPhase();
  const Texts texts = Queue();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "SE{se\\enemy_charge.ogg}ブタアザラシが突撃してきた！");
  EXPECT_EQ(texts[1].rfind("SE{se\\guard", 0), 0u) << texts[1];
  EXPECT_EQ(texts[2], "反撃だー");
  EXPECT_EQ(Cell(m_floor, 2, 0)->m_enemy, enemy);
  // The charge uses up the action although the monster did not move.
  EXPECT_EQ(enemy->m_budget, 0);
  EXPECT_TRUE(enemy->m_position.IsSameXY(TRV_GridPos{HeadingSouth, 2, 0}));
}

TEST_F(CombatTest, AnUnloadedCrossbowLoadsUnlessAMonsterStandsRightAhead) {
  struct Row {
    bool wallAhead, monsterAhead;
    const char* text;
    int arrowsAfter;
    bool loaded;
  };
  // An unloaded crossbow spends the key press on loading, 5 arrows to 4, and does not need a
  // target: a wall straight ahead is no obstacle. With a monster in the next cell the melee weapon
  // strikes instead, and the crossbow stays unloaded.
  const Row rows[] = {
      {true, false, "クロスボウに矢をセットしました。", 4, true},
      {false, true, "ダガーで攻撃！", 5, false},
  };
  for (const Row& row : rows) {
    Cell(m_floor, 2, 0)->SetEnemy(nullptr);
    delete *m_floor->GetThresholdSlot(2, 1, HeadingNorth);
    *m_floor->GetThresholdSlot(2, 1, HeadingNorth) = row.wallAhead ? new TRV_Wall : nullptr;
    UseBow(2);  // one arrow a loading
    View().m_data.m_arrows = 5;
    View().m_data.m_airGuardTurns = 100;
    if (row.monsterAhead) Put(2, 0, kButa);
    ClearMessages();
    View().UseBow();
    const Texts texts = Queue();
    ASSERT_FALSE(texts.empty()) << row.text;
    EXPECT_EQ(texts[0], row.text);
    EXPECT_EQ(View().m_data.m_arrows, row.arrowsAfter) << row.text;
    EXPECT_EQ((View().m_data.m_bows.GetItem(View().m_data.m_bowChoice)->m_flags & ZQV_ItemLoaded) != 0, row.loaded)
        << row.text;
  }
}

TEST_F(CombatTest, AMissedShotWearsTheBowButAMissedBlowSparesTheWeapon) {
  struct Row {
    int distance;
    bool hit;
    int wear, arrowsUsed;
  };
  // A blow wears the weapon only when it hits. A shot costs one arrow and one point of wear either
  // way.
  const Row rows[] = {{1, false, 0, 0}, {1, true, 1, 0}, {2, false, 1, 1}, {2, true, 1, 1}};
  for (const Row& row : rows) {
    UseWeapon(ZQV_ItemWeapon, 1);  // accuracy 95
    UseBow(1);                     // accuracy 90, one arrow a shot
    View().m_data.m_arrows = 3;
    for (int y = 0; y < 4; ++y) Cell(m_floor, 2, y)->SetEnemy(nullptr);
    // Counts north from y 1 and wraps at the edge: distance 1 gives y 0, and distance 2 gives -1 +
    // 4 = 3.
    const int y = 1 - row.distance < 0 ? 1 - row.distance + 4 : 1 - row.distance;
    Put(2, y, kButa);
    ClearMessages();
    const int at = row.distance > 1 ? 0 : 1;  // a blow draws its hit tag first
    SeedWhere([&](const std::vector<int>& d) {
      // One pair of limits serves both weapons: a draw under 50 hits and one of 97 or more misses
      // at accuracy 95 as well as 90.
      return (row.hit ? d[at] % 100 < 50 : d[at] % 100 >= 97) && d[at + 1] % 100 >= 10;
    });
    View().ResolveAttack(Cell(m_floor, 2, y), row.distance);
    const ZQV_Item& used = row.distance > 1 ? *View().m_data.m_bows.GetItem(View().m_data.m_bowChoice)
                                            : *View().m_data.m_weapons.GetItem(View().m_data.m_weaponChoice);
    EXPECT_EQ(used.m_count, row.wear) << row.distance << (row.hit ? " hit" : " miss");
    EXPECT_EQ(View().m_data.m_arrows, 3 - row.arrowsUsed) << row.distance << (row.hit ? " hit" : " miss");
  }
}

}  // namespace
