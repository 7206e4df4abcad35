// Tests of the script commands that show messages, lists and one object's information.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptCommandWorld.h"
#include "TRVLib/results/TRV_MessageResult.h"
#include "TRVLib/results/TRV_ViewResult.h"
#include "TRVLib/script/TRV_ItemListEvent.h"
#include "TRVLib/script/TRV_MemberListEvent.h"
#include "TRVLib/script/TRV_MessageEvent.h"
#include "TRVLib/script/TRV_ObjectViewEvent.h"
#include "TRVLib/script/TRV_StockListEvent.h"

namespace {

using Names = std::vector<std::string>;

// Joins whole pieces, so a character of several bytes is never split by the helper itself. With n
// at zero or below the result is empty.
std::string Repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The helpers build commands that point at the views and the stock of the fixture. With bWithView
// false the view pointer is left as the constructor set it, which the rows use as the case without
// a view.
class ViewCommands : public ScriptCommandWorld {
 protected:
  // The one result waiting, when it is a view result for that view and parameter.
  void ExpectShown(const TRV_Interface* view, const CObject* param) {
    // The ASSERT guards the two reads below. It leaves this helper only, not the test that called
    // it. Both comparisons are by address, so an equal copy would not do.
    auto* show = ResultAt<TRV_ViewResult>(0);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->m_view, view);
    EXPECT_EQ(show->m_param, param);
  }
  template <class T>
  std::unique_ptr<T> ListCommand(const char* name, bool bWithView = true) {
    auto command = std::make_unique<T>();
    command->m_name = name;
    // One formula serves all list commands. The expected texts show that it does not appear in
    // what GetText returns.
    command->m_formula.SetFormula("1");
    if (bWithView) command->m_view = &m_list;
    return command;
  }
  std::unique_ptr<TRV_ObjectViewEvent> ObjectCommand(const char* name, bool bWithView = true) {
    auto command = std::make_unique<TRV_ObjectViewEvent>();
    command->m_name = name;
    if (bWithView) command->m_view = &m_object;
    return command;
  }
  std::unique_ptr<TRV_MessageEvent> Message(const std::string& text, bool bWithView = true) {
    auto command = std::make_unique<TRV_MessageEvent>();
    command->m_text = text.c_str();
    if (bWithView) command->m_view = &m_message;
    return command;
  }
  // The name is a decoy: the rows expect the text to show the view's name, picker, and nothing
  // between the blanks when there is no view.
  std::unique_ptr<TRV_StockListEvent> StockList(bool bWithView) {
    auto command = ListCommand<TRV_StockListEvent>("ignored", bWithView);
    command->m_service = &m_stock;
    return command;
  }
};

// List and object commands answer 0 and message commands answer 1, whether or not there was
// something to show. What a missing view, an unknown name or an empty message changes is the list
// of results, which stays empty.
TEST_F(ViewCommands, EachCommandShowsItsTextAppendsItsViewAndAnswers) {
  struct Row {
    const char* what;
    std::unique_ptr<TRV_Event> command;
    std::string text;
    Names results;
    int answer;
    std::function<void()> check;
  };
  Row rows[] = {
      {"a selection list", ListCommand<TRV_ListViewEvent>("hero"), "選択表示( hero )", {"TRV_ViewResult"}, 0,
       [&] { ExpectShown(&m_list, m_hero); }},
      {"a selection list of nothing", ListCommand<TRV_ListViewEvent>("nobody"), "選択表示( nobody )", {}, 0, nullptr},
      {"a selection list without a view", ListCommand<TRV_ListViewEvent>("hero", false), "選択表示( hero )", {}, 0,
       nullptr},
      {"an item list", ListCommand<TRV_ItemListEvent>("pup"), "アイテム一覧表示( pup )", {"TRV_ViewResult"}, 0,
       [&] { ExpectShown(&m_list, m_pup); }},
      {"an item list without a view", ListCommand<TRV_ItemListEvent>("pup", false), "アイテム一覧表示( pup )", {}, 0,
       nullptr},
      {"the member list", ListCommand<TRV_MemberListEvent>("ignored"), "メンバー一覧表示( picker )",
       {"TRV_ViewResult"}, 0, [&] { ExpectShown(&m_list, &party()); }},
      {"the member list without a view", ListCommand<TRV_MemberListEvent>("ignored", false), "メンバー一覧表示(  )", {},
       0, nullptr},
      {"the stock list", StockList(true), "ストックPC選択画面( picker )", {"TRV_ViewResult"}, 0,
       [&] { ExpectShown(&m_list, &m_stock); }},
      {"the stock list without a view", StockList(false), "ストックPC選択画面(  )", {}, 0, nullptr},
      {"an object's information", ObjectCommand("cat"), "単体情報表示( cat )", {"TRV_ViewResult"}, 0,
       [&] { ExpectShown(&m_object, m_cat); }},
      {"the information of nothing", ObjectCommand("who"), "単体情報表示( who )", {}, 0, nullptr},
      {"information without a view", ObjectCommand("cat", false), "単体情報表示( cat )", {}, 0, nullptr},
      {"a message", Message("やあ"), "メッセージ表示( やあ )", {"TRV_MessageResult"}, 1,
       [&] {
         // Needs no null check, because the loop calls a row's check only after the result classes
         // have matched.
         auto* message = ResultAt<TRV_MessageResult>(0);
         EXPECT_EQ(message->m_view, &m_message);
         EXPECT_EQ(message->m_message, "やあ");
       }},
      {"an empty message", Message(""), "メッセージ表示(  )", {}, 1, nullptr},
      {"a message without a view", Message("やあ", false), "メッセージ表示( やあ )", {}, 1, nullptr},
      // The first 50 CP932 bytes, never half a character: a kana takes two, a half-width
      // kana one, though UTF-8 takes three bytes for each.
      {"a long Japanese message", Message(Repeat("あ", 30)), "メッセージ表示( " + Repeat("あ", 25) + " )",
       {"TRV_MessageResult"}, 1, nullptr},
      {"a character across the cut", Message("a" + Repeat("あ", 30)), "メッセージ表示( a" + Repeat("あ", 24) + " )",
       {"TRV_MessageResult"}, 1, nullptr},
      {"half-width kana", Message(Repeat("ｱ", 60)), "メッセージ表示( " + Repeat("ｱ", 50) + " )",
       {"TRV_MessageResult"}, 1, nullptr},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts out filled, so a GetText that appended to the string instead of replacing it would
    // fail.
    CString text = "old";
    row.command->GetText(text);
    // For the long rows, thirty あ make 60 bytes in CP932 and 25 of them fill the 50. With an a in
    // front, 24 kana reach byte 49; the next would need bytes 50 and 51, so it is dropped whole.
    // Half-width kana take one byte each, so 50 remain.
    EXPECT_EQ(text, row.text.c_str());
    EXPECT_EQ(Run(*row.command), row.answer);
    EXPECT_EQ(ResultClasses(), row.results);
    if (row.check && ResultClasses() == row.results) row.check();
    // Empties the list so that index 0 in the next row's check is that row's own result.
    m_results.DeleteAll();
  }
}

TEST_F(ViewCommands, NamesResolveThroughTheRunsLocalsFirst) {
  // The same name is bound twice, to pup in the space and to cat in the locals, so the creature
  // shown tells which table was asked first. The space holds a pointer, the locals a reference as
  // text.
  theSpace.m_references.SetAt("BUDDY", m_pup);
  m_locals.SetAt("BUDDY", FormatReference(m_cat));
  // The name is in lower case while both keys are in capitals, so the lookup has to ignore case.
  auto show = ObjectCommand("buddy");
  EXPECT_EQ(Run(*show), 0);
  ExpectShown(&m_object, m_cat);
  m_results.DeleteAll();
  // Without the local entry the binding in the space shows through. The same command object runs
  // again, so it must resolve its name on each run and not remember cat.
  m_locals.RemoveKey("BUDDY");
  EXPECT_EQ(Run(*show), 0);
  ExpectShown(&m_object, m_pup);
}

}  // namespace
