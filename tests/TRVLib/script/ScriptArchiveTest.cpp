// A script holding every kind of command, with its fields set, saved and loaded whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommandArchiveSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/frame/TRV_WindowView.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_AddMemberFromStockEvent.h"
#include "TRVLib/script/TRV_AddStockFromPartyEvent.h"
#include "TRVLib/script/TRV_ChangeConEvent.h"
#include "TRVLib/script/TRV_ChangeParamEvent.h"
#include "TRVLib/script/TRV_DestroyStockCreEvent.h"
#include "TRVLib/script/TRV_ElseEvent.h"
#include "TRVLib/script/TRV_ElseIfEvent.h"
#include "TRVLib/script/TRV_EndEvent.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/script/TRV_ExitEvent.h"
#include "TRVLib/script/TRV_IfEvent.h"
#include "TRVLib/script/TRV_InitRefEvent.h"
#include "TRVLib/script/TRV_ItemListEvent.h"
#include "TRVLib/script/TRV_MemberListEvent.h"
#include "TRVLib/script/TRV_MessageEvent.h"
#include "TRVLib/script/TRV_MoveEvent.h"
#include "TRVLib/script/TRV_ObjectViewEvent.h"
#include "TRVLib/script/TRV_PCMakingEvent.h"
#include "TRVLib/script/TRV_RemoveFrameEvent.h"
#include "TRVLib/script/TRV_SetCharRefEvent.h"
#include "TRVLib/script/TRV_SetHarRefEvent.h"
#include "TRVLib/script/TRV_SetItemRefEvent.h"
#include "TRVLib/script/TRV_SetValueEvent.h"
#include "TRVLib/script/TRV_StatusAddEvent.h"
#include "TRVLib/script/TRV_StatusChgPowEvent.h"
#include "TRVLib/script/TRV_StatusDelEvent.h"
#include "TRVLib/script/TRV_StockListEvent.h"
#include "TRVLib/script/TRV_WalkEvent.h"

namespace {

using Bytes = std::vector<BYTE>;

// Sets the fields and hands the same pointer back with its own type, so a call can sit inside
// add() or be followed by further assignments. It fits any command that has these two members.
template <class T>
T* Named(T* command, const char* name, const char* formula) {
  command->m_name = name;
  command->m_formula.SetFormula(formula);
  return command;
}

template <class T>
T* NamedTwice(T* command, const char* name, const char* second) {
  command->m_name = name;
  command->m_secondName = second;
  return command;
}

// Takes its arguments in the order name, formula, second name, which is not the order NamedTwice
// uses.
template <class T>
T* NamedForm2(T* command, const char* name, const char* formula, const char* second) {
  NamedTwice(command, name, second);
  command->m_formula.SetFormula(formula);
  return command;
}

// The service parameter takes its type from the command's own m_service. A making command thus
// accepts a making service and a stock command a stock service, and a mix-up does not compile.
template <class T>
T* ForService(T* command, decltype(std::declval<T&>().m_service.Get()) service, const char* name) {
  command->m_service = service;
  command->m_name = name;
  return command;
}

// The objects the commands refer to; they stay this test's own.
struct Referred {
  // The names are not mere labels: several display texts are built from them, such as "PC作成( maker
  // )" and "選択表示" style texts that show "picker".
  Referred() {
    place.SetName("Harbour");
    message.SetName("msg");
    // Read back through the loaded message command, to show that the view's own fields travel with
    // it.
    message.m_nLineMode = 1;
    list.SetName("picker");
    sheet.SetName("sheet");
    kennel.SetName("kennel");
    maker.SetName("maker");
    // A second way to reach the kennel, besides the stock commands. It adds one to the kennel's
    // count after loading.
    maker.m_pStock = &kennel;
  }
  TRV_PlaceObject place;
  TRV_MessageView message;
  TRV_MemberListView list;
  TRV_ObjectView sheet;
  // Declared before maker and therefore destroyed after it, since maker.m_pStock points here.
  TRV_StockCreService kennel;
  TRV_PCMakingService maker;
};

// Every concrete command with its fields set, and the class and display text each has.
struct Expected {
  const char* className;
  std::string text;
};

// Adds one command and one expectation at a time, so index i means the same in both lists. The
// tests also pick commands by fixed index (6 is SetItemRef, 9 StatusAdd, 17 the message, 18 to 22
// the making and list commands, 26 the last stock command), so a command put in between shifts
// them.
void FillScript(TRV_EventPoint& point, Referred& r, std::vector<Expected>& expected) {
  // The point takes over the command; nothing here deletes it.
  auto add = [&](TRV_Event* command, const char* className, std::string text) {
    point.AddEvent(command);
    expected.push_back({className, std::move(text)});
  };
  // The order makes no runnable script, with an else and an end before any if. That does not
  // matter, as these commands are stored and loaded but not run.
  add(new TRV_ExitEvent, "TRV_ExitEvent", "イベント終了");
  add(new TRV_ElseEvent, "TRV_ElseEvent", "else");
  add(new TRV_EndEvent, "TRV_EndEvent", "end");
  add(Named(new TRV_IfEvent, "HERO", "THIS.HP>3"), "TRV_IfEvent", "if( THIS.HP>3 )");
  add(Named(new TRV_ElseIfEvent, "", "RND0%2"), "TRV_ElseIfEvent", "else if( RND0%2 )");
  add(Named(new TRV_InitRefEvent, "R1", "0"), "TRV_InitRefEvent", "参照初期化( R1 )");
  auto* item = NamedForm2(new TRV_SetItemRefEvent, "ITEM", "THIS.WEIGHT", "BAG");
  // Appears in no display text, so the loaded command is asked for it directly.
  item->m_thirdName = "OWNER";
  add(item, "TRV_SetItemRefEvent", "所有アイテム参照取得( ITEM )");
  add(NamedForm2(new TRV_SetHarRefEvent, "WEAPON", "1", "HAND"), "TRV_SetHarRefEvent", "装備アイテム参照取得( WEAPON )");
  add(Named(new TRV_SetCharRefEvent, "WHO", "THIS.HP<5"), "TRV_SetCharRefEvent", "パーティメンバ参照取得( WHO )");
  // The text shows the status and leaves out the target, as with the other commands of two names.
  add(NamedTwice(new TRV_StatusAddEvent, "POISON", "HERO"), "TRV_StatusAddEvent", "ステータス追加( POISON )");
  add(NamedTwice(new TRV_StatusDelEvent, "SLEEP", "HERO"), "TRV_StatusDelEvent", "ステータス削除( SLEEP )");
  add(NamedForm2(new TRV_StatusChgPowEvent, "FIRE", "2", "HERO"), "TRV_StatusChgPowEvent", "ステータス性能変更( FIRE )");
  add(NamedForm2(new TRV_ChangeParamEvent, "STR", "-1", "HERO"), "TRV_ChangeParamEvent",
      "キャパシティ・コンディション最大値変更( STR )");
  add(NamedForm2(new TRV_ChangeConEvent, "HP", "5", "HERO"), "TRV_ChangeConEvent", "コンディション現在値変更( HP )");
  add(NamedForm2(new TRV_SetValueEvent, "GOLD", "100*2", "HERO"), "TRV_SetValueEvent", "変数値変更( GOLD )");
  auto* move = new TRV_MoveEvent;
  move->m_place = &r.place;
  // Plain numbers are given as formulas too. Four different values would show up fields that are
  // read back in the wrong order.
  move->m_floor.SetFormula("1");
  move->m_x.SetFormula("2");
  move->m_y.SetFormula("3");
  move->m_heading.SetFormula("4");
  add(move, "TRV_MoveEvent", "移動イベント( Harbour");
  auto* walk = new TRV_WalkEvent;
  walk->m_xStep.SetFormula("1");
  walk->m_yStep.SetFormula("-1");
  walk->m_third.SetFormula("RND9");
  add(walk, "TRV_WalkEvent", "歩行イベント");
  auto* message = new TRV_MessageEvent;
  message->m_view = &r.message;
  // Longer than the display text allows: of its 27 characters the first 25 are shown, and the
  // closing "す。" is dropped. The archive has to keep the whole text.
  message->m_text = "ようこそ、港町へ。ここでは仲間を集めることができます。";
  add(message, "TRV_MessageEvent", "メッセージ表示( ようこそ、港町へ。ここでは仲間を集めることができま )");
  add(ForService(new TRV_PCMakingEvent, &r.maker, "新人"), "TRV_PCMakingEvent", "PC作成( maker )");
  // Fills the fields that the four list commands share and points them at one view. It returns the
  // base type, so a field of a derived command needs a cast back.
  auto listed = [&](TRV_ListViewEvent* command) {
    Named(command, "BAG", "THIS.WEIGHT<10");
    command->m_view = &r.list;
    return command;
  };
  add(listed(new TRV_ListViewEvent), "TRV_ListViewEvent", "選択表示( BAG )");
  add(listed(new TRV_ItemListEvent), "TRV_ItemListEvent", "アイテム一覧表示( BAG )");
  add(listed(new TRV_MemberListEvent), "TRV_MemberListEvent", "メンバー一覧表示( picker )");
  // The cast is valid because the object was created as a TRV_StockListEvent on this very line.
  auto* stock = static_cast<TRV_StockListEvent*>(listed(new TRV_StockListEvent));
  stock->m_service = &r.kennel;
  add(stock, "TRV_StockListEvent", "ストックPC選択画面( picker )");
  auto* sheet = new TRV_ObjectViewEvent;
  sheet->m_name = "HERO";
  sheet->m_view = &r.sheet;
  add(sheet, "TRV_ObjectViewEvent", "単体情報表示( HERO )");
  add(ForService(new TRV_AddMemberFromStockEvent, &r.kennel, "pup"), "TRV_AddMemberFromStockEvent",
      "パーティメンバ追加( pup )");
  add(ForService(new TRV_AddStockFromPartyEvent, &r.kennel, "hero"), "TRV_AddStockFromPartyEvent",
      "パーティメンバ削除( hero )");
  add(ForService(new TRV_DestroyStockCreEvent, &r.kennel, "cat"), "TRV_DestroyStockCreEvent", "ストックPC消滅( cat )");
  auto* frames = new TRV_RemoveFrameEvent;
  // The count itself shows in the text, as "3枚".
  frames->m_nCount = 3;
  add(frames, "TRV_RemoveFrameEvent", "画面削除( 3枚 )");
}

// Builds the script and stores it once per test, so both tests start from the same bytes.
class WholeScript : public ::testing::Test {
 protected:
  void SetUp() override {
    m_point.SetName("港の集会所");
    FillScript(m_point, m_referred, m_expected);
    m_bytes = SerializedBytes(m_point);
  }

  Referred m_referred;
  TRV_EventPoint m_point;  // destroyed before the objects it refers to
  std::vector<Expected> m_expected;
  Bytes m_bytes;
};

TEST_F(WholeScript, EveryCommandComesBackWithItsClassTextAndFields) {
  // The same 28 as the add() calls in FillScript. It is asserted, because the loop below uses the
  // index on the expectations as well.
  ASSERT_EQ(m_point.GetCount(), 28);
  auto loaded = std::make_unique<TRV_EventPoint>();
  LoadSerialized(*loaded, m_bytes);
  EXPECT_EQ(loaded->GetName(), "港の集会所");
  ASSERT_EQ(loaded->GetCount(), 28);
  for (int i = 0; i < loaded->GetCount(); ++i) {
    // Adds the class name to any failure in this round of the loop; a bare index would say little.
    SCOPED_TRACE(m_expected[i].className);
    EXPECT_STREQ(loaded->GetEvent(i)->GetRuntimeClass()->m_lpszClassName, m_expected[i].className);
    EXPECT_EQ(TextOf(*loaded->GetEvent(i)), m_expected[i].text.c_str());
  }
  // Catches fields the texts leave out, such as second names. A field that neither storing nor
  // loading handled would still pass, which is why some are read directly below.
  EXPECT_EQ(SerializedBytes(*loaded), m_bytes) << "written again, every archived field is the same";

  // Names that only the bytes above would show, and the referred objects read once each.
  EXPECT_EQ(static_cast<TRV_StatusAddEvent*>(loaded->GetEvent(9))->m_secondName, "HERO");
  EXPECT_EQ(static_cast<TRV_SetItemRefEvent*>(loaded->GetEvent(6))->m_thirdName, "OWNER");
  auto* list = static_cast<TRV_ListViewEvent*>(loaded->GetEvent(19))->m_view.Get();
  ASSERT_NE(list, nullptr);
  // The view must come back as the class it was stored as, not as the general list view.
  EXPECT_EQ(list->GetRuntimeClass(), RUNTIME_CLASS(TRV_MemberListView));
  // Commands 19 to 22 hold it. Had each loaded a view of its own, the count would be 1.
  EXPECT_EQ(TRV_SharedCount(list), 4) << "the four list commands share one view";
  auto* kennel = static_cast<TRV_StockListEvent*>(loaded->GetEvent(22))->m_service.Get();
  ASSERT_NE(kennel, nullptr);
  EXPECT_EQ(static_cast<TRV_DestroyStockCreEvent*>(loaded->GetEvent(26))->m_service, kennel);
  // Commands 22, 24, 25 and 26 make four, and the maker's m_pStock is the fifth.
  EXPECT_EQ(TRV_SharedCount(kennel), 5) << "four stock commands and the making service";
  auto* maker = static_cast<TRV_PCMakingEvent*>(loaded->GetEvent(18))->m_service.Get();
  ASSERT_NE(maker, nullptr);
  // The maker is reached at command 18, ahead of the first stock command at 22, so its link and
  // theirs have to resolve to one object.
  EXPECT_EQ(maker->m_pStock, kennel);
  EXPECT_EQ(static_cast<TRV_MessageEvent*>(loaded->GetEvent(17))->m_view->m_nLineMode, 1);
  // Has to stay last: list, kennel and maker are bare pointers into what is freed here.
  loaded.reset();  // the sanitiser build sees a leak or a second delete of a shared object
}

// Passes a function that makes points instead of one point, so that a load which fails halfway
// cannot leave commands behind for the next try.
TEST_F(WholeScript, EveryShorterFileIsRefused) {
  ExpectEveryCutRefused(m_bytes, [] { return std::make_unique<TRV_EventPoint>(); });
}

}  // namespace
