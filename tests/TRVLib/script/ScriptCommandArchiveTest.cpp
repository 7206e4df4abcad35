// Archive form of scripts made of the block, reference, status and variable commands: bytes
// derived by hand, round trips of every field, and damaged scripts refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptCommandBuild.h"
#include "ScriptRuleWorld.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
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

using Bytes = std::vector<BYTE>;

// "ev": if hero: STR>5 / N = 1 / else / add SLEEP to leader / N = 2 / end / exit.
void BuildShortScript(TRV_EventPoint& point) {
  // Must match kShortScript field by field. The two SetValue commands differ in their second name,
  // empty and "HERO", so the bytes show that an empty name is stored too.
  point.SetName("ev");
  point.AddEvent(FormulaCommand<TRV_IfEvent>("hero", "STR>5"));
  point.AddEvent(FormulaCommand<TRV_SetValueEvent>("N", "1", ""));
  // Else, End and Exit carry no fields of their own; in the bytes they are just a class tag.
  point.AddEvent(new TRV_ElseEvent);
  point.AddEvent(NamesCommand<TRV_StatusAddEvent>("SLEEP", "leader"));
  point.AddEvent(FormulaCommand<TRV_SetValueEvent>("N", "2", "HERO"));
  point.AddEvent(new TRV_EndEvent);
  point.AddEvent(new TRV_ExitEvent);
}

// Class and object tags share one numbering: If is class 1 and object 2, SetValue class 3
// and object 4, Else 5 and 6, StatusAdd 7 and 8; the second SetValue refers to class 3 and
// is object 9; End 10 and 11, Exit 12 and 13.
const Bytes kShortScript = ArchiveBytes()
                               .Text("ev")
                               .Null()
                               .Count(7)
                               .NewClass("TRV_IfEvent").Text("hero").Text("STR>5")
                               .NewClass("TRV_SetValueEvent").Text("N").Text("1").Text("")
                               .NewClass("TRV_ElseEvent")
                               .NewClass("TRV_StatusAddEvent").Text("SLEEP").Text("leader")
                               .OldClass(3).Text("N").Text("2").Text("HERO")
                               .NewClass("TRV_EndEvent")
                               .NewClass("TRV_ExitEvent");

// Compares with bytes written out by hand, so an error made alike in storing and loading, which a
// round trip would not notice, shows up here.
TEST(ScriptCommandArchive, AShortScriptIsStoredAsDerivedByHand) {
  TRV_EventPoint point;
  BuildShortScript(point);
  EXPECT_EQ(SerializedBytes(point), kShortScript);
}

// Cuts the hand-made bytes, so the test does not depend on what storing produces.
TEST(ScriptCommandArchive, EveryCutOfTheShortScriptIsRefused) {
  ExpectEveryCutRefused(kShortScript, [] { return std::make_unique<TRV_EventPoint>(); });
}

TEST(ScriptCommandArchive, DamagedScriptsAreRefused) {
  // Each case differs from a good script in one point. The first announces two commands and has a
  // null as the second. The second names a class that exists but is no command. The third spells
  // the class entry out by hand: the new-class tag 0xFFFF, schema number 2, name length 12 and the
  // twelve letters of TRV_EndEvent.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"a null command", ArchiveBytes().Text("ev").Null().Count(2).NewClass("TRV_EndEvent").Null()},
      {"a result in the command list", ArchiveBytes().Text("ev").Null().Count(1).NewClass("TRV_SetRefResult")},
      {"a command of another schema",
       ArchiveBytes().Text("ev").Null().Count(1).Word(0xFFFF).Word(2).Word(12).Append({'T', 'R', 'V', '_', 'E', 'n', 'd', 'E', 'v', 'e', 'n', 't'})},
  };
  for (const auto& c : cases) {
    // A new point for each case, so whatever a refused load had already read goes with it.
    TRV_EventPoint point;
    EXPECT_THROW(LoadSerialized(point, c.bytes), CArchiveException) << c.what;
  }
}

// Every command with every field set, stored in one script and read back.
TEST(ScriptCommandArchive, EveryFieldOfEveryCommandSurvivesARoundTrip) {
  TRV_EventPoint point;
  point.SetName("all");
  // Kept under its own type, because the third name cannot be set through TRV_Event.
  auto* itemRef = FormulaCommand<TRV_SetItemRefEvent>("item", "THIS.WEIGHT == 7", "box");
  itemRef->m_thirdName = "owner";
  TRV_Event* commands[] = {
      new TRV_ExitEvent,
      new TRV_ElseEvent,
      new TRV_EndEvent,
      FormulaCommand<TRV_IfEvent>("hero", "STR>5"),
      FormulaCommand<TRV_ElseIfEvent>("mage", "STR<3"),
      FormulaCommand<TRV_InitRefEvent>("leader", "9"),
      itemRef,
      FormulaCommand<TRV_SetHarRefEvent>("worn", "1", "slot"),
      FormulaCommand<TRV_SetCharRefEvent>("best", "STR > 5"),
      NamesCommand<TRV_StatusAddEvent>("SLEEP", "leader"),
      NamesCommand<TRV_StatusDelEvent>("毒", "仲間"),
      FormulaCommand<TRV_StatusChgPowEvent>("POISON", "STR+1", "HERO"),
      FormulaCommand<TRV_ChangeParamEvent>("STR", "4+3", "PUP"),
      FormulaCommand<TRV_ChangeConEvent>("HP", "STR-4", "leader"),
      FormulaCommand<TRV_SetValueEvent>("GOLD", "STR*2", "HERO"),
  };
  // From here on the point owns the commands, and the array merely lists them.
  for (TRV_Event* command : commands) point.AddEvent(command);

  const Bytes bytes = SerializedBytes(point);
  TRV_EventPoint loaded;
  LoadSerialized(loaded, bytes);
  // Asserted, since the loop below asks both scripts for the same indices.
  ASSERT_EQ(loaded.GetCount(), point.GetCount());
  // Storing the loaded script again must give the same bytes, which covers names the display texts
  // leave out.
  EXPECT_EQ(SerializedBytes(loaded), bytes);
  for (int i = 0; i < point.GetCount(); ++i) {
    TRV_Event* before = point.GetEvent(i);
    TRV_Event* after = loaded.GetEvent(i);
    const char* name = before->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(after->GetRuntimeClass(), before->GetRuntimeClass()) << name;
    CString textBefore, textAfter;
    before->GetText(textBefore);
    after->GetText(textAfter);
    EXPECT_EQ(textAfter, textBefore) << name;
    // Null for commands without a formula, such as Else or StatusAdd, which skip this part. Where
    // it succeeds, the command at the same index in the first script is of the same class, as
    // compared above.
    if (auto* form = dynamic_cast<TRV_NameFormEvent*>(after)) {
      EXPECT_EQ(form->m_formula.GetFormula(), static_cast<TRV_NameFormEvent*>(before)->m_formula.GetFormula()) << name;
      // The archive holds a formula as text alone, as "STR>5" in kShortScript shows. Its tokens
      // have to be made again on loading, and an equal token count tells that this happened; equal
      // text by itself would not.
      EXPECT_EQ(form->m_formula.GetTokens().GetSize(),
                static_cast<TRV_NameFormEvent*>(before)->m_formula.GetTokens().GetSize())
          << name << ": translated again";
    }
  }
  // Indices follow the commands array: 6 is itemRef and 10 is StatusDel.
  EXPECT_EQ(static_cast<TRV_SetItemRefEvent*>(loaded.GetEvent(6))->m_secondName, "box");
  EXPECT_EQ(static_cast<TRV_SetItemRefEvent*>(loaded.GetEvent(6))->m_thirdName, "owner");
  // Names outside ASCII must come back unharmed, with their lengths stored correctly.
  EXPECT_EQ(static_cast<TRV_StatusDelEvent*>(loaded.GetEvent(10))->m_name, "毒");
  EXPECT_EQ(static_cast<TRV_StatusDelEvent*>(loaded.GetEvent(10))->m_secondName, "仲間");
  // Repeats the cutting on the long script, so that cuts also fall inside kinds of command the
  // short one lacks.
  ExpectEveryCutRefused(bytes, [] { return std::make_unique<TRV_EventPoint>(); });
}

// Supplies the world that the loaded commands act on: the hero, the reference "leader" and the
// status definition SLEEP.
class LoadedScriptRun : public ScriptRuleWorld {};

// Goes beyond comparing fields: the loaded commands have to find their target and definition by
// the names they were stored with.
TEST_F(LoadedScriptRun, ALoadedStatusCommandKeepsItsNamesAndStillActs) {
  TRV_EventPoint point;
  point.AddEvent(NamesCommand<TRV_StatusAddEvent>("SLEEP", "leader"));
  point.AddEvent(NamesCommand<TRV_StatusDelEvent>("POISON", "leader"));
  TRV_EventPoint loaded;
  LoadSerialized(loaded, SerializedBytes(point));
  TRV_EventCursor cursor;
  // The new cursor starts at the first command. Neither command pauses, so this one call runs
  // both.
  EXPECT_EQ(loaded.Run(cursor, m_results), 0);
  EXPECT_EQ(ResultClasses(), (std::vector<std::string>{"TRV_StatusAddResult", "TRV_StatusDelResult"}));
  // Up to here the world is unchanged. The hero starts with POISON and without SLEEP, so applying
  // the two results turns both around.
  ApplyResults();
  EXPECT_NE(m_hero->GetStatus("SLEEP"), nullptr);
  EXPECT_EQ(m_hero->GetStatus("POISON"), nullptr);
}

}  // namespace
