// The keyboard dispatcher: messages and questions before everything, the town menu, the shops,
// the rest facility, the sale list, the treasure list, the title and the dead player.
#include "tests/frontend/GameViewKeysSupport.h"
#include "frontend/dialogs/CHintListDlg.h"
#include "frontend/dialogs/CInfoDlg.h"
#include "frontend/dialogs/CPendingFindsDlg.h"
#include "frontend/dialogs/CQuickHelpDlg.h"
#include "frontend/dialogs/CStatusDlg.h"
#include "game/ZQV_Data.h"

namespace {

// Sends key codes to a game view and checks the message, prompt, facility and game data they
// leave. A key passes through stages: a message on screen takes it first, then a pending question,
// and after those the menu, shop or list being shown. Quiet therefore comes before keys meant for
// a menu, and sequences carry a filler key such as A to dismiss the result of the step before.
// Prompt, message queue and facility are separate state, so the tests check them separately.
TEST_F(GameViewKeysTest, TheTitleIsTheApplicationsUntilAKeyChangesTheState) {
  CGameView& view = View();
  Quiet();
  Key('X');
  EXPECT_EQ(Title(), "Gravelorn") << "a key that changes nothing leaves the title";
  Key('2');
  EXPECT_EQ(Title(), "Gravelorn - 街");
  EXPECT_EQ(view.m_townFacility, TownFoodShop);
}

TEST_F(GameViewKeysTest, ABoxedMessageWaitsForZeroOrShiftAndThoseKeysDoNothingElse) {
  CGameView& view = View();
  // RDW_UPDATENOW paints inside this call, so the asserts below already see what the paint did to
  // the message and the box flag.
  view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  CString welcome, steps;
  welcome.LoadString(246);
  steps.LoadString(247);
  ASSERT_EQ(view.m_message, welcome);
  ASSERT_EQ(view.m_boxShown, 1);

  // These keys have a meaning elsewhere: 2 opens the food shop, F8 saves, Y answers a question.
  // The unchanged text and the empty box record show that the meaning was held back.
  for (UINT key : {UINT('2'), UINT(kF8), UINT('Y'), UINT(VK_ESCAPE)}) {
    Key(key);
    EXPECT_EQ(view.m_message, welcome) << "key " << key << " is swallowed";
  }
  EXPECT_TRUE(m_boxes->Records().empty()) << "not even F8 saves";
  Key(VK_SHIFT);
  EXPECT_EQ(view.m_message, steps);
  EXPECT_EQ(view.m_townFacility, TownMenu) << "Shift only dismissed the box";
  Key(VK_NUMPAD0);
  EXPECT_EQ(view.m_townFacility, TownMenu);
  EXPECT_EQ(view.m_data.m_currentFloor, TownFloor) << "0 dismissed the box and did not enter the maze";
}

TEST_F(GameViewKeysTest, AOneLineMessageGoesWithTheNextKeyAndOnlyFunctionKeysAlsoAct) {
  CGameView& view = View();
  Quiet();
  view.m_message = "売却しました。";
  // Without the message this key would open the food shop. Here it is used up by clearing the
  // text, while F8 below clears the text and saves as well.
  Key('2');
  EXPECT_TRUE(view.m_message.IsEmpty());
  EXPECT_EQ(view.m_townFacility, TownMenu);
  view.m_message = "売却しました。";
  Key(kF8);
  EXPECT_TRUE(view.m_message.IsEmpty());
  ASSERT_EQ(BoxTexts(), std::vector<CString>{"データセーブしました。"});
}

// The purchase sets m_prompt at once, although its text still waits in m_messageQueue, so a set
// prompt alone does not make Y an answer. The first Y replaces "one" with "two", the second brings
// up the question and the third buys.
TEST_F(GameViewKeysTest, QueuedMessagesComeBeforeThePendingQuestion) {
  CGameView& view = View();
  Quiet();
  view.m_data.m_money = 100000;
  const int food = view.m_data.m_food;
  Key('2');
  view.m_messageQueue.Add("one");
  view.m_messageQueue.Add("two");
  Key('1');  // food: the question is queued behind the two texts
  EXPECT_EQ(view.m_prompt, PromptPurchase);
  EXPECT_EQ(view.m_message, "one");
  Key('Y');
  EXPECT_EQ(view.m_message, "two") << "Y only dismissed a message";
  Key('Y');
  // Find gives -1 for no match and 0 for a match at the start. A result above 0 means that other
  // text, the price and the name, stands before the phrase.
  EXPECT_TRUE(view.m_message.Find("を購入します。") > 0);
  EXPECT_EQ(view.m_prompt, PromptPurchase);
  Key('Y');
  EXPECT_EQ(view.m_prompt, PromptNone);
  EXPECT_EQ(view.m_data.m_food, food + 1);
}

// One key pressed in the town menu and the state it leaves. Shops change the facility alone, a
// sale with nothing to sell stays in the menu with a message, and the add-floor entry changes both
// facility and prompt.
struct MenuRow {
  UINT key;
  int facility;
  int prompt;
  const char* message;  // current after the key; empty for none
  const char* why;
};

TEST_F(GameViewKeysTest, TheTownMenuKeys) {
  const MenuRow rows[] = {
      {'1', TownRest, PromptNone, "", "rest facility"},
      {'2', TownFoodShop, PromptNone, "", "food and tools"},
      {kNumpad(3), TownWeaponShop, PromptNone, "", "weapons on the keypad"},
      {'4', TownMenu, PromptNone, "売却できる宝石がありません。", "no jewels to sell"},
      {'5', TownMenu, PromptNone, "売却できる骨董品がありません。", "no antiques to sell"},
      {'6', TownAddFloor, PromptAddFloor, "", "the add-floor question"},
      {'7', TownMenu, PromptNone, "", "no such entry"},
  };
  for (const MenuRow& row : rows) {
    CGameView& view = View();
    Quiet();
    // Facility and prompt are put back for each row, because a row such as 6 leaves a question
    // pending that would take the next row's key.
    view.m_townFacility = TownMenu;
    view.m_prompt = PromptNone;
    Key(row.key);
    EXPECT_EQ(view.m_townFacility, row.facility) << row.why;
    EXPECT_EQ(view.m_prompt, row.prompt) << row.why;
    EXPECT_EQ(view.m_message, row.message) << row.why;
  }
}

TEST_F(GameViewKeysTest, ABoughtItemIsHeldAndPaidARefusedOneIsNot) {
  CGameView& view = View();
  Quiet();
  view.m_data.m_money = 10000;
  Keys({'3', '1'});  // the first melee weapon
  // A second item of the same kind and number supplies the name and price, so the test holds no
  // price of its own and follows a change of the item data.
  ZQV_Item offered(ZQV_ItemWeapon, 1);
  CString question;
  question.Format("$%dで%sを購入します。よろしいですか？ [ Y / N ]", offered.GetValue(),
                  static_cast<LPCTSTR>(offered.GetName()));
  EXPECT_EQ(view.m_message, question);
  Key('Y');
  EXPECT_EQ(view.m_message, offered.GetName() + "を購入しました。");
  EXPECT_EQ(view.m_data.m_money, 10000 - offered.GetValue());
  // The answer clears the offer together with its price, so a later Y finds nothing left to pay
  // for.
  EXPECT_EQ(view.m_pendingPurchase, nullptr);
  EXPECT_EQ(view.m_pendingPrice, 0);

  Quiet();
  // The view is still in the weapon shop, so 1 offers the same weapon again. The refusal comes
  // after Y, and the money must still be what the first purchase left.
  Keys({'1', 'Y'});
  EXPECT_EQ(view.m_message, "未使用品を既に持っています。購入を中止します。");
  EXPECT_EQ(view.m_data.m_money, 10000 - offered.GetValue()) << "nothing paid for a refused item";

  Quiet();
  Keys({'2', 'N'});
  EXPECT_EQ(view.m_pendingPurchase, nullptr);
  EXPECT_EQ(view.m_data.m_bows.GetSize(), 1) << "N buys nothing";
}

TEST_F(GameViewKeysTest, TooLittleMoneyLeavesNoQuestion) {
  CGameView& view = View();
  Quiet();
  view.m_data.m_money = 10;
  Keys({'2', '7'});
  EXPECT_EQ(view.m_message, "所持金が足りません。");
  EXPECT_EQ(view.m_prompt, PromptNone);
  EXPECT_EQ(view.m_pendingPurchase, nullptr);
  Quiet();
  view.m_data.m_hitPoints = 10;
  // The view is still in the food shop: 0 leads back to the town menu, 1 opens the rest facility
  // and 3 asks for the hospital. No Y is needed, since 10 is compared with the price before the
  // question can be answered.
  Keys({'0', '1', '3'});  // the hospital costs 2000
  EXPECT_EQ(view.m_message, "所持金が足りません。");
  EXPECT_EQ(view.m_messageQueue.GetSize(), 0) << "the hospital's question went";
  EXPECT_EQ(view.m_prompt, PromptNone);
}

// The three turn values are points on the game's turn counter, and an urge of 0 means none is due.
// A meal is offered from 250 turns after the last one: 249 - 0 is refused, 250 - 0 is asked. The
// toilet is offered when the urge is at most 50 turns away: 200 - 149 = 51 is refused, 200 - 150 =
// 50 is asked.
struct RestRow {
  int digit;
  int hitPoints;
  LONGLONG turn, lastMeal, urge;
  const char* message;
  int prompt;
  const char* why;
};

TEST_F(GameViewKeysTest, TheRestFacilityAsksOnlyWhenThereIsANeed) {
  const RestRow rows[] = {
      {1, 30, 0, 0, 0, "未サポートです…", PromptNone, "the first entry is not there"},
      {2, 30, 249, 0, 0, "まだお腹が空いていません。", PromptNone, "fed 249 turns ago"},
      {2, 30, 250, 0, 0, "レストランで食事します。宜しいですか？[ Y / N ]", PromptMeal, "fed 250 turns ago"},
      {3, 30, 0, 0, 0, "治療の必要はありません。", PromptNone, "full health"},
      {3, 29, 0, 0, 0, "病院で治療を行います。宜しいですか？[ Y / N ]", PromptHospital, "hurt"},
      {4, 30, 100, 0, 0, "今は、トイレに行きたくありません。", PromptNone, "no urge"},
      {4, 30, 149, 0, 200, "今は、トイレに行きたくありません。", PromptNone, "urge in 51 turns"},
      {4, 30, 150, 0, 200, "トイレを済ませておきますか？[ Y / N ]", PromptToilet, "urge in 50 turns"},
  };
  for (const RestRow& row : rows) {
    CGameView& view = View();
    Quiet();
    view.m_prompt = PromptNone;
    view.m_townFacility = TownRest;
    // Enough for the dearest service here, so a refusal in the table comes from the lack of need
    // and not from the price.
    view.m_data.m_money = 5000;
    view.m_data.m_hitPoints = row.hitPoints;
    view.m_data.m_turn = row.turn;
    view.m_data.m_lastMealTurn = row.lastMeal;
    view.m_data.m_urgeTurn = row.urge;
    Key('0' + row.digit);
    EXPECT_EQ(view.m_message, row.message) << row.why;
    EXPECT_EQ(view.m_prompt, row.prompt) << row.why;
  }
}

// The steps build on each other. The meal costs 200 (5000 to 4800), lifts 28 hit points by four
// but stops at 30, and sets the urge to turn 1000 + 150 = 1150. The hospital takes 2000 more,
// leaving 2800. At turn 1100 the urge is 50 turns off, just near enough for the toilet, which is
// free.
TEST_F(GameViewKeysTest, TheAnswersOfTheRestFacility) {
  CGameView& view = View();
  Quiet();
  view.m_data.m_money = 5000;
  view.m_data.m_turn = 1000;
  view.m_data.m_hitPoints = 28;
  Keys({'1', '2', 'Y'});
  EXPECT_EQ(view.m_message, "食事しました。");
  EXPECT_EQ(view.m_data.m_money, 4800);
  EXPECT_EQ(view.m_data.m_hitPoints, 30) << "four more, at most 30";
  EXPECT_EQ(view.m_data.m_lastMealTurn, 1000);
  EXPECT_EQ(view.m_data.m_urgeTurn, 1150);

  view.m_data.m_hitPoints = 5;
  // A dismisses the text about the meal. Without it, 3 would be spent on the message and Y would
  // have no question to answer. The view stays in the rest facility between services.
  Keys({'A', '3', 'Y'});
  EXPECT_EQ(view.m_message, "病院で治療を受けました。");
  EXPECT_EQ(view.m_data.m_money, 2800);
  EXPECT_EQ(view.m_data.m_hitPoints, 30);

  view.m_data.m_turn = 1100;
  Keys({'A', '4', 'Y'});
  EXPECT_EQ(view.m_message, "すっきりしました。");
  EXPECT_EQ(view.m_data.m_urgeTurn, 0);
  EXPECT_EQ(view.m_data.m_money, 2800);
}

TEST_F(GameViewKeysTest, SellingFromTheJewelListLowersCountsAndClosesTheEmptyList) {
  CGameView& view = View();
  Quiet();
  auto* pair = new ZQV_Item(ZQV_ItemJewel, 0, MakeGrade(ZQV_FormRough, 1));
  pair->m_count = 2;
  auto* single = new ZQV_Item(ZQV_ItemJewel, 1, MakeGrade(ZQV_FormRing, 2));
  single->m_count = 1;
  view.m_data.m_ownedJewels.Add(pair);
  view.m_data.m_ownedJewels.Add(single);
  view.m_data.m_money = 0;
  view.m_data.m_fame = 100000;
  // Prices and fame are read before the first sale, since an item sold down to nothing leaves the
  // list and its pointer must not be used afterwards.
  const int pairValue = pair->GetValue(), singleValue = single->GetValue();
  const int singleFame = single->GetFame();

  Key('4');
  ASSERT_EQ(view.m_townFacility, TownJewelSale);
  EXPECT_EQ(view.m_saleTitle, "宝石売却");
  ASSERT_EQ(view.m_saleLines.GetSize(), 2);
  EXPECT_EQ(view.m_saleLines[1], "[2] " + single->FormatListRow(FALSE));
  Key('3');
  EXPECT_EQ(view.m_prompt, PromptNone) << "no third row";

  Keys({'2', 'Y'});
  EXPECT_EQ(view.m_data.m_money, singleValue);
  EXPECT_EQ(view.m_data.m_fame, 100000 - singleFame);
  EXPECT_EQ(view.m_data.m_ownedJewels.GetSize(), 1);
  EXPECT_EQ(view.m_workItems.GetSize(), 1);
  EXPECT_EQ(view.m_message, "売却しました。");

  Keys({'A', '1', 'Y'});
  EXPECT_EQ(pair->m_count, 1);
  // This sells the last piece. Y leaves the sale text on screen, and the final A dismisses it to
  // bring up the text that nothing is left.
  Keys({'A', '1', 'Y', 'A'});
  EXPECT_EQ(view.m_data.m_money, singleValue + 2LL * pairValue);
  EXPECT_EQ(view.m_data.m_ownedJewels.GetSize(), 0);
  EXPECT_EQ(view.m_message, "売却可能な宝物がなくなりました。");
  EXPECT_EQ(view.m_townFacility, TownMenu);
  // The selection pointed at an item that no longer exists, so it has to be cleared along with the
  // list.
  EXPECT_EQ(view.m_saleSelection, nullptr) << "the sold item is gone";
}

TEST_F(GameViewKeysTest, TheTreasureListPagesAndClosesOnEachOfItsKeys) {
  CGameView& view = View();
  Quiet();
  Key(kF7);
  EXPECT_EQ(BoxTexts(), std::vector<CString>{"資産となっている宝物はありません。"});
  for (int i = 0; i < 13; ++i) {
    // For 13 jewels i / 20 stays 0, so the kinds run from 0 to 12 and no two entries are alike.
    auto* jewel = new ZQV_Item(ZQV_ItemJewel, i % 20, MakeGrade(ZQV_FormRough, i / 20));
    jewel->m_count = 1;
    view.m_data.m_ownedJewels.Add(jewel);
  }
  for (UINT close : {UINT(VK_SPACE), UINT(VK_ESCAPE), UINT('0'), UINT(VK_NUMPAD0)}) {
    Key(kF7);
    // Pages count from 0, and -1 stands for a closed list.
    ASSERT_EQ(view.m_listPage, 0);
    Keys({VK_UP, VK_DOWN, VK_NEXT});
    EXPECT_EQ(view.m_listPage, 1) << "13 rows are two pages";
    Key(close);
    EXPECT_EQ(view.m_listPage, -1) << "closed by key " << close;
    EXPECT_EQ(view.m_workItems.GetSize(), 0);
    EXPECT_EQ(view.m_data.m_currentFloor, TownFloor) << "the 0 that closes does not enter the maze";
  }
  Key('4');
  ASSERT_EQ(view.m_townFacility, TownJewelSale);
  // The sale list and the treasure list both keep their rows in m_workItems, so opening one over
  // the other would replace the rows the sale keys choose from.
  Key(kF7);
  EXPECT_EQ(view.m_listPage, -1) << "F7 does nothing over a sale list";
}

TEST_F(GameViewKeysTest, TheDeadGetOnlyFunctionKeysAndTheirOwnTitle) {
  CGameView& view = View();
  OnFirstFloor();
  view.m_data.m_hitPoints = 0;
  // A copy, not a reference: a reference would follow the game data, and the comparison below
  // could not fail.
  const TRV_GridPos before = view.m_data.m_position.m_gridPos;
  Keys({VK_LEFT, VK_UP, VK_ESCAPE, kF8});
  EXPECT_EQ(view.m_data.m_position.m_gridPos.m_heading, before.m_heading);
  EXPECT_EQ(view.m_prompt, PromptNone);
  EXPECT_TRUE(m_boxes->Records().empty()) << "F8 does not save the dead";
  view.m_message = "あなたは死にました";
  Key('Q');
  EXPECT_EQ(Title(), "Gravelorn - 死後の世界");
}

// The sign of m_settlementStep tells the two settlements apart: positive steps go through the
// jewels, -1 starts the antiques. With one jewel the first key moves 1 to 2, and two more keys end
// the jewels and reach -1.
TEST_F(GameViewKeysTest, TheJewelSettlementCountsItsRowsThenHandsOverToTheAntiques) {
  CGameView& view = View();
  Quiet();
  view.m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, 0));
  view.m_data.m_refiningAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0));
  view.m_settlementStep = 1;
  const int channel = CGameView::NextEffectChannel();
  Key('X');
  EXPECT_EQ(view.m_settlementStep, 2);
  EXPECT_NE(CGameView::NextEffectChannel(), channel) << "a jewel row plays its effect";
  Keys({'X', 'X'});
  EXPECT_EQ(view.m_settlementStep, -1) << "jewels over, the antiques follow";
}

TEST_F(GameViewKeysTest, FunctionKeysSayWhenThereIsNothingToShow) {
  const struct {
    UINT key;
    const char* text;
    const char* caption;
  } rows[] = {
      {VK_F1 + 1, "現在、入手した宝石はありません。", "埋蔵品・宝石"},
      {VK_F1 + 2, "現在、入手した骨董品はありません。", "埋蔵品・骨董品"},
      {VK_F1 + 3, "現在、入手したヒントはありません。", "ヒント"},
  };
  Quiet();
  for (const auto& row : rows) {
    // The records add up over the rows, so they are cleared to let the size of 1 count this key's
    // box alone.
    m_boxes->Clear();
    Key(row.key);
    ASSERT_EQ(m_boxes->Records().size(), 1u) << row.caption;
    EXPECT_EQ(m_boxes->Records()[0].text, row.text);
    EXPECT_EQ(m_boxes->Records()[0].caption, row.caption);
    EXPECT_EQ(m_boxes->Records()[0].type, static_cast<UINT>(MB_ICONEXCLAMATION));
  }
}

TEST_F(GameViewKeysTest, FunctionKeysOpenTheirDialogs) {
  CGameView& view = View();
  Quiet();
  // With these lists empty, F2 and F3 would show a message box instead of the dialog.
  view.m_data.m_pendingJewels.Add(new ZQV_Item(ZQV_ItemJewel, 0));
  view.m_data.m_pendingAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0));
  std::vector<UINT> opened;
  // A modal dialog holds up the key handler until it ends, so the callback notes the template and
  // closes it at once.
  DialogAnswer answer([&](CDialog& d) {
    opened.push_back(d.TemplateId());
    d.EndDialog(IDCANCEL);
  });
  const struct {
    UINT key;
    UINT dialog;
  } rows[] = {{VK_F1, CQuickHelpDlg::IDD},
              {VK_F1 + 1, CPendingFindsDlg::IDD},
              {VK_F1 + 2, CPendingFindsDlg::IDD},
              {VK_F1 + 4, CStatusDlg::IDD},
              {VK_F1 + 5, CInfoDlg::IDD}};
  for (const auto& row : rows) {
    opened.clear();
    Key(row.key);
    EXPECT_EQ(opened, std::vector<UINT>{row.dialog}) << "key " << row.key;
  }
  EXPECT_TRUE(m_boxes->Records().empty());

  auto* hint = new ZQV_Hint;
  view.m_data.m_hints.Add(hint);
  // The hint list is tested apart from the table because it is still open when the key handler
  // returns, with no callback to end it.
  Key(VK_F1 + 3);
  EXPECT_TRUE(CHintListDlg::IsOpen());
  Key(VK_F1 + 3);
  EXPECT_TRUE(m_boxes->Records().empty()) << "a second F4 does nothing";
}

}  // namespace
