// Archive form of event points and of the fields that hold one; the root command's answers.
#include <gtest/gtest.h>

#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/maze/TRV_Block.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/script/TRV_EventPoint.h"

namespace {

using Bytes = std::vector<BYTE>;

// The order is name, generator, command count, commands. A missing generator still takes its place
// as a null object, so a reader needs no flag to tell the two forms apart.
TEST(EventPointArchive, AnEmptyScriptIsItsNameANullGeneratorAndNoCommands) {
  TRV_EventPoint point;
  point.SetName("ev");
  const Bytes want = ArchiveBytes().Text("ev").Null().Count(0);
  EXPECT_EQ(SerializedBytes(point), want);
  TRV_EventPoint loaded;
  LoadSerialized(loaded, want);
  EXPECT_EQ(loaded.GetName(), "ev");
  EXPECT_EQ(loaded.GetRandom(), nullptr);
  EXPECT_EQ(loaded.GetCount(), 0);
}

// The draws come from one global sequence, so a load that seeded it or drew from it would change
// later random results elsewhere. Seeding with 1 just before the load makes this visible: the next
// draw must still be the first one, 41.
TEST(EventPointArchive, TheGeneratorIsStoredAsAnObjectAndLoadingLeavesTheSequenceAlone) {
  TRV_EventPoint point;
  point.SetName("ev");
  auto* random = new TRV_Random;
  random->SetSeed(0x01020304);
  point.SetRandom(random);
  const Bytes want = ArchiveBytes().Text("ev").NewClass("TRV_Random").Int(0x01020304).Count(0);
  EXPECT_EQ(SerializedBytes(point), want);

  afx::CrtSrand(1);
  TRV_EventPoint loaded;
  LoadSerialized(loaded, want);
  ASSERT_NE(loaded.GetRandom(), nullptr);
  EXPECT_EQ(loaded.GetRandom()->GetSeed(), 0x01020304);
  EXPECT_EQ(afx::CrtRand(), 41) << "seed 1's first draw: nothing reseeded the sequence";

  afx::CrtSrand(1);
  TRV_EventPoint broken;
  // The seed is a four-byte integer and only two bytes follow the class, so the load fails inside
  // the generator, after its class has been read.
  const Bytes cut = ArchiveBytes().Text("ev").NewClass("TRV_Random").Word(1);
  EXPECT_THROW(LoadSerialized(broken, cut), CArchiveException);
  EXPECT_EQ(afx::CrtRand(), 41) << "a failed load leaves the sequence alone too";
}

// The first command writes its class name in full; the second refers back to that class by its
// archive index, 1. TRV_Event adds no fields of its own, so nothing follows either tag.
TEST(EventPointArchive, CommandsAreStoredWithTheirClasses) {
  TRV_EventPoint point;
  point.SetName("ev");
  point.AddEvent(new TRV_Event);
  point.AddEvent(new TRV_Event);
  const Bytes want =
      ArchiveBytes().Text("ev").Null().Count(2).NewClass("TRV_Event").OldClass(1);
  EXPECT_EQ(SerializedBytes(point), want);
  TRV_EventPoint loaded;
  LoadSerialized(loaded, want);
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_NE(loaded.GetEvent(0), loaded.GetEvent(1));
  EXPECT_EQ(loaded.GetEvent(1)->GetRuntimeClass(), RUNTIME_CLASS(TRV_Event));
}

// Classes and objects share one numbering in the archive: the class TRV_Event gets 1 and the first
// command 2. Object(2) therefore names the first command again, and a list holding it twice is
// refused. 0xFFFE is the largest count that fits the short form, with no commands behind it.
TEST(EventPointArchive, DamagedScriptsAreRefused) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"a command where the generator belongs", ArchiveBytes().Text("ev").NewClass("TRV_Event").Count(0)},
      {"a generator among the commands",
       ArchiveBytes().Text("ev").Null().Count(1).NewClass("TRV_Random").Int(0)},
      {"one command listed twice",
       ArchiveBytes().Text("ev").Null().Count(2).NewClass("TRV_Event").Object(2)},
      {"a count beyond the bytes", ArchiveBytes().Text("ev").Null().Count(0xFFFE)},
      {"cut after the name", ArchiveBytes().Text("ev")},
  };
  for (const auto& c : cases) {
    TRV_EventPoint loaded;
    EXPECT_THROW(LoadSerialized(loaded, c.bytes), CArchiveException) << c.what;
  }
}

// The event point is the last of four objects a cell reads, so three nulls come before it.
TEST(EventPointArchive, ACellReadsItsEventPointAsOneAndRefusesAnyOtherClass) {
  TRV_Block empty;
  LoadSerialized(empty, ArchiveBytes().Null().Null().Null().Null());
  EXPECT_EQ(empty.m_eventPoint, nullptr) << "the floor files' form";

  TRV_EventPoint point;
  point.SetName("cell");
  TRV_Block stored;
  stored.m_eventPoint = &point;
  {
    TRV_Block loaded;
    LoadSerialized(loaded, SerializedBytes(stored));
    ASSERT_NE(loaded.m_eventPoint, nullptr);
    EXPECT_EQ(loaded.m_eventPoint->GetName(), "cell");
    EXPECT_EQ(TRV_SharedCount(loaded.m_eventPoint), 1) << "released with the cell";
    // Loading into a cell that already has an event point must replace it. The count of 1 belongs
    // to the new object, which has the cell as its one holder.
    LoadSerialized(loaded, SerializedBytes(stored));
    EXPECT_EQ(TRV_SharedCount(loaded.m_eventPoint), 1) << "a reload releases the one before";
  }
  // The event point lives on the stack, so the cell must let go of it without destroying it; a
  // count of 0 shows that no share is left.
  stored.Detach();
  EXPECT_EQ(TRV_SharedCount(&point), 0) << "one set by code stays its maker's";

  TRV_Block foreign;
  try {
    // The bytes are well formed and only the class is wrong. The cause is therefore checked as
    // well, since a mere CArchiveException could also come from data that ended too early.
    LoadSerialized(foreign, ArchiveBytes().Null().Null().Null().NewClass("TRV_Random").Int(5));
    ADD_FAILURE() << "a generator is no event point";
  } catch (CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
  EXPECT_EQ(foreign.m_eventPoint, nullptr);
}

TEST(EventPointArchive, AnActionReadsItsEventPointAsOneAndRefusesAnyOtherClass) {
  TRV_EventPoint point;
  point.SetName("act");
  TRV_Action stored;
  stored.m_pEventPoint = &point;
  {
    TRV_Action loaded;
    LoadSerialized(loaded, SerializedBytes(stored));
    ASSERT_NE(loaded.m_pEventPoint, nullptr);
    EXPECT_EQ(loaded.m_pEventPoint->GetName(), "act");
    EXPECT_EQ(TRV_SharedCount(loaded.m_pEventPoint), 1) << "released with the action";
  }
  // The event point is a local object too, so the action is made to forget it before being
  // destroyed.
  stored.m_pEventPoint = nullptr;
  // A text and four integers precede the event point in an action; they are filled in so that the
  // load gets as far as the foreign object.
  const Bytes foreign =
      ArchiveBytes().Text("").Int(0).Int(0).Int(0).Int(0).NewClass("TRV_Random").Int(5);
  TRV_Action loaded;
  EXPECT_THROW(LoadSerialized(loaded, foreign), CArchiveException);
  EXPECT_EQ(loaded.m_pEventPoint, nullptr);
}

// A plain TRV_Event can stand in a script as a command without effect: its condition holds, it
// clears the text it is given and it stores no bytes.
TEST(EventCommandRoot, TheRootIsAnOrdinaryCommandThatGoesOn) {
  TRV_Event root;
  CMapStringToString locals;
  TRV_ResultSet results;
  EXPECT_EQ(root.Execute(locals, results, nullptr), 1);
  EXPECT_EQ(results.GetSize(), 0);
  EXPECT_EQ(root.TestCondition(locals, nullptr), 1);
  // Joining the answers with | gives 0 only if every one of them is 0.
  EXPECT_EQ(root.IsIf() | root.IsElse() | root.IsEnd() | root.IsExit() | root.IsReserved(), 0);
  CString text = "old";
  root.GetText(text);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(SerializedBytes(root), Bytes{});
}

}  // namespace
