// Script commands as script editors and the interpreter see them: display texts, the block
// queries, and a script of real If/ElseIf/Else/End/Exit and SetValue commands run to its end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ScriptRuleWorld.h"
#include "TRVLib/script/TRV_ChangeConEvent.h"
#include "TRVLib/script/TRV_ChangeParamEvent.h"
#include "TRVLib/script/TRV_ElseEvent.h"
#include "TRVLib/script/TRV_ElseIfEvent.h"
#include "TRVLib/script/TRV_EndEvent.h"
#include "TRVLib/script/TRV_EventCursor.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/script/TRV_ExitEvent.h"
#include "TRVLib/script/TRV_IfEvent.h"
#include "TRVLib/script/TRV_InitRefEvent.h"
#include "TRVLib/script/TRV_SetCharRefEvent.h"
#include "TRVLib/script/TRV_SetHarRefEvent.h"
#include "TRVLib/script/TRV_SetItemRefEvent.h"
#include "TRVLib/script/TRV_SetValueEvent.h"
#include "TRVLib/script/TRV_StatusAddEvent.h"
#include "TRVLib/script/TRV_StatusChgPowEvent.h"
#include "TRVLib/script/TRV_StatusDelEvent.h"

namespace {

// The formula is set just for classes derived from TRV_NameFormEvent. The test is made at compile
// time, so the helper also serves commands that have a name but no m_formula; with a plain if,
// those instantiations would not compile. A formula passed for such a class is dropped without
// notice.
template <class T>
std::unique_ptr<TRV_Event> Named(const char* name, const char* formula = "") {
  auto command = std::make_unique<T>();
  command->m_name = name;
  if constexpr (std::is_base_of_v<TRV_NameFormEvent, T>) command->m_formula.SetFormula(formula);
  return command;
}

std::string Repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// The fifty-byte limit is counted in CP932, where 値 takes two bytes, and a character is never
// split. For x plus thirty kanji, 1 + 24 * 2 = 49 bytes fit and a 25th kanji would end at 51, so
// 24 remain. The last row shows that the limit is for formulas: SetValue displays its sixty-byte
// name whole.
TEST(BlockCommandText, EachCommandShowsItsTextWithFormulasCutToFiftyBytes) {
  const std::string sixty = Repeat("1+", 30);  // 60 bytes
  const std::string kanji = Repeat("値", 30);  // 60 CP932 bytes
  const struct {
    // Each row holds a factory, so its command is created when the loop reaches it. The [&]
    // lambdas refer to sixty and kanji, which must therefore outlive the table.
    std::function<std::unique_ptr<TRV_Event>()> make;
    std::string text;
  } rows[] = {
      {[] { return std::make_unique<TRV_ExitEvent>(); }, "イベント終了"},
      {[] { return std::make_unique<TRV_ElseEvent>(); }, "else"},
      {[] { return std::make_unique<TRV_EndEvent>(); }, "end"},
      {[&] { return Named<TRV_IfEvent>("", sixty.c_str()); }, "if( " + sixty.substr(0, 50) + " )"},
      {[&] { return Named<TRV_IfEvent>("", kanji.c_str()); }, "if( " + Repeat("値", 25) + " )"},
      {[] { return Named<TRV_IfEvent>("", "a > 1"); }, "if( a > 1 )"},
      {[&] { return Named<TRV_ElseIfEvent>("", ("x" + kanji).c_str()); }, "else if( x" + Repeat("値", 24) + " )"},
      {[] { return Named<TRV_ElseIfEvent>("", ""); }, "else if(  )"},
      {[] { return Named<TRV_InitRefEvent>("leader", "1"); }, "参照初期化( leader )"},
      {[] { return Named<TRV_SetItemRefEvent>("item"); }, "所有アイテム参照取得( item )"},
      {[] { return Named<TRV_SetHarRefEvent>("item"); }, "装備アイテム参照取得( item )"},
      {[] { return Named<TRV_SetCharRefEvent>("best"); }, "パーティメンバ参照取得( best )"},
      {[] { return Named<TRV_StatusAddEvent>("SLEEP"); }, "ステータス追加( SLEEP )"},
      {[] { return Named<TRV_StatusDelEvent>("毒"); }, "ステータス削除( 毒 )"},
      {[] { return Named<TRV_StatusChgPowEvent>("POISON"); }, "ステータス性能変更( POISON )"},
      {[] { return Named<TRV_ChangeParamEvent>("STR"); }, "キャパシティ・コンディション最大値変更( STR )"},
      {[] { return Named<TRV_ChangeConEvent>("HP"); }, "コンディション現在値変更( HP )"},
      {[&] { return Named<TRV_SetValueEvent>(sixty.c_str()); }, "変数値変更( " + sixty + " )"},
  };
  for (const auto& row : rows) {
    // The text starts non-empty to prove that GetText replaces what the caller passes in and does
    // not append to it.
    CString text("stale");
    row.make()->GetText(text);
    EXPECT_EQ(text.Str(), row.text);
  }
}

// An else-if answers 1 to both IsIf and IsElse, so neither query alone tells it from a plain if or
// a plain else. The value commands answer 0 to all of them.
TEST(BlockCommandQueries, OnlyTheBlockCommandsAnswerTheInterpretersQueries) {
  const struct {
    std::function<std::unique_ptr<TRV_Event>()> make;
    int isIf, isElse, isEnd, isExit;
  } rows[] = {
      {[] { return std::make_unique<TRV_IfEvent>(); }, 1, 0, 0, 0},
      {[] { return std::make_unique<TRV_ElseIfEvent>(); }, 1, 1, 0, 0},
      {[] { return std::make_unique<TRV_ElseEvent>(); }, 0, 1, 0, 0},
      {[] { return std::make_unique<TRV_EndEvent>(); }, 0, 0, 1, 0},
      {[] { return std::make_unique<TRV_ExitEvent>(); }, 0, 0, 0, 1},
      {[] { return std::make_unique<TRV_SetValueEvent>(); }, 0, 0, 0, 0},
      {[] { return std::make_unique<TRV_StatusAddEvent>(); }, 0, 0, 0, 0},
  };
  for (const auto& row : rows) {
    auto command = row.make();
    const char* name = command->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(command->IsIf(), row.isIf) << name;
    EXPECT_EQ(command->IsElse(), row.isElse) << name;
    EXPECT_EQ(command->IsEnd(), row.isEnd) << name;
    EXPECT_EQ(command->IsExit(), row.isExit) << name;
    EXPECT_EQ(command->IsReserved(), 0) << name;
    CMapStringToString locals;
    TRV_ResultSet results;
    // Execute is given a default-built command, no locals and no current object, and must still
    // answer 1. Here 1 means that the script goes on, whereas a 1 from TRV_EventPoint::Run means
    // that it paused with commands left.
    EXPECT_EQ(command->Execute(locals, results, nullptr), 1) << name << " goes on";
    EXPECT_EQ(results.GetSize(), 0) << name;
  }
}

// N = <value>; if n == 2: a; elif n == 3: b; else: c; end; if n > 5: d = STR of HERO; exit;
// end; e.  Each branch marks itself by setting its local variable.  SetValue names a local
// exactly as written and formulas read locals upper-cased, hence N.
class BlockScriptRun : public ScriptRuleWorld {
 protected:
  // The object name goes into m_secondName and decides whose parameters the formula reads: "STR"
  // with "HERO" yields the STR of HERO. The command is handed over through AddEvent and is not
  // deleted here.
  static void Set(TRV_EventPoint& point, const char* name, const char* formula, const char* object = "") {
    auto* command = new TRV_SetValueEvent;
    command->m_name = name;
    command->m_secondName = object;
    command->m_formula.SetFormula(formula);
    point.AddEvent(command);
  }
  template <class T>
  static void Condition(TRV_EventPoint& point, const char* formula) {
    auto* command = new T;
    command->m_formula.SetFormula(formula);
    point.AddEvent(command);
  }
  // The positions matter to the expected indices below: N is 0, the first if 1, else-if 3, else 5,
  // its end 7, the second if 8, exit 10, its end 11 and e 12, thirteen commands in all. Inserting
  // a command shifts those numbers.
  static void Build(TRV_EventPoint& point, const char* n) {
    Set(point, "N", n);
    Condition<TRV_IfEvent>(point, "n == 2");
    Set(point, "a", "1");
    Condition<TRV_ElseIfEvent>(point, "n == 3");
    Set(point, "b", "1");
    point.AddEvent(new TRV_ElseEvent);
    Set(point, "c", "1");
    point.AddEvent(new TRV_EndEvent);
    Condition<TRV_IfEvent>(point, "n > 5");
    Set(point, "d", "STR", "HERO");
    point.AddEvent(new TRV_ExitEvent);
    point.AddEvent(new TRV_EndEvent);
    Set(point, "e", "1");
  }
};

// With n = 7 both 7 == 2 and 7 == 3 fail, so else sets c; 7 > 5 then holds, d becomes 10, and the
// exit at index 10 stops the run inside the open block, leaving depth 1 and e unset. With 2 or 3
// the second block is skipped and the run ends past the last command, at 13 with depth 0.
TEST_F(BlockScriptRun, TheConditionsOfRealCommandsChooseTheBranchesAndExitEndsTheRun) {
  const struct {
    const char* n;
    const char* ran;
    int index;
    int depth;
  } rows[] = {
      {"2", "a=1 e=1", 13, 0},
      {"3", "b=1 e=1", 13, 0},
      {"7", "c=1 d=10", 10, 1},
  };
  for (const auto& row : rows) {
    TRV_EventPoint point;
    Build(point, row.n);
    TRV_EventCursor cursor;
    // The local must be there before the run, because the command that sets d finds its object
    // through it.
    cursor.m_locals.SetAt("HERO", Local("HERO"));
    TRV_ResultSet results;
    EXPECT_EQ(point.Run(cursor, results), 0) << row.n;
    std::string ran;
    // The names are looked up in a fixed order, so the joined text tells which branches ran and
    // with what value, not when they ran.
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      CString value;
      if (cursor.m_locals.Lookup(name, value)) ran += (ran.empty() ? "" : " ") + std::string(name) + "=" + value.Str();
    }
    EXPECT_EQ(ran, row.ran) << row.n;
    EXPECT_EQ(cursor.m_index, row.index) << row.n;
    EXPECT_EQ(cursor.m_depth, row.depth) << row.n;
    EXPECT_EQ(results.GetSize(), 0) << "no world variable was named";
  }
}

// Here the if itself carries an object name, so STR in its condition is read from that object and
// not from a local variable.
TEST_F(BlockScriptRun, AnIfAsksTheObjectItsNameDenotesThroughTheLocals) {
  TRV_EventPoint point;
  auto* test = new TRV_IfEvent;
  test->m_name = "hero";  // upper-cased, found as the local HERO
  test->m_formula.SetFormula("STR == 10");
  point.AddEvent(test);
  Set(point, "strong", "1");
  point.AddEvent(new TRV_EndEvent);
  TRV_EventCursor cursor;
  cursor.m_locals.SetAt("HERO", Local("HERO"));
  TRV_ResultSet results;
  EXPECT_EQ(point.Run(cursor, results), 0);
  CString strong;
  EXPECT_TRUE(cursor.m_locals.Lookup("strong", strong));

  // The same script runs again with a fresh cursor, since position and locals belong to the cursor
  // and not to the event point. Without a current object STR == 10 does not hold and the block is
  // skipped, yet Run still answers 0: an unknown name is no error.
  TRV_EventCursor stranger;  // without the local, hero names nothing
  EXPECT_EQ(point.Run(stranger, results), 0);
  EXPECT_FALSE(stranger.m_locals.Lookup("strong", strong));
}

}  // namespace
