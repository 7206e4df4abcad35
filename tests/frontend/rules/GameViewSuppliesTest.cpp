// The view's supplies and traps: bombs and their fuse, the explosion, grenades, bird-lime,
// the air guard, jelly, curtains, buried droppings and the paid jump.
#include "TRVLib/maze/TRV_Threshold.h"
#include "TurnsTestSupport.h"

namespace {

// A buried bomb deals 6, so this kind is left with 2 hit points and the second bomb, at 12 in
// total, kills it.
constexpr int kTough = 7;  // 8 hit points: lives through one bomb
constexpr int kFrail = 0;  // 1 hit point

// The turns fixture with helpers for edges and monsters; the player is at (2, 1) facing north
// with 20 hit points and no air guard.
class SuppliesTest : public TurnsTest {
 protected:
  // The base SetUp has to run first; the values set after it replace whatever it gave the player.
  void SetUp() override {
    TurnsTest::SetUp();
    View().m_data.m_hitPoints = 20;
    View().m_data.m_airGuardTurns = 0;
  }
  // Frees the old edge and hands the new one to the floor, so pass a fresh object from new, or
  // null for an open edge. One slot serves both cells beside it: the south edge of (2, 1) is the
  // north edge of (2, 2).
  void SetEdge(int x, int y, TRV_Heading side, TRV_Threshold* edge) {
    TRV_Threshold** slot = m_floor->GetThresholdSlot(x, y, side);
    delete *slot;
    *slot = edge;
  }
  // The returned pointer is for looking at the monster while it lives. After a deadly blast the
  // tests ask the cell instead.
  ZQV_Enemy* PutEnemy(int x, int y, int kind) {
    auto* enemy = new ZQV_Enemy;
    enemy->m_monsterKind = kind;
    enemy->m_position.Set(x, y, HeadingNorth);
    Cell(m_floor, x, y)->SetEnemy(enemy);
    return enemy;
  }
  // Cell number in row order. The floor is 5 wide, so (2, 1) gives 2 + 5 * 1 = 7. Explode takes
  // the cell and this number together, and both must name the same cell.
  int Index(int x, int y) const { return x + m_floor->GetWidth() * y; }
  // Matches a whole text, so an expected line has to include its SE{...} sound mark.
  bool Has(const std::string& text) {
    for (const std::string& t : Queue()) {
      if (t == text) return true;
    }
    return false;
  }
};

const std::string kBlast = "SE{se\\bomb.ogg}爆発した！！";
const std::string kPlayerHit = "ぐわぁぉぁー！爆発に巻き込まれた！！！";

TEST_F(SuppliesTest, TheBombKeyAsksForTheMushroomFirstThenTheBomb) {
  struct Row {
    int bombs, mushrooms;
    int prompt;
    const char* text;
  };
  // The third row holds both supplies and shows the order: the mushroom is offered while there is
  // one, and the bomb only after that.
  const Row rows[] = {
      {2, 0, PromptBomb, "この場所に爆弾を埋めますか？ ( Y/N )"},
      {0, 1, PromptBlueMushroom, "青キノコを持っています。青キノコを埋めますか？ ( Y/N )"},
      {3, 1, PromptBlueMushroom, "青キノコを持っています。青キノコを埋めますか？ ( Y/N )"},
      {0, 0, PromptNone, "爆弾がありません。"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_prompt = PromptNone;
    view.m_dirty = 0;
    view.m_data.m_bombs = row.bombs;
    view.m_data.m_blueMushrooms = row.mushrooms;
    // Asking just sets the prompt and a text; supplies are spent later, by CarryOutSupplyAnswer.
    view.AskSetBomb();
    EXPECT_EQ(view.m_prompt, row.prompt) << row.text;
    EXPECT_EQ(Queue(), Texts{row.text});
    EXPECT_EQ(view.m_dirty, 1);
  }
}

TEST_F(SuppliesTest, ABuriedBombGoesOffInTheFifthTurnAfterTheOneOfBurying) {
  CGameView& view = View();
  view.m_data.m_bombs = 2;
  // Carries out the answer and runs the turn itself, so the fuse has already been counted down
  // when it is read below.
  view.CarryOutSupplyAnswer(PromptBomb);
  EXPECT_EQ(view.m_data.m_bombs, 1);
  EXPECT_EQ(view.m_data.m_turn, kStart + 1) << "burying takes a turn";
  EXPECT_EQ(Here()->m_bombFuse, 5) << "the turn of burying counts once";
  EXPECT_TRUE(Has("爆弾をセットした。すぐに離れるべし！"));
  // Here() goes on naming the bomb's cell (2, 1) after the player has moved, as the checks below
  // rely on.
  view.m_data.m_position.m_gridPos.Set(0, 3, HeadingNorth);  // far away
  // Four quiet turns bring the fuse from 5 to 1, and the fifth sets it off. Buried in turn kStart,
  // the bomb explodes as the turn count reaches kStart + 6.
  for (int fuse = 4; fuse >= 1; --fuse) {
    ClearMessages();
    view.AdvanceTurn();
    EXPECT_EQ(Here()->m_bombFuse, fuse);
    EXPECT_FALSE(Has(kBlast));
  }
  ClearMessages();
  view.AdvanceTurn();
  EXPECT_EQ(Here()->m_bombFuse, 0);
  EXPECT_TRUE(Has(kBlast));
  EXPECT_EQ(Here()->m_looseBonus, 3u);
  EXPECT_FALSE(Has(kPlayerHit));
  EXPECT_EQ(view.m_data.m_hitPoints, 20);
}

TEST_F(SuppliesTest, ABlueMushroomIsBuriedLikeABomb) {
  CGameView& view = View();
  view.m_data.m_blueMushrooms = 1;
  view.m_data.m_bombs = 4;
  view.CarryOutSupplyAnswer(PromptBlueMushroom);
  EXPECT_EQ(view.m_data.m_blueMushrooms, 0);
  // The mushroom is spent in place of a bomb, so the 4 bombs stay.
  EXPECT_EQ(view.m_data.m_bombs, 4);
  EXPECT_EQ(Here()->m_bombFuse, 5);
  EXPECT_TRUE(Has("青キノコをセットした。すぐに離れるべし！"));
}

TEST_F(SuppliesTest, TheBlastReachesTheNeighbourThroughAnOpeningOrADoorButNotAWall) {
  struct Row {
    int edge;  // ThresholdKind between the bomb's cell (2, 1) and the player at (2, 2)
    bool roomMark;
    bool hit;
    const char* why;
  };
  const Row rows[] = {
      {ThresholdNothing, false, true, "open"},
      {ThresholdDoor, false, true, "a door is blown away"},
      {ThresholdDoor, true, true, "a door in a room leaves an open edge"},
      {ThresholdWall, false, false, "a wall shields"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_data.m_hitPoints = 20;
    view.m_data.m_position.m_gridPos.Set(2, 2, HeadingNorth);
    // The edge is laid anew for each row because the blast may have removed the last one. The cast
    // is needed since TRV_Wall and TRV_Door pointers have no common type in a conditional
    // expression.
    SetEdge(2, 1, HeadingSouth,
            row.edge == ThresholdWall   ? new TRV_Wall
            : row.edge == ThresholdDoor ? static_cast<TRV_Threshold*>(new TRV_Door)
                                        : nullptr);
    // The mark decides what a blown door leaves behind: an edge object that counts as open in a
    // room, a null slot elsewhere. Both read as ThresholdNothing, so the slot itself is checked
    // too.
    Here()->m_mark = row.roomMark ? LayMarkRoom : 0;
    PutEnemy(1, 1, kTough);  // open to the west
    Here()->m_bombFuse = 1;
    // The last argument tells the kinds of blast apart: 1 is a buried bomb with power 6, so 20 hit
    // points become 14, and 0 is a grenade with power 3.
    view.Explode(Here(), Index(2, 1), 1);
    EXPECT_EQ(Here()->m_bombFuse, 0) << row.why;
    EXPECT_EQ(Has(kPlayerHit), row.hit) << row.why;
    EXPECT_EQ(view.m_data.m_hitPoints, row.hit ? 14 : 20) << row.why;
    // The west side is open in all four rows, so this monster is hurt whatever the southern edge
    // does.
    EXPECT_EQ(Cell(m_floor, 1, 1)->m_enemy->m_damage, 6) << row.why;
    TRV_Threshold* edge = *m_floor->GetThresholdSlot(2, 1, HeadingSouth);
    if (row.edge == ThresholdWall) {
      EXPECT_EQ(m_floor->GetThresholdKind(2, 1, HeadingSouth), ThresholdWall) << row.why;
    } else if (row.edge == ThresholdDoor) {
      EXPECT_EQ(edge != nullptr, row.roomMark) << row.why;
      EXPECT_EQ(m_floor->GetThresholdKind(2, 1, HeadingSouth), ThresholdNothing) << row.why;
    }
    // The cell is emptied so that the next row starts with an undamaged monster.
    Cell(m_floor, 1, 1)->SetEnemy(nullptr);
  }
}

TEST_F(SuppliesTest, TheBlastHurtsMonstersKillsTheWeakAndSparesThoseBehindWalls) {
  CGameView& view = View();
  view.m_data.m_position.m_gridPos.Set(0, 3, HeadingNorth);
  ZQV_Enemy* inCell = PutEnemy(2, 1, kTough);
  PutEnemy(3, 1, kFrail);
  ZQV_Enemy* shielded = PutEnemy(2, 0, kTough);
  // The wall goes between the bomb and the monster to the north, while the one to the east has an
  // open edge.
  SetEdge(2, 1, HeadingNorth, new TRV_Wall);
  Here()->m_bombFuse = 1;
  view.Explode(Here(), Index(2, 1), 1);
  EXPECT_EQ(inCell->m_damage, 6);
  EXPECT_EQ(shielded->m_damage, 0);
  EXPECT_EQ(Cell(m_floor, 3, 1)->m_enemy, nullptr);
  EXPECT_TRUE(Has("ブタアザラシが爆発に巻き込まれた！"));
  EXPECT_TRUE(Has("むひょ太郎が爆発に巻き込まれた！"));
  // The death sound is one of two, so either line will do.
  EXPECT_TRUE(Has("SE{se\\enemy_dead1.ogg}むひょ太郎を排除した！！！") ||
              Has("SE{se\\enemy_dead2.ogg}むひょ太郎を排除した！！！"));
  // A second blast finishes the tough one.
  ClearMessages();
  // The first blast left the fuse at 0; it is set again to repeat a buried bomb.
  Here()->m_bombFuse = 1;
  view.Explode(Here(), Index(2, 1), 1);
  EXPECT_EQ(Here()->m_enemy, nullptr);
  EXPECT_EQ(shielded->m_damage, 0);
}

TEST_F(SuppliesTest, AMonsterHeldByBirdLimeUsesItUpWhenKilled) {
  CGameView& view = View();
  view.m_data.m_position.m_gridPos.Set(0, 3, HeadingNorth);
  ZQV_Enemy* held = PutEnemy(3, 1, kFrail);
  // The monster is marked as held and its cell is bird-lime, as two separate settings. Its death
  // has to turn the cell back to plain, or the used trap would remain.
  held->m_flags = ZQV_EnemyHeld;
  Cell(m_floor, 3, 1)->SetCellKind(CellBirdLime);
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_EQ(Cell(m_floor, 3, 1)->m_enemy, nullptr);
  EXPECT_EQ(Cell(m_floor, 3, 1)->GetCellKind(), CellPlain);
}

TEST_F(SuppliesTest, OnlyABuriedBombLoosensTheGroundAndNeverTwice) {
  struct Row {
    int tick;
    DWORD before, after;
  };
  // The bonus is raised from 0 to 3, but a bonus already there is neither added to nor lifted: 2
  // stays 2. A grenade, tick 0, leaves the ground alone.
  const Row rows[] = {{1, 0, 3}, {1, 2, 2}, {1, 3, 3}, {0, 0, 0}};
  for (const Row& row : rows) {
    Here()->m_looseBonus = row.before;
    Here()->m_bombFuse = row.tick;
    // The player is kept out of reach; at the bomb's cell the four rows would cost him 6 + 6 + 6 +
    // 3 = 21 of his 20 hit points.
    View().m_data.m_position.m_gridPos.Set(0, 3, HeadingNorth);
    View().Explode(Here(), Index(2, 1), row.tick);
    EXPECT_EQ(Here()->m_looseBonus, row.after) << row.tick << " " << row.before;
  }
}

TEST_F(SuppliesTest, TheAirGuardSavesThePlayerAndABlastCanKillHim) {
  CGameView& view = View();
  view.m_data.m_airGuardTurns = 2;
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_TRUE(Has("……が、空圧ガードのおかげで助かった"));
  EXPECT_EQ(view.m_data.m_hitPoints, 20);
  ClearMessages();
  view.m_data.m_airGuardTurns = 0;
  // A grenade blast takes 3, more than the 2 points left, and the expected 0 shows that hit points
  // do not go negative.
  view.m_data.m_hitPoints = 2;
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_EQ(view.m_data.m_hitPoints, 0);
  EXPECT_TRUE(Has("あなたは、この世の煩わしさから解放されました。") || Has("あなたは死にました。"));
  // The queue is not cleared here, so the next check measures how many texts the second blast
  // adds.
  const size_t told = Queue().size();
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_EQ(Queue().size(), told + 2) << "the dead are not told again";
}

TEST_F(SuppliesTest, AGrenadeHitsTwoCellsAheadWithPowerThree) {
  CGameView& view = View();
  // Facing north from (2, 3), the cell two ahead is (2, 1). The thrower is not its neighbour and
  // stays unhurt.
  view.m_data.m_position.m_gridPos.Set(2, 3, HeadingNorth);
  ZQV_Enemy* target = PutEnemy(2, 1, kTough);
  ZQV_Enemy* beside = PutEnemy(1, 1, kTough);
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_EQ(target->m_damage, 3);
  EXPECT_EQ(beside->m_damage, 3);
  EXPECT_FALSE(Has(kPlayerHit));
  EXPECT_EQ(Here()->m_looseBonus, 0u);
  // One cell nearer, the player is a neighbour of the blast and pays its power of 3: 20 becomes
  // 17.
  view.m_data.m_position.m_gridPos.Set(2, 2, HeadingNorth);
  view.Explode(Here(), Index(2, 1), 0);
  EXPECT_EQ(view.m_data.m_hitPoints, 17);
}

TEST_F(SuppliesTest, TheGrenadeKeyRefusesWhenEitherEdgeAheadIsClosed) {
  struct Row {
    int nearEdge, farEdge;  // 0 open, 1 wall, 2 door
    bool asks;
  };
  // The near edge is the north side of the player's cell, the far one the north side of the cell
  // ahead. A door stops the throw just as a wall does, although a blast passes through it.
  const Row rows[] = {{0, 0, true}, {1, 0, false}, {2, 0, false}, {0, 1, false}, {0, 2, false}};
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_prompt = PromptNone;
    view.m_data.m_supplyCounts[SupplyCountGrenades] = 1;
    // Makes a new object at each call, because SetEdge takes ownership; sharing one between slots
    // would free it twice.
    const auto make = [](int kind) -> TRV_Threshold* {
      return kind == 1 ? new TRV_Wall : kind == 2 ? static_cast<TRV_Threshold*>(new TRV_Door) : nullptr;
    };
    SetEdge(2, 1, HeadingNorth, make(row.nearEdge));
    SetEdge(2, 0, HeadingNorth, make(row.farEdge));
    view.AskThrowGrenade();
    EXPECT_EQ(view.m_prompt, row.asks ? PromptGrenade : PromptNone) << row.nearEdge << row.farEdge;
    EXPECT_EQ(Queue(), Texts{row.asks ? "手榴弾を投げますか？ [ Y / N ]" : "敷居に阻まれています。手榴弾は投げられません"});
  }
  ClearMessages();
  View().m_data.m_supplyCounts[SupplyCountGrenades] = 0;
  // With none held, the key stays silent while the item is unknown and says so once it is known.
  // Bird-lime and the air guard follow the same rule.
  View().m_data.m_itemKnown[KnownGrenade] = 0;
  View().AskThrowGrenade();
  EXPECT_EQ(Queue(), Texts{});
  View().m_data.m_itemKnown[KnownGrenade] = 1;
  View().AskThrowGrenade();
  EXPECT_EQ(Queue(), Texts{"手榴弾を持っていません"});
}

TEST_F(SuppliesTest, AThrownGrenadeExplodesInItsTurn) {
  CGameView& view = View();
  view.m_data.m_position.m_gridPos.Set(2, 3, HeadingNorth);
  view.m_data.m_supplyCounts[SupplyCountGrenades] = 2;
  // The throw, the blast and the end of the turn happen inside this one call. The mark
  // m_grenadeThrown is back to 0 afterwards, so the next turn does not explode again.
  view.CarryOutSupplyAnswer(PromptGrenade);
  EXPECT_EQ(view.m_data.m_supplyCounts[SupplyCountGrenades], 1);
  EXPECT_EQ(view.m_data.m_turn, kStart + 1);
  EXPECT_EQ(view.m_grenadeThrown, 0);
  EXPECT_EQ(Queue().front(), "SE{se\\grenade.ogg}手榴弾を投げた！");
  EXPECT_TRUE(Has(kBlast));
  EXPECT_EQ(Cell(m_floor, 2, 1)->m_looseBonus, 0u);
}

TEST_F(SuppliesTest, BirdLimeIsAskedOnlyOnPlainCellsAndSetByTheAnswer) {
  struct Row {
    int kind, held, known;
    int prompt;
    const char* text;  // null: silent
  };
  // The first row holds one that is not yet known and is still asked: known matters when none is
  // held.
  const Row rows[] = {
      {CellPlain, 1, 0, PromptBirdLime, "この場所にトリモチを仕掛けますか？ ( Y/N )"},
      {CellDroppings, 1, 1, PromptNone, "ここにはトリモチを仕掛けられません。"},
      {CellPlain, 0, 1, PromptNone, "トリモチを持っていません。"},
      {CellPlain, 0, 0, PromptNone, nullptr},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_prompt = PromptNone;
    Here()->SetCellKind(row.kind);
    view.m_data.m_birdLime = row.held;
    view.m_data.m_itemKnown[KnownBirdLime] = row.known;
    view.AskSetBirdLime();
    EXPECT_EQ(view.m_prompt, row.prompt);
    EXPECT_EQ(Queue(), row.text ? Texts{row.text} : Texts{});
  }
  CGameView& view = View();
  Here()->SetCellKind(CellPlain);
  // The cell carries an old buried spot, to show that setting bird-lime wipes both the spot and
  // its stamp.
  Here()->m_buriedSpot = 1;
  Here()->m_buriedStamp = kStart - 5;
  view.m_data.m_birdLime = 2;
  ClearMessages();
  view.CarryOutSupplyAnswer(PromptBirdLime);
  EXPECT_EQ(Here()->GetCellKind(), CellBirdLime);
  EXPECT_EQ(Here()->m_buriedSpot, 0);
  EXPECT_EQ(Here()->m_buriedStamp, 0);
  EXPECT_EQ(view.m_data.m_birdLime, 1);
  EXPECT_EQ(Queue().front(), "トリモチを仕掛けた！");
  EXPECT_EQ(view.m_data.m_turn, kStart + 1);
}

TEST_F(SuppliesTest, TheAirGuardIsAskedRefusedWhileRunningAndRaisedForFourTurns) {
  struct Row {
    int held, running, known;
    int prompt;
    const char* text;
  };
  // The second row still holds a guard, so the refusal comes from the 2 turns running: guards do
  // not add up.
  const Row rows[] = {
      {1, 0, 0, PromptAirGuard, "空圧ガードを発動しますか？ ( Y/N )"},
      {1, 2, 1, PromptNone, "現在ガード中です"},
      {0, 0, 1, PromptNone, "空圧ガードを持っていません"},
      {0, 0, 0, PromptNone, nullptr},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_prompt = PromptNone;
    view.m_data.m_supplyCounts[SupplyCountAirGuards] = row.held;
    view.m_data.m_airGuardTurns = row.running;
    view.m_data.m_itemKnown[KnownAirGuard] = row.known;
    view.AskAirGuard();
    EXPECT_EQ(view.m_prompt, row.prompt);
    EXPECT_EQ(Queue(), row.text ? Texts{row.text} : Texts{});
  }
  CGameView& view = View();
  ClearMessages();
  view.m_data.m_airGuardTurns = 0;
  view.m_data.m_supplyCounts[SupplyCountAirGuards] = 1;
  view.CarryOutSupplyAnswer(PromptAirGuard);
  EXPECT_EQ(view.m_data.m_supplyCounts[SupplyCountAirGuards], 0);
  EXPECT_EQ(view.m_data.m_airGuardTurns, 3) << "4, counted down at the end of the turn";
  EXPECT_EQ(Queue().front(), "SE{se\\gas.ogg}空圧ガードを発動した！");
}

TEST_F(SuppliesTest, CurtainsHangOnlyOnAnOpenEdgeAndBecomeAWallOrADoor) {
  CGameView& view = View();
  struct Row {
    TRV_Heading heading;
    int edge;  // 0 open, 1 wall, 2 door; put on the side the player faces
    bool wall;
    int prompt;
    const char* text;
  };
  // Either closed edge, wall or door, refuses either use of the curtain. The first and second rows
  // ask on an open edge, and the asking spends nothing.
  const Row rows[] = {
      {HeadingNorth, 0, true, PromptCurtainWall, "目の前に壁を設置しますか？ [ Y / N ]"},
      {HeadingEast, 0, false, PromptCurtainDoor, "目の前にドアを設置しますか？ [ Y / N ]"},
      {HeadingSouth, 2, true, PromptNone, "ここには壁を配置できません"},
      {HeadingWest, 1, false, PromptNone, "ここにはドアを配置できません"},
      {HeadingEast, 1, true, PromptNone, "ここには壁を配置できません"},
  };
  for (const Row& row : rows) {
    ClearMessages();
    view.m_prompt = PromptNone;
    view.m_data.m_supplyCounts[SupplyCountCurtains] = 1;
    view.m_data.m_position.m_gridPos.Set(2, 1, row.heading);
    // The edge is put on the side faced. East comes up twice, and the second time a wall replaces
    // the open edge.
    SetEdge(2, 1, row.heading,
            row.edge == 1 ? new TRV_Wall : row.edge == 2 ? static_cast<TRV_Threshold*>(new TRV_Door) : nullptr);
    if (row.wall) {
      view.AskCurtainWall();
    } else {
      view.AskCurtainDoor();
    }
    EXPECT_EQ(view.m_prompt, row.prompt) << row.text;
    EXPECT_EQ(Queue(), Texts{row.text});
  }
  ClearMessages();
  view.m_data.m_supplyCounts[SupplyCountCurtains] = 0;
  view.m_data.m_itemKnown[KnownCurtain] = 1;
  view.AskCurtainDoor();
  EXPECT_EQ(Queue(), Texts{"敷居カーテンを持っていません"});

  view.m_data.m_supplyCounts[SupplyCountCurtains] = 2;
  view.m_data.m_position.m_gridPos.Set(2, 1, HeadingSouth);
  // A plain TRV_Threshold object is an open edge as well, like the null slots above, and the
  // curtain has to replace it.
  SetEdge(2, 1, HeadingSouth, new TRV_Threshold);
  ClearMessages();
  view.CarryOutSupplyAnswer(PromptCurtainWall);
  EXPECT_EQ(m_floor->GetThresholdKind(2, 1, HeadingSouth), ThresholdWall);
  EXPECT_EQ(m_floor->GetThresholdKind(2, 2, HeadingNorth), ThresholdWall) << "the south edge is the neighbour's";
  EXPECT_EQ(Queue().front(), "SE{se\\fallwall.ogg}敷居カーテンを壁に変換した");
  view.m_data.m_position.m_gridPos.Set(2, 1, HeadingWest);
  ClearMessages();
  view.CarryOutSupplyAnswer(PromptCurtainDoor);
  EXPECT_EQ(m_floor->GetThresholdKind(2, 1, HeadingWest), ThresholdDoor);
  EXPECT_EQ(Queue().front(), "SE{se\\fallwall.ogg}敷居カーテンをドアに変換した");
  EXPECT_EQ(view.m_data.m_supplyCounts[SupplyCountCurtains], 0);
  // Two curtains hung, one turn each.
  EXPECT_EQ(view.m_data.m_turn, kStart + 2);
}

TEST_F(SuppliesTest, JellyPassesOnlyAWallInsideTheFloor) {
  CGameView& view = View();
  struct Row {
    int x, y;
    bool wall;
    int prompt;
    const char* text;
  };
  // The third row faces a wall too, but from row 0 it is the floor's outer edge, and nothing lies
  // behind it.
  const Row rows[] = {
      {2, 1, true, PromptJelly, "すり抜けゼリーを使用しますか？ [ Y / N ]"},
      {2, 1, false, PromptNone, "壁に対してのみ使用可能です"},
      {2, 0, true, PromptNone, "それ以上先に進めません"},
  };
  for (const Row& row : rows) {
    ClearMessages();
    view.m_prompt = PromptNone;
    view.m_data.m_supplyCounts[SupplyCountJellies] = 1;
    view.m_data.m_position.m_gridPos.Set(row.x, row.y, HeadingNorth);
    SetEdge(row.x, row.y, HeadingNorth, row.wall ? new TRV_Wall : nullptr);
    view.AskPassJelly();
    EXPECT_EQ(view.m_prompt, row.prompt) << row.text;
    EXPECT_EQ(Queue(), Texts{row.text});
  }
  view.m_data.m_position.m_gridPos.Set(2, 1, HeadingNorth);
  SetEdge(2, 1, HeadingNorth, new TRV_Wall);
  // A monster behind the wall is noticed when the answer is carried out, not when the question is
  // asked. The jelly must not be spent before that check.
  PutEnemy(2, 0, kTough);
  ClearMessages();
  view.CarryOutSupplyAnswer(PromptJelly);
  EXPECT_EQ(Queue(), Texts{"何者かがいて入れないようだ"});
  EXPECT_EQ(view.m_data.m_turn, kStart) << "a refusal takes no turn";
  EXPECT_EQ(view.m_data.m_supplyCounts[SupplyCountJellies], 1);
  Cell(m_floor, 2, 0)->SetEnemy(nullptr);
  ClearMessages();
  view.CarryOutSupplyAnswer(PromptJelly);
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_y, 0);
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_x, 2);
  EXPECT_EQ(view.m_data.m_supplyCounts[SupplyCountJellies], 0);
  EXPECT_EQ(Queue().front(), "SE{se\\thru.ogg}壁抜けゼリーをぶつけて、入り込んだ！");
  EXPECT_EQ(view.m_data.m_turn, kStart + 1);
}

TEST_F(SuppliesTest, BuryingDroppingsLeavesABuriedSpotAndTakesNoTurn) {
  CGameView& view = View();
  Here()->SetCellKind(CellDroppings);
  Here()->SetTint(3);
  Here()->m_droppingsStamp = kStart - 40;
  view.BuryDroppings();
  EXPECT_EQ(Here()->GetCellKind(), CellPlain);
  // The cell kind changes without touching the tint that shares the cell.
  EXPECT_EQ(Here()->GetTint(), 3);
  EXPECT_EQ(Here()->m_droppingsStamp, 0);
  EXPECT_EQ(Here()->m_buriedSpot, 1);
  // The stamp is the turn of burying, not the age of the droppings, which was kStart - 40.
  EXPECT_EQ(Here()->m_buriedStamp, kStart);
  EXPECT_EQ(Queue(), Texts{"穴を掘って埋めた。"});
  EXPECT_EQ(view.m_data.m_turn, kStart);
}

TEST_F(SuppliesTest, ThePaidJumpMovesToTheWrappedMarkUnlessAMonsterIsThere) {
  CGameView& view = View();
  // More than 32 bits can hold, so a price taken off through an int would show in the final sum.
  view.m_data.m_money = 5000000000LL;
  view.m_data.m_displayMode = 4;
  // The mark may lie beyond the 5-wide floor: 9 wraps to 9 - 5 = 4.
  view.m_jumpX = 4 + 5;  // wraps to (4, 3)
  view.m_jumpY = 3;
  view.m_jumpPrice = 300;
  PutEnemy(4, 3, kTough);
  view.TeleportToMark();
  EXPECT_EQ(Queue(), Texts{"そこには何者かがいるようだ。移動できない。"});
  // The monster is looked for before paying, so a refused jump costs neither money nor a turn and
  // leaves the player in place.
  EXPECT_EQ(view.m_data.m_money, 5000000000LL);
  EXPECT_EQ(view.m_data.m_turn, kStart);
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_x, 2);
  Cell(m_floor, 4, 3)->SetEnemy(nullptr);
  ClearMessages();
  // Turned away from the starting north, so the check below shows that the jump keeps the player's
  // heading.
  view.m_data.m_position.m_gridPos.m_heading = HeadingWest;
  view.TeleportToMark();
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_x, 4);
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_y, 3);
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_heading, HeadingWest);
  EXPECT_EQ(view.m_data.m_money, 5000000000LL - 300);
  // The jump leaves display mode 4, the one in which other actions are refused, and goes to 3.
  EXPECT_EQ(view.m_data.m_displayMode, 3);
  EXPECT_EQ(Queue().front(), "移動した！");
  EXPECT_EQ(view.m_data.m_turn, kStart + 1);
}

TEST_F(SuppliesTest, TheYKeyCarriesOutTheAnswerOfThePendingQuestion) {
  CGameView& view = View();
  view.m_data.m_bombs = 1;
  view.m_prompt = PromptBomb;
  // Y clears the prompt and carries out what it stood for. The fuse of 5 matches the direct call
  // above, so the turn has run here too.
  view.OnKeyDown('Y', 1, 0);
  EXPECT_EQ(view.m_prompt, PromptNone);
  EXPECT_EQ(view.m_data.m_bombs, 0);
  EXPECT_EQ(Here()->m_bombFuse, 5);
  Here()->SetCellKind(CellDroppings);
  // The same key now buries droppings: the pending prompt alone decides what Y does.
  view.m_prompt = PromptDroppings;
  view.OnKeyDown('Y', 1, 0);
  EXPECT_EQ(Here()->m_buriedSpot, 1);
  EXPECT_EQ(Here()->GetCellKind(), CellPlain);
}

}  // namespace
