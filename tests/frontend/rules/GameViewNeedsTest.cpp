// Eating and relieving as commands, and the two guards asked before a command that costs time.
#include <algorithm>

#include "TurnsTestSupport.h"

namespace {

// The game picks among several wordings for the same event, so the tests ask whether a text
// belongs to the set. The comparison goes through std::string, by content and not by pointer.
bool OneOf(const std::string& text, std::initializer_list<const char*> texts) {
  return std::any_of(texts.begin(), texts.end(), [&](const char* t) { return text == t; });
}

// An array behind a namespace-scope initializer_list lives as long as the list itself, so these
// texts stay valid for the tests below.
const std::initializer_list<const char*> kChewing = {
    "むしゃむしゃ", "がつがつ", "こりこり", "うまいうまい", "たまんねー",
    "ごくんごくん", "もぐもぐもぐ……", "はむはむっ！", "ばくばく……", "はぐっ！はぐっ！",
};
const std::initializer_list<const char*> kStraining = {
    "ぷりぷり", "ぶりり", "ぶばっぶばっ", "うーん……", "ぶぴーぶぴぴぴっ！", "ばりばりっ",
    "ぼとっ…ぼとぼとっ", "ぽろっ、ぽろろっ", "ぴしゃっ！", "ぶしゃっ！", "ぶりぶり",
};

using NeedsTest = TurnsTest;

TEST_F(NeedsTest, AMealIsRefusedWithoutFoodOrTooSoonAfterTheLast) {
  struct Row {
    int food;
    LONGLONG sinceMeal;
    // The array behind this list lives as long as rows, because rows is aggregate-initialised in
    // place. Giving Row a constructor that takes the list would leave it dangling.
    std::initializer_list<const char*> texts;
    const char* why;
  };
  // Each row leaves one cause of refusal: 500 turns since the meal rules out fullness, and 3
  // rations rule out an empty pack. 199 is one short of the 200 turns that the next test accepts.
  const Row rows[] = {
      {0, 500, {"食料がない。"}, "no food"},
      {3, 199, {"既にお腹が一杯だ。", "まだ食欲が沸かない。"}, "too soon"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    view.m_dirty = 0;
    view.m_data.m_food = row.food;
    view.m_data.m_lastMealTurn = view.m_data.m_turn - row.sinceMeal;
    const LONGLONG turn = view.m_data.m_turn;
    EXPECT_EQ(view.Eat(), 0) << row.why;
    EXPECT_EQ(view.m_dirty, 1) << row.why;
    EXPECT_EQ(view.m_data.m_turn, turn) << row.why;
    EXPECT_EQ(view.m_data.m_food, row.food) << row.why;
    // The test does not set this counter itself, so 0 shows that a refused press opens no meal.
    EXPECT_EQ(view.m_data.m_mealPressesLeft, 0) << row.why;
    const Texts queue = Queue();
    ASSERT_EQ(queue.size(), 1u) << row.why;
    EXPECT_TRUE(OneOf(queue[0], row.texts)) << row.why << ": " << queue[0];
  }
}

TEST_F(NeedsTest, AMealTakesTenPressesAndGivesThreeHitPoints) {
  CGameView& view = View();
  view.m_data.m_food = 2;
  view.m_data.m_hitPoints = 20;
  // Exactly 200 turns, the smallest wait shown to be enough; 199 is refused above.
  view.m_data.m_lastMealTurn = view.m_data.m_turn - 200;
  const LONGLONG opened = view.m_data.m_turn;
  ASSERT_EQ(view.Eat(), 1);
  EXPECT_EQ(Queue(), Texts{"食料を一つ開けた。うまそうだ。"});
  EXPECT_EQ(view.m_data.m_food, 1);
  EXPECT_EQ(view.m_data.m_lastMealTurn, opened);
  // The urge is counted from the turn the ration was opened, not from the last bite: 150 turns on.
  EXPECT_EQ(view.m_data.m_urgeTurn, opened + 150);
  EXPECT_EQ(view.m_data.m_mealPressesLeft, 9);
  EXPECT_EQ(view.m_data.m_turn, opened + 1) << "the press runs one turn itself";

  // Traced from 20 hit points: press 2 leaves 6 presses and gives 21, press 5 leaves 3 and gives
  // 22, press 8 leaves 0 and gives 23.
  const int gainAfter[] = {0, 0, 1, 1, 1, 2, 2, 2, 3};  // at 6, 3 and 0 presses left
  for (int press = 0; press < 9; ++press) {
    ClearMessages();
    ASSERT_EQ(view.Eat(), 1);
    EXPECT_EQ(view.m_data.m_mealPressesLeft, 8 - press);
    EXPECT_EQ(view.m_data.m_hitPoints, 20 + gainAfter[press]) << "press " << press;
    const Texts queue = Queue();
    // The last press adds a closing text after the chewing one, hence two entries in the queue for
    // press 8.
    ASSERT_EQ(queue.size(), press == 8 ? 2u : 1u) << "press " << press;
    EXPECT_TRUE(OneOf(queue[0], kChewing)) << queue[0];
    if (press == 8) EXPECT_TRUE(OneOf(queue[1], {"はー、うまかった。", "もう、お腹一杯。"})) << queue[1];
  }
  EXPECT_EQ(view.m_data.m_turn, opened + 10);
  EXPECT_EQ(view.m_data.m_food, 1) << "one ration for the whole meal";
}

TEST_F(NeedsTest, AMealCapsHitPointsAndLeavesAPendingUrgeWhereItWas) {
  CGameView& view = View();
  view.m_data.m_food = 1;
  // A whole meal is worth 3 points, so 29 would end at 32; the expected 30 shows that the gain
  // stops at a ceiling.
  view.m_data.m_hitPoints = 29;
  view.m_data.m_lastMealTurn = view.m_data.m_turn - 1000;
  // The ten presses run ten turns, so this urge falls due during the meal. It must be neither
  // cleared nor replaced by the 150-turn one.
  view.m_data.m_urgeTurn = view.m_data.m_turn + 7;
  const LONGLONG urge = view.m_data.m_urgeTurn;
  for (int press = 0; press < 10; ++press) view.Eat();
  EXPECT_EQ(view.m_data.m_hitPoints, 30);
  EXPECT_EQ(view.m_data.m_urgeTurn, urge);
}

TEST_F(NeedsTest, ReliefNeedsAnUrgeAtMostFortyNineTurnsAwayAndAPlainCell) {
  struct Row {
    LONGLONG urgeIn;  // turns from now; 0 in the urge column means none
    bool urge;
    int kind;
    int result;
    const char* why;
  };
  // 49 and 50 pin the limit from both sides. The stair row has an urge well within reach, so the
  // cell is its sole reason for refusal.
  const Row rows[] = {
      {0, false, CellPlain, 0, "no urge"},
      {50, true, CellPlain, 0, "the urge is 50 turns away"},
      {49, true, CellPlain, 1, "49 turns away"},
      {-30, true, CellPlain, 1, "the urge is past"},
      {10, true, CellUpStairs, 0, "a stair cell"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // A successful row leaves presses over, and with those Defecate(0) would carry on the old
    // relief instead of starting one.
    view.m_data.m_reliefPressesLeft = 0;
    Here()->SetCellKind(row.kind);
    view.m_data.m_urgeTurn = row.urge ? view.m_data.m_turn + row.urgeIn : 0;
    const LONGLONG urgeBefore = view.m_data.m_urgeTurn;
    const LONGLONG turn = view.m_data.m_turn;
    view.m_dirty = 0;
    EXPECT_EQ(view.Defecate(0), row.result) << row.why;
    EXPECT_EQ(view.m_dirty, 1) << row.why;
    EXPECT_EQ(view.m_data.m_turn, turn) << row.why << ": the press runs no turn itself";
    const Texts queue = Queue();
    ASSERT_EQ(queue.size(), 1u) << row.why;
    if (row.result == 1) {
      // The test pins the range 5 to 9 and no exact count, so a change of the count within it
      // passes.
      EXPECT_GE(view.m_data.m_reliefPressesLeft, 5) << row.why;
      EXPECT_LE(view.m_data.m_reliefPressesLeft, 9) << row.why;
      // Starting the relief uses up the urge at once, not when the last press is done.
      EXPECT_EQ(view.m_data.m_urgeTurn, 0) << row.why;
    } else {
      EXPECT_EQ(view.m_data.m_reliefPressesLeft, 0) << row.why;
      EXPECT_EQ(view.m_data.m_urgeTurn, urgeBefore) << row.why;
      if (row.kind != CellPlain) {
        EXPECT_EQ(queue[0], "この場所では脱糞できない。") << row.why;
      } else {
        EXPECT_TRUE(OneOf(queue[0], {"まだトイレには行きたくない。", "ウンコ？まだしたくない。", "きばっても出そうにない。",
                                     "今は出ないと思う。", "もう少し待とう。もよおしてから改めて……ね。"}))
            << row.why << ": " << queue[0];
      }
    }
  }
}

TEST_F(NeedsTest, AFinishedReliefLeavesDroppingsOnlyOnAPlainCell) {
  for (int kind : {CellPlain, CellUpStairs}) {
    CGameView& view = View();
    ClearMessages();
    Here()->SetCellKind(kind);
    // Cleared so that the stairs round can show the stamp stays untouched.
    Here()->m_droppingsStamp = 0;
    view.m_data.m_reliefPressesLeft = 0;
    view.m_data.m_urgeTurn = view.m_data.m_turn;
    // When forced, the result tells whether the cell was plain, not whether relief began: on
    // stairs it is 0, yet the presses are set.
    EXPECT_EQ(view.Defecate(1), kind == CellPlain ? 1 : 0) << "forced, kind " << kind;
    // Copied because the counter falls with each press; a loop bound read from the member would
    // shrink while i grows and stop halfway.
    const int presses = view.m_data.m_reliefPressesLeft;
    ASSERT_GE(presses, 5) << "a forced relief starts even on stairs";
    for (int i = 0; i < presses; ++i) {
      ClearMessages();
      // Once relief is under way the cell no longer matters: these presses return 1 on the stairs
      // too.
      EXPECT_EQ(view.Defecate(0), 1);
      const Texts queue = Queue();
      ASSERT_EQ(queue.size(), i == presses - 1 ? 2u : 1u);
      EXPECT_TRUE(OneOf(queue[0], kStraining)) << queue[0];
      if (i == presses - 1) EXPECT_TRUE(OneOf(queue[1], {"はぁ～、すっきり。", "ふー、出た出た。"})) << queue[1];
    }
    EXPECT_EQ(view.m_data.m_reliefPressesLeft, 0);
    EXPECT_EQ(Here()->GetCellKind(), kind == CellPlain ? CellDroppings : CellUpStairs);
    // Relief presses run no turns, so the stamp can be compared with the present turn.
    EXPECT_EQ(Here()->m_droppingsStamp, kind == CellPlain ? view.m_data.m_turn : 0);
  }
}

TEST_F(NeedsTest, TheGuardsStopCommandsDuringReliefBreakOffMealsAndRefuseTheMapAlone) {
  struct Row {
    int relief, meal, keepMeal;
    int result, mealAfter;
    const char* text;  // null: nothing said
    const char* why;
  };
  // The first two rows have both counters running: relief is tested first, so the meal stays at 4
  // whatever the argument says. A result of 0 stops the command, while a broken-off meal still
  // lets it go on.
  const Row rows[] = {
      {3, 4, 0, 0, 4, "排便中です。他の事は出来ません。ひたすらQを押してください。", "relieving"},
      {3, 4, 1, 0, 4, "排便中です。他の事は出来ません。ひたすらQを押してください。", "relieving, meal key"},
      {0, 4, 0, 1, 0, "食事が中断されました。", "the meal is broken off"},
      {0, 4, 1, 1, 4, nullptr, "the meal key keeps the meal"},
      {0, 0, 0, 1, 0, nullptr, "idle"},
  };
  for (const Row& row : rows) {
    CGameView& view = View();
    ClearMessages();
    // The silent rows expect 0, so the mark left by an earlier row has to be cleared first.
    view.m_dirty = 0;
    view.m_data.m_reliefPressesLeft = row.relief;
    view.m_data.m_mealPressesLeft = row.meal;
    EXPECT_EQ(view.CheckNotBusy(row.keepMeal), row.result) << row.why;
    EXPECT_EQ(view.m_data.m_mealPressesLeft, row.mealAfter) << row.why;
    EXPECT_EQ(Queue(), row.text ? Texts{row.text} : Texts{}) << row.why;
    EXPECT_EQ(view.m_dirty, row.text ? 1 : 0) << row.why;
  }

  CGameView& view = View();
  for (int mode = 0; mode <= 4; ++mode) {
    ClearMessages();
    view.m_data.m_displayMode = mode;
    EXPECT_EQ(view.CheckDisplayModeAllowsAction(), mode != 4) << "mode " << mode;
    EXPECT_EQ(Queue(), mode == 4 ? Texts{"行動できません。TAB又はF9で表示を切り替えて下さい"} : Texts{}) << "mode " << mode;
  }
}

}  // namespace
