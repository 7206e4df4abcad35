// How the keys answer a waiting question: N and Esc alike, the bomb asked after the blue
// mushroom, the refiner's first key, and the treasure list opened over a question.
#include "tests/frontend/GameViewKeysSupport.h"
#include "game/ZQV_Data.h"

namespace {

const char kBombQuestion[] = "この場所に爆弾を埋めますか？ ( Y/N )";

// Turning down the blue mushroom asks about a bomb when there is one to bury; Esc answers
// as N does, and never becomes the maze's escape question.
TEST_F(GameViewKeysTest, TurningDownTheBlueMushroomAsksAboutABombWhenOneIsHeld) {
  struct Row {
    UINT key;
    int bombs;
    int prompt;
    const char* message;
    const char* why;
  };
  const Row rows[] = {
      {'N', 1, PromptBomb, kBombQuestion, "N with a bomb: the bomb question"},
      {VK_ESCAPE, 1, PromptBomb, kBombQuestion, "Esc with a bomb: the same"},
      {'N', 0, PromptNone, "", "N without bombs: nothing more"},
      {VK_ESCAPE, 0, PromptNone, "", "Esc without bombs: nothing more"},
  };
  CGameView& view = View();
  OnFirstFloor();
  for (const Row& row : rows) {
    Quiet();
    view.m_prompt = PromptNone;
    view.m_data.m_itemKnown[KnownBomb] = 1;
    view.m_data.m_bombs = row.bombs;
    view.m_data.m_blueMushrooms = 1;
    view.AskSetBomb();
    ASSERT_EQ(view.m_prompt, PromptBlueMushroom) << row.why;
    view.m_message = view.m_messageQueue.GetAt(0);
    view.m_messageQueue.RemoveAll();
    Key(row.key);
    EXPECT_EQ(view.m_prompt, row.prompt) << row.why;
    EXPECT_EQ(view.m_message, row.message) << row.why;
    EXPECT_EQ(view.m_messageQueue.GetSize(), 0) << row.why;
    EXPECT_EQ(view.m_data.m_bombs, row.bombs) << row.why << ": nothing buried";
    EXPECT_EQ(view.m_data.m_blueMushrooms, 1) << row.why;
    EXPECT_EQ(view.m_data.m_currentFloor, 0) << row.why << ": no escape to town";
  }
}

// In the shops and the rest facility Esc turns the offer down exactly as N does.
TEST_F(GameViewKeysTest, EscTurnsDownShopAndRestQuestionsAsNDoes) {
  struct Row {
    std::initializer_list<UINT> ask;
    int prompt;
    const char* why;
  };
  const Row rows[] = {
      {{'3', '1'}, PromptPurchase, "a melee weapon in the weapons shop"},
      {{'2', '7'}, PromptPurchase, "a bomb in the food shop"},
      {{'1', '2'}, PromptMeal, "the restaurant"},
      {{'1', '3'}, PromptHospital, "the hospital"},
      {{'1', '4'}, PromptToilet, "the toilet"},
  };
  for (UINT answer : {UINT('N'), UINT(VK_ESCAPE)}) {
    for (const Row& row : rows) {
      CGameView& view = View();
      Quiet();
      view.m_prompt = PromptNone;
      view.m_townFacility = TownMenu;
      view.m_data.m_money = 9000;
      view.m_data.m_hitPoints = 20;
      view.m_data.m_turn = 1000;
      view.m_data.m_lastMealTurn = 0;
      view.m_data.m_urgeTurn = 1010;
      const INT_PTR weapons = view.m_data.m_weapons.GetSize();
      const int bombs = view.m_data.m_bombs;
      Keys(row.ask);
      ASSERT_EQ(view.m_prompt, row.prompt) << row.why;
      Key(answer);
      EXPECT_EQ(view.m_prompt, PromptNone) << row.why << ", key " << answer;
      EXPECT_TRUE(view.m_message.IsEmpty()) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_pendingPurchase, nullptr) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_pendingPrice, 0) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_data.m_money, 9000) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_data.m_hitPoints, 20) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_data.m_urgeTurn, 1010) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_data.m_weapons.GetSize(), weapons) << row.why << ", key " << answer;
      EXPECT_EQ(view.m_data.m_bombs, bombs) << row.why << ", key " << answer;
      EXPECT_NE(view.m_townFacility, TownMenu) << row.why << ": the facility stays open";
    }
  }
}

// The refiner asks on its own screen; a message shown over it is cleared by the first key,
// whatever it is, and only the next key answers.
TEST_F(GameViewKeysTest, AtTheRefinerQuestionTheFirstKeyOnlyClearsTheMessage) {
  CGameView& view = View();
  OnFirstFloor();
  for (UINT first : {UINT('Y'), UINT('N'), UINT(VK_ESCAPE), UINT('X')}) {
    Quiet();
    view.m_prompt = PromptRefiner;
    view.m_message = "いてっ！";
    view.m_bgmName = "bgm\\maze.ogg";
    Key(first);
    EXPECT_TRUE(view.m_message.IsEmpty()) << "key " << first;
    EXPECT_EQ(view.m_prompt, PromptRefiner) << "key " << first << " did not answer";
    EXPECT_EQ(view.m_settlementStep, 0) << "key " << first;
    EXPECT_EQ(view.m_bgmName, "bgm\\maze.ogg") << "key " << first << ": the refiner did not start";
    Key('N');
    EXPECT_EQ(view.m_prompt, PromptNone) << "after key " << first << ", N answers";
  }
}

// F7 shows the treasure list over a question that waits; Esc then closes the list alone,
// and the question is still there to be answered.
TEST_F(GameViewKeysTest, TheTreasureListOpensOverAWaitingQuestionAndEscClosesOnlyTheList) {
  CGameView& view = View();
  Quiet();
  auto* jewel = new ZQV_Item(ZQV_ItemJewel, 3, MakeGrade(ZQV_FormRough, 0));
  jewel->m_count = 1;
  view.m_data.m_ownedJewels.Add(jewel);
  view.m_data.m_money = 9000;
  view.m_data.m_hitPoints = 20;
  Keys({'1', '3'});
  ASSERT_EQ(view.m_prompt, PromptHospital);
  const CString question = view.m_message;
  ASSERT_FALSE(question.IsEmpty());

  Key(kF7);
  EXPECT_EQ(view.m_listPage, 0) << "the list opens";
  EXPECT_EQ(view.m_prompt, PromptHospital) << "F7 does not answer";
  EXPECT_EQ(view.m_message, question);
  Key(VK_ESCAPE);
  EXPECT_EQ(view.m_listPage, -1) << "Esc closes the list";
  EXPECT_EQ(view.m_prompt, PromptHospital) << "and leaves the question";
  EXPECT_EQ(view.m_pendingPrice, 2000);
  EXPECT_EQ(view.m_data.m_hitPoints, 20);
  Key('Y');
  EXPECT_EQ(view.m_prompt, PromptNone);
  EXPECT_EQ(view.m_data.m_hitPoints, 30) << "the question answered after the list";
  EXPECT_EQ(view.m_data.m_money, 7000);
}

}  // namespace
