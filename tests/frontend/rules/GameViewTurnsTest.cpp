// The view's turn: the clock, hunger and the bowel clock, the player's cell, the cell timers,
// the one-time notes, eating, relieving, the two guards, death and hit-point damage.
#include "TurnsTestSupport.h"
#include "game/ZQV_Hint.h"

namespace {

// Plays single turns through AdvanceTurn, plus Die and ZQV_Data::Damage, and checks the state and
// the messages they leave. A test sets the fields that the turn will read, often as a stamp
// counted back from m_turn + 1 because ages are those at the end of the turn, then advances and
// reads m_data and the message queue. Rows of one table share one game, so the clock and the notes
// already shown carry over between rows. For random texts and outcomes PeekRandom seeds theRandom
// and foretells the next draw, so nothing else may draw between the peek and the turn.
TEST_F(TurnsTest, ATurnMovesTheClockTheLanternAndTheAirGuard) {
  struct Row {
    int fuel, guard;
    int fuelAfter, guardAfter;
    const char* why;
  };
  const Row rows[] = {
      {600, 4, 599, 3, "both count down"},
      {1, 1, 0, 0, "down to 0"},
      {0, 0, 0, 0, "neither goes below 0"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    view.m_data.m_lanternFuel = row.fuel;
    view.m_data.m_airGuardTurns = row.guard;
    // The clock is not reset between rows: the first goes from 1000 to 1001, the second on to
    // 1002. The expected value therefore starts from what the clock shows now.
    const LONGLONG turn = view.m_data.m_turn;
    view.m_dirty = 0;
    EXPECT_EQ(view.AdvanceTurn(), 1) << row.why;
    EXPECT_EQ(view.m_dirty, 1) << row.why;
    EXPECT_EQ(view.m_data.m_turn, turn + 1) << row.why;
    EXPECT_EQ(view.m_data.m_lanternFuel, row.fuelAfter) << row.why;
    EXPECT_EQ(view.m_data.m_airGuardTurns, row.guardAfter) << row.why;
  }
  View().m_grenadeThrown = 1;
  View().AdvanceTurn();
  EXPECT_EQ(View().m_grenadeThrown, 0) << "a thrown grenade lands in the turn";
}

TEST_F(TurnsTest, HungerSpeaksAtItsTurnsAndThenHurtsEveryTwentyFiveTurns) {
  struct Row {
    LONGLONG sinceMeal;  // after the turn
    bool hurts;
    const char* text;    // null: two texts by the draw's parity, or nothing
  };
  // The ages 300 and 350 are multiples of 25 as well, yet they cost no hit point. The first row
  // that hurts is 375 = 15 * 25; 376 is silent again, and 100000 = 4000 * 25 shows that the harm
  // has no end.
  const Row rows[] = {
      {299, false, nullptr},
      {300, false, "お腹が空いてきたなぁ・・・"},
      {320, false, "ちなみに、食料があればFキー連打で食事できるぞ。"},
      {350, false, "腹減りすぎてきついぜ・・・"},
      {360, false, nullptr},
      {375, true, nullptr},
      {376, false, nullptr},
      {400, true, nullptr},
      {100000, true, nullptr},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // Put back for each row, so that one lost point always reads as 19 and losses do not add up
    // over the table.
    view.m_data.m_hitPoints = 20;
    // The turn adds 1 to the clock before the age counts. In the second row m_turn is 1001, so the
    // meal is set at 1002 - 300 = 702, and after the turn the age is 1002 - 702 = 300. The last
    // row gives a negative meal turn, which the signed 64-bit field holds.
    view.m_data.m_lastMealTurn = view.m_data.m_turn + 1 - row.sinceMeal;
    // The parity of the turn's first draw picks the text in the rows that hurt. The seed has to be
    // set again for each row, since the turn uses draws up.
    const bool even = PeekRandom(7) % 2 == 0;
    view.AdvanceTurn();
    const std::string why = "turns since the meal " + std::to_string(row.sinceMeal);
    EXPECT_EQ(view.m_data.m_hitPoints, row.hurts ? 19 : 20) << why;
    if (row.text) {
      EXPECT_EQ(Queue(), Texts{row.text}) << why;
    } else if (row.hurts) {
      EXPECT_EQ(Queue(), Texts{even ? "ダメだ、目が回る。ぶっ倒れそう。" : "力が・・・入らない・・・"}) << why;
    } else {
      EXPECT_TRUE(Queue().empty()) << why;
    }
  }
}

TEST_F(TurnsTest, ATurnInWhichHungerKillsStillRunsToItsEnd) {
  CGameView& view = View();
  view.m_data.m_guidance = 1;
  view.m_data.m_hitPoints = 1;
  view.m_data.m_lanternFuel = 300;
  // At 375 turns since the meal hunger takes one hit point, and the player has just one. The fuel
  // of 300 ends the turn at 299, and guidance is on, so the lantern note falls due in the same
  // turn.
  view.m_data.m_lastMealTurn = view.m_data.m_turn + 1 - 375;
  Here()->SetCellKind(CellPurpleMushroom);
  view.AdvanceTurn();
  EXPECT_TRUE(view.m_data.IsDead());
  const Texts queue = Queue();
  // In order: the word of hunger, the word of death, the mushroom, the lantern note, and two
  // health notes, as 0 hit points are below 15. The first is left unchecked here; its two texts
  // are covered by the hunger test.
  ASSERT_EQ(queue.size(), 6u);
  EXPECT_TRUE(queue[1] == "あなたは、この世の煩わしさから解放されました。" || queue[1] == "あなたは死にました。");
  EXPECT_EQ(queue[2], "SE{se\\getmush.ogg}紫キノコを拾った！") << "the cell event after death";
  EXPECT_EQ(queue[3], std::string(Text(245))) << "the notes after death";
  EXPECT_EQ(queue[4], std::string(Text(243)));
  EXPECT_EQ(queue[5], std::string(Text(244)));
  EXPECT_EQ(view.m_data.m_purpleMushrooms, 1);
}

TEST_F(TurnsTest, TheBowelClockSpeaksAtItsTurnsAndForcesTheReliefAt120) {
  struct Row {
    LONGLONG sinceUrge;  // after the turn
    const char* text;    // null: nothing, or two texts by parity
  };
  // An age of -1 is an urge set for the turn after this one, which must stay silent. Age 0 is the
  // turn in which the urge begins.
  const Row rows[] = {
      {-1, nullptr},
      {0, "うっ、お腹の調子が……"},
      {20, "ちなみに、Qキー連打で脱糞が可能だ。"},
      {50, "やばいな…早いトコ、トイレになる場所を見つけないと。"},
      {99, nullptr},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // Starting from a clock of 1000 keeps these stamps well away from 0, the value that stands for
    // no urge at all.
    view.m_data.m_urgeTurn = view.m_data.m_turn + 1 - row.sinceUrge;
    view.AdvanceTurn();
    EXPECT_EQ(Queue(), row.text ? Texts{row.text} : Texts{}) << "turns since the urge " << row.sinceUrge;
  }

  CGameView& view = View();
  ClearMessages();
  view.m_data.m_urgeTurn = view.m_data.m_turn + 1 - 100;
  // The parity is taken from a peek made after the stamp is set and right before the turn, so the
  // draw that picks the text is the one seen here.
  const bool even100 = PeekRandom(3) % 2 == 0;
  view.AdvanceTurn();
  EXPECT_EQ(Queue(), Texts{even100 ? "くっ、漏れる……" : "きゅきゅっ。お尻に力を込めた。"});

  ClearMessages();
  view.m_data.m_urgeTurn = view.m_data.m_turn + 1 - 120;
  const bool even120 = PeekRandom(4) % 2 == 0;
  view.AdvanceTurn();
  const Texts queue = Queue();
  // At 120 the turn does more than speak: it says that the limit is reached, then that the relief
  // begins, then one opening line of the relief.
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0], even120 ? "ううっ……、もう我慢できない。" : "クソっ、限界だ！");
  EXPECT_EQ(queue[1], "急遽あなたは、ズボンに手をかけた。");
  // PeekRandom foretells a single draw, and that one went to the first text. The opening line and
  // the number of key presses are therefore held to their possible values, not to one exact
  // result.
  EXPECT_TRUE(queue[2] == "ズボンを下ろして、かがんだ。" || queue[2] == "さあ、出そう。" ||
              queue[2] == "誰も見てないことを祈る……いざ！" || queue[2] == "詰まっていなければいいのだが。")
      << queue[2];
  EXPECT_GE(view.m_data.m_reliefPressesLeft, 5);
  EXPECT_LE(view.m_data.m_reliefPressesLeft, 9);
  EXPECT_EQ(view.m_data.m_urgeTurn, 0) << "the urge is gone once the relief begins";

  ClearMessages();
  view.m_data.m_urgeTurn = 0;
  // The forced relief above left 5 to 9 presses open. They are cleared so that the turns below run
  // with neither an urge nor a relief under way.
  view.m_data.m_reliefPressesLeft = 0;
  // The clock goes from 1007 to 1207, which is 207 turns after the meal at 1000. That is short of
  // the 300 at which hunger speaks, so an empty queue speaks for the bowel clock alone.
  for (int i = 0; i < 200; ++i) view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty()) << "no urge, no word";
}

TEST_F(TurnsTest, MushroomsAndGasOnThePlayersCell) {
  struct Row {
    int kind;
    int guard, hitPoints, purple, blue;
    int hitPointsAfter, purpleAfter, blueAfter;
    bool dies;
    const char* text;
    const char* why;
  };
  // Gas takes 3 hit points: 20 becomes 17, and 2 becomes 0 instead of -1. A purple count of -1 has
  // all bits set, and picking up one more leaves it there, where a plain addition would wrap it to
  // 0.
  const Row rows[] = {
      {CellPurpleMushroom, 0, 20, 2, 0, 20, 3, 0, false, "SE{se\\getmush.ogg}紫キノコを拾った！", "purple"},
      {CellBlueMushroom, 0, 20, 0, 5, 20, 0, 6, false, "SE{se\\getmush.ogg}青キノコを拾った！", "blue"},
      {CellPurpleMushroom, 0, 20, -1, 0, 20, -1, 0, false, "SE{se\\getmush.ogg}紫キノコを拾った！",
       "a count with all bits set stays"},
      {CellGas, 0, 20, 0, 0, 17, 0, 0, false, "SE{se\\gas.ogg}足元のキノコからガスが噴出した！", "gas hurts"},
      {CellGas, 2, 20, 0, 0, 20, 0, 0, false, "SE{se\\gas.ogg}足元のキノコからガスが噴出した！",
       "the air guard keeps it off"},
      {CellGas, 0, 2, 0, 0, 0, 0, 0, true, "SE{se\\gas.ogg}足元のキノコからガスが噴出した！", "gas kills, not below 0"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // A tint other than 0 shows that making the cell plain changes its kind and leaves the tint
    // alone.
    Here()->SetTint(5);
    Here()->SetCellKind(row.kind);
    view.m_data.m_airGuardTurns = row.guard;
    view.m_data.m_hitPoints = row.hitPoints;
    view.m_data.m_purpleMushrooms = row.purple;
    view.m_data.m_blueMushrooms = row.blue;
    view.AdvanceTurn();
    EXPECT_EQ(Here()->GetCellKind(), CellPlain) << row.why;
    EXPECT_EQ(Here()->GetTint(), 5) << row.why;
    EXPECT_EQ(view.m_data.m_hitPoints, row.hitPointsAfter) << row.why;
    EXPECT_EQ(view.m_data.m_purpleMushrooms, row.purpleAfter) << row.why;
    EXPECT_EQ(view.m_data.m_blueMushrooms, row.blueAfter) << row.why;
    const Texts queue = Queue();
    // Death adds its own text behind that of the gas, so the killing row expects two messages.
    // Which of the two death texts it is depends on a draw and is not checked here.
    ASSERT_EQ(queue.size(), row.dies ? 2u : 1u) << row.why;
    EXPECT_EQ(queue[0], row.text) << row.why;
  }
}

// Lays a hint on the player's cell.
ZQV_Hint* LayHint(TRV_DLay* cell, int floor, int number, int kind, int value = 0) {
  // The cell is given this very object, and the turn that picks it up moves the same pointer into
  // m_hints. The caller gets the pointer back so that it can look for it there.
  auto* hint = new ZQV_Hint;
  hint->m_floor = floor;
  hint->m_number = number;
  hint->m_hintKind = kind;
  hint->m_value = value;
  cell->SetHint(hint);
  // The kind is what makes the turn look for a hint. The pointer and the kind have to be set
  // together: a cell of this kind without a hint just turns plain.
  cell->SetCellKind(CellHint);
  return hint;
}

TEST_F(TurnsTest, PickedUpHintsAreSortedByFloorNumberAndKind) {
  CGameView& view = View();
  struct Pick {
    int floor, number, kind;
  };
  // The done mark does not count; an equal hint goes after the one already held.
  const Pick picks[] = {{0, 5, 2}, {-1, 9, 0}, {0, 3, 7}, {0, 5, 1}, {2, 0, 0}, {0, 5 | int(ZQV_HintDoneMark), 2}};
  std::vector<ZQV_Hint*> laid;
  for (const Pick& p : picks) {
    laid.push_back(LayHint(Here(), p.floor, p.number, p.kind));
    view.AdvanceTurn();
    EXPECT_EQ(Here()->GetCellKind(), CellPlain);
    EXPECT_EQ(Here()->m_hint, nullptr) << "the hint leaves the cell";
  }
  // Floor decides first, so -1 leads and 2 ends the list. Within floor 0 number 3 comes before the
  // fives, and among these kind 1 before kind 2. The marked hint, laid[5], equals laid[0] and
  // follows it.
  const std::vector<ZQV_Hint*> expected = {laid[1], laid[2], laid[3], laid[0], laid[5], laid[4]};
  ASSERT_EQ(view.m_data.m_hints.GetSize(), 6);
  for (INT_PTR i = 0; i < 6; ++i) EXPECT_EQ(view.m_data.m_hints.GetHint(i), expected[i]) << "position " << i;
}

TEST_F(TurnsTest, TheFirstThirdAndFifthHintBringGuidanceElseTheShortWord) {
  const std::string first =
      "ヒントを拾いました。拾ったヒントは、画面右に表示されます\n\n表示されていなければ、TABキーを押して表示しておくこと"
      "をお勧めします";
  const std::string third =
      "ヒントが増えてきたら、PageUp/PageDownキーでページを切り替えて閲覧します\n\nそれでは、ヒント探しを続けて下さい\n"
      "はじめのうちは、全てのヒントを拾っておくことをお勧めします";
  const std::string fifth =
      "ヒントがある程度集まったら、位置を特定してその場所に移動します\n\n広いフロアでの場所の検討には、TABキーで地図専用"
      "画面に切り替えると便利です\n\n";
  const std::string fifthMore =
      "目的の座標に到着したら、Ｚキーを押して足下を掘ります\n\n押した回数だけ、その場の地面を掘り下げます\n\n手持ちのシ"
      "ャベルでは、２段階の深さまで掘ることができます";
  const Texts expected[] = {{first}, {}, {third}, {}, {fifth, fifthMore}, {}};
  for (int guidance : {1, 0}) {
    CGameView& view = View();
    // The guidance goes by how many hints are held, so the list is emptied to make the second pass
    // count from one again.
    view.m_data.m_hints.RemoveAll();
    view.m_data.m_guidance = guidance;
    for (int n = 1; n <= 6; ++n) {
      ClearMessages();
      // The value stays 0, below the depth of 4 that brings the bomb note, so that note cannot mix
      // into the queue.
      LayHint(Here(), 0, n, 0);
      view.AdvanceTurn();
      const bool guided = guidance == 1 && !expected[n - 1].empty();
      EXPECT_EQ(Queue(), guided ? expected[n - 1] : Texts{}) << "hint " << n << ", guidance " << guidance;
      // The two ways of telling exclude each other: guidance goes to the queue and leaves
      // m_message empty, while the short word goes to m_message and leaves the queue empty.
      EXPECT_EQ(std::string(view.m_message), guided ? "" : "ヒントを拾った！") << "hint " << n << ", guidance " << guidance;
    }
  }
}

TEST_F(TurnsTest, TheHintPanelFollowsTheFirstHintOfThisFloorWhenItFollowsNone) {
  CGameView& view = View();
  view.m_data.m_currentFloor = 1;
  LayHint(Here(), 0, 4, 0);
  view.AdvanceTurn();
  EXPECT_EQ(view.m_shownHint, -1) << "no hint of this floor yet";
  LayHint(Here(), 1, 8 | int(ZQV_HintDoneMark), 0);
  view.AdvanceTurn();
  EXPECT_EQ(view.m_shownHint, 8) << "its number without the done mark";
  // Number 2 sorts before 8, so a panel that went back to the first hint of the floor on each
  // pickup would change here.
  LayHint(Here(), 1, 2, 0);
  view.AdvanceTurn();
  EXPECT_EQ(view.m_shownHint, 8) << "a chosen hint stays";
}

TEST_F(TurnsTest, ADeepHintBringsTheBombNoteOnceWithOrWithoutGuidance) {
  CGameView& view = View();
  struct Row {
    int kind, value;
    bool note;
    const char* why;
  };
  // The order of the rows matters. The third one uses the note up, and the fourth, though deeper,
  // stays silent because of it.
  const Row rows[] = {
      {ZQV_HintDepth, 3, false, "not deep enough"},
      {ZQV_HintQuadrant, 4, false, "not a depth hint"},
      {ZQV_HintDepth, 4, true, "depth 4, guidance off"},
      {ZQV_HintDepth, 9, false, "only once"},
  };
  for (const Row& row : rows) {
    ClearMessages();
    LayHint(Here(), 0, 1, row.kind, row.value);
    view.AdvanceTurn();
    const Texts queue = Queue();
    ASSERT_EQ(queue.size(), row.note ? 2u : 0u) << row.why;
    if (row.note) {
      // Searching backwards from position 0 can match at the very start alone, so this tests how
      // the text begins. The 4 in it is the value of the hint.
      EXPECT_EQ(queue[0].rfind("このフロアには、深さ 4 以上に眠るお宝があるようです\n", 0), 0u);
      EXPECT_EQ(queue[1].rfind("比較的安価に深く掘るために、爆弾を併用する方法があります", 0), 0u);
    }
  }
  EXPECT_EQ(view.m_data.m_notesShown[NoteDeepTreasure], 1);
}

TEST_F(TurnsTest, AHintCellWithoutItsHintBecomesPlainAndGivesNothing) {
  CGameView& view = View();
  // The kind is set without LayHint, so m_hint stays null. The turn has to cope with that and
  // still tidy the cell.
  Here()->SetCellKind(CellHint);
  view.AdvanceTurn();
  EXPECT_EQ(Here()->GetCellKind(), CellPlain);
  EXPECT_EQ(view.m_data.m_hints.GetSize(), 0);
  EXPECT_TRUE(Queue().empty());
  EXPECT_TRUE(view.m_message.IsEmpty());
}

TEST_F(TurnsTest, DroppingsGoAndBuriedSpotsSproutAfterAHundredTurns) {
  CGameView& view = View();
  // The clock as it will stand after the turn, 1001. A stamp of 902 is then 99 turns old and one
  // of 901 is 100, the age at which droppings go.
  const LONGLONG now = view.m_data.m_turn + 1;
  TRV_DLay* fresh = Cell(m_floor, 0, 0);
  fresh->SetCellKind(CellDroppings);
  fresh->m_droppingsStamp = now - 99;
  TRV_DLay* old = Cell(m_floor, 1, 0);
  old->SetCellKind(CellDroppings);
  old->m_droppingsStamp = now - 100;
  TRV_DLay* young = Cell(m_floor, 3, 3);
  young->m_buriedSpot = 1;
  young->m_buriedStamp = now - 99;
  view.AdvanceTurn();
  EXPECT_EQ(fresh->GetCellKind(), CellDroppings);
  EXPECT_EQ(old->GetCellKind(), CellPlain);
  EXPECT_EQ(old->m_droppingsStamp, 0);
  EXPECT_EQ(young->m_buriedSpot, 1);

  // Each outcome is one draw modulo 4 (the sweep's only draw here); a spot on a cell
  // that has become something else sprouts all the same.
  const int expectedKind[] = {CellPurpleMushroom, CellBlueMushroom, CellGas, CellBirdLime};
  bool seen[4] = {};
  // Each seed costs one turn, so the clock ends at 1001 + 199 = 1200. That is 200 turns after the
  // meal, and hunger stays out of the sweep.
  for (int seed = 1; seed < 200; ++seed) {
    TRV_DLay* spot = Cell(m_floor, 4, 2);
    spot->SetCellKind(CellBirdLime);
    spot->m_buriedSpot = 1;
    spot->m_buriedStamp = view.m_data.m_turn + 1 - 100;
    // Cleared for each seed: with outcome 3 the stamp is expected to be 0, and one left by an
    // earlier seed would spoil that.
    spot->m_droppingsStamp = 0;
    const int outcome = PeekRandom(seed) % 4;
    view.AdvanceTurn();
    seen[outcome] = true;
    EXPECT_EQ(spot->GetCellKind(), expectedKind[outcome]) << "seed " << seed;
    EXPECT_EQ(spot->m_buriedSpot, 0) << "seed " << seed;
    EXPECT_EQ(spot->m_buriedStamp, 0) << "seed " << seed;
    // A mushroom or gas that sprouts takes the clock of this turn as its stamp. Bird lime takes
    // none.
    EXPECT_EQ(spot->m_droppingsStamp, outcome == 3 ? 0 : view.m_data.m_turn) << "seed " << seed;
  }
  // Without this, an outcome that no seed reached would go untested unnoticed.
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(TurnsTest, TheLanternAndHealthNotesComeOnceAndOnlyWithGuidance) {
  CGameView& view = View();
  // This turn ends at 299, low enough for the note. As guidance is off it is neither given nor
  // used up, which is why it can still come below.
  view.m_data.m_lanternFuel = 300;
  view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty()) << "guidance off: no note";
  view.m_data.m_guidance = 1;
  view.m_data.m_lanternFuel = 301;
  view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty()) << "fuel 300 at the end of the turn";
  view.AdvanceTurn();
  EXPECT_EQ(Queue(), Texts{std::string(Text(245))}) << "the first turn that ends below 300";
  EXPECT_EQ(view.m_data.m_notesShown[NoteFuelLow], 1);
  ClearMessages();
  view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty()) << "never again";

  view.m_data.m_hitPoints = 15;
  view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty());
  // The limit lies between 15 and 14, and crossing it queues both health notes in one turn.
  view.m_data.m_hitPoints = 14;
  view.AdvanceTurn();
  EXPECT_EQ(Queue(), (Texts{std::string(Text(243)), std::string(Text(244))}));
  ClearMessages();
  view.AdvanceTurn();
  EXPECT_TRUE(Queue().empty());
}

TEST_F(TurnsTest, DeathSaysOneOfTwoTextsAndChangesNothing) {
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    CGameView& view = View();
    ClearMessages();
    view.m_data.m_hitPoints = 7;
    const bool even = PeekRandom(seed) % 2 == 0;
    view.Die();
    EXPECT_EQ(Queue(), Texts{even ? "あなたは、この世の煩わしさから解放されました。" : "あなたは死にました。"});
    // Die gives the words and leaves the hit points at 7. Whether the player is dead is told by
    // IsDead from the hit points, not by a call of Die.
    EXPECT_EQ(view.m_data.m_hitPoints, 7);
  }
}

TEST(GameStateDamageTest, DamageStopsAtZeroAndTellsDeath) {
  struct Row {
    int hitPoints, damage, after;
    bool dead;
    const char* why;
  };
  // In the last row 5 - (-2147483648) would be 2147483653, more than an int holds, so the result
  // stops at 2147483647. The lowest int is written as a subtraction because 2147483648 by itself
  // does not fit an int. The row with -4 is lifted to 0, not left below it.
  const Row rows[] = {
      {30, 5, 25, false, "a plain hit"},
      {3, 3, 0, true, "exactly to 0"},
      {3, 10, 0, true, "not below 0"},
      {-4, 1, 0, true, "already below 0"},
      {5, -2147483647 - 1, 2147483647, false, "no overflow"},
  };
  for (const Row& row : rows) {
    ZQV_Data data;
    data.m_hitPoints = row.hitPoints;
    EXPECT_EQ(data.Damage(row.damage), row.dead) << row.why;
    EXPECT_EQ(data.m_hitPoints, row.after) << row.why;
    EXPECT_EQ(data.IsDead(), row.dead) << row.why;
  }
}

}  // namespace
