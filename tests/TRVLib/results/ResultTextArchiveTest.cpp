// Tests of the result text setters and of the archive form of results.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/results/TRV_AddItemResult.h"
#include "TRVLib/results/TRV_DeleteItemResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_RevisionCapaResult.h"
#include "TRVLib/results/TRV_SetValueResult.h"

namespace {

// Checks how results put the actor's and target's names into their texts, and pins down the bytes
// that results leave in an archive. The text tests set m_actor and m_target first and then call a
// setter, because the names are filled in during that call. The archive tests build the expected
// bytes, compare them with what is written, and load the same bytes into another object.
// SerializedBytes and LoadSerialized handle an object's bare fields, while WrittenObjectBytes and
// ReadWrittenObject also carry its class name, so the reader can create the object itself.
TEST(ResultText, SubstitutingResultsFillInTheActorAndTargetNames) {
  TRV_Object actor;
  actor.SetName("Ann");
  TRV_Object target;
  target.SetName("Bob");
  struct Row {
    const char* given;
    const char* expected;
  };
  // In "$$$target" the first two signs shrink to one, which leaves "$$target"; then "$target" is
  // replaced and the spare sign stays in front: "$Bob".
  const Row rows[] = {
      {"$myself hits $target", "Ann hits Bob"},
      {"$target, $target and $myself", "Bob, Bob and Ann"},
      {"$$myself", "Ann"},  // "$$" first becomes "$", then the name
      {"$$$target", "$Bob"},
      {"no names", "no names"},
  };
  for (const Row& row : rows) {
    // Both setters must give the same text for the same input, so one result serves both checks of
    // a row.
    TRV_AddItemResult result;
    result.m_actor = &actor;
    result.m_target = &target;
    result.SetText(row.given);
    EXPECT_EQ(result.m_text, row.expected) << row.given;
    result.SetSubText(row.given);
    EXPECT_EQ(result.m_subText, row.expected) << row.given;
  }
}

TEST(ResultText, AMissingActorOrTargetFillsInNothing) {
  TRV_Object target;
  target.SetName("Bob");
  // m_actor is not set here, so the first expectation also relies on a new result starting with a
  // null actor.
  TRV_RevisionCapaResult result;
  result.m_target = &target;
  result.SetText("[$myself] [$target]");
  EXPECT_EQ(result.m_text, "[] [Bob]");
  // The same object now plays the other part: the pointer that holds it decides which keyword it
  // fills, not the object.
  result.m_actor = &target;
  result.m_target = nullptr;
  result.SetSubText("[$myself] [$target]");
  EXPECT_EQ(result.m_subText, "[Bob] []");
}

TEST(ResultText, TheSubstitutingBaseReportsTheRootClass) {
  TRV_AddItemResult result;
  // The null check turns an absent base class into a failed comparison instead of a null
  // dereference.
  EXPECT_EQ(std::string(result.GetRuntimeClass()->m_pBaseClass == nullptr
                            ? ""
                            : result.GetRuntimeClass()->m_pBaseClass->m_lpszClassName),
            "TRV_Result");
}

TEST(ResultArchive, TheRevisionResultAddsItsNameAndAmount) {
  TRV_RevisionCapaResult result;
  result.m_text = "t";
  result.m_capacity = "STR";
  result.m_nAmount = -2;
  // A null pointer takes two zero bytes, a short text one length byte and its characters, an
  // integer four bytes with the low byte first. So -2, which is 0xFFFFFFFE, ends the form as FE FF
  // FF FF.
  const std::vector<BYTE> expected = {0, 0, 0, 0,                  // null actor, null target
                                      1, 't', 0,                   // text, empty subtext
                                      3, 'S', 'T', 'R',            // capacity name
                                      0xFE, 0xFF, 0xFF, 0xFF};     // amount -2
  EXPECT_EQ(SerializedBytes(result), expected);
  TRV_RevisionCapaResult loaded;
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.m_text, "t");
  EXPECT_EQ(loaded.m_capacity, "STR");
  EXPECT_EQ(loaded.m_nAmount, -2);
  // The factory supplies new results, so fields filled by one shortened input need not leak into
  // the next attempt.
  ExpectEveryCutRefused(expected, [] { return std::make_unique<TRV_RevisionCapaResult>(); });
}

TEST(ResultArchive, OtherResultsKeepOnlyTheRootsFields) {
  TRV_Object actor;
  actor.SetName("A");
  TRV_DeleteItemResult result;
  result.m_actor = &actor;
  // One object in both places makes the archive write it in full once and refer back to it the
  // second time.
  result.m_target = &actor;
  result.m_subText = "s";
  // Set so that its absence can be seen: if the flag were archived, the bytes would be longer than
  // expected and the copy would hold TRUE.
  result.m_bDeleteItem = TRUE;
  // The indices run in order of appearance: 1 is the result's class, 2 the result, 3 the class
  // TRV_Object, 4 the actor. The target is therefore written as a reference to 4.
  const std::vector<BYTE> expected = ArchiveBytes()
                                         .NewClass("TRV_DeleteItemResult")
                                         .NewClass("TRV_Object")
                                         .Text("A")
                                         .Object(4)  // classes and objects share the indices 1..4
                                         .Text("")
                                         .Text("s");
  EXPECT_EQ(WrittenObjectBytes(&result), expected);
  std::unique_ptr<CObject> loaded(ReadWrittenObject(expected));
  auto* copy = dynamic_cast<TRV_DeleteItemResult*>(loaded.get());
  ASSERT_NE(copy, nullptr);
  // Reading creates the actor on the heap and the test takes it over. m_target points to the same
  // object, so a second owner would delete it twice.
  std::unique_ptr<CObject> loadedActor(copy->m_actor);
  ASSERT_NE(dynamic_cast<TRV_Object*>(copy->m_actor), nullptr);
  EXPECT_EQ(static_cast<TRV_Object*>(copy->m_actor)->GetName(), "A");
  EXPECT_EQ(copy->m_target, copy->m_actor);
  EXPECT_EQ(copy->m_subText, "s");
  EXPECT_FALSE(copy->m_bDeleteItem) << "added fields are not archived";
}

TEST(ResultArchive, EveryResultClassButTheRevisionKeepsTheRootsForm) {
  // A class that starts to archive a field of its own breaks the expectation below and needs its
  // own test of its bytes instead.
  const char* names[] = {"TRV_AddItemResult",      "TRV_ConsumeItemResult",   "TRV_DeleteItemResult",
                         "TRV_RecoverItemResult",  "TRV_ChangeConResult",     "TRV_MessageResult",
                         "TRV_SetRefResult",       "TRV_StatusAddResult",     "TRV_StatusDelResult",
                         "TRV_StatusChgPowResult", "TRV_ChangeParamResult",   "TRV_SetValueResult",
                         "TRV_MoveResult",         "TRV_PCMakingResult",      "TRV_ViewResult",
                         "TRV_AttachMemberResult", "TRV_DetachMemberResult",  "TRV_AddStockCreResult",
                         "TRV_RemoveStockCreResult", "TRV_DestroyStockCreResult", "TRV_RemoveFrameResult"};
  const std::vector<BYTE> expected = {0, 0, 0, 0, 1, 't', 2, 's', 'u'};  // null, null, "t", "su"
  for (const char* name : names) {
    // Looking the class up by name tests its registration too, which reading an object from an
    // archive depends on.
    const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
    ASSERT_NE(runtimeClass, nullptr) << name;
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    auto* result = dynamic_cast<TRV_Result*>(object.get());
    ASSERT_NE(result, nullptr) << name;
    result->m_text = "t";
    result->m_subText = "su";
    EXPECT_EQ(SerializedBytes(*result), expected) << name;
    std::unique_ptr<CObject> fresh(runtimeClass->CreateObject());
    LoadSerialized(*fresh, expected);
    // The cast needs no check, since an object of the same runtime class has just passed the
    // dynamic_cast.
    EXPECT_EQ(static_cast<TRV_Result*>(fresh.get())->m_subText, "su") << name;
  }
}

TEST(ResultArchive, ASetOfResultsRoundTrips) {
  TRV_ResultSet results;
  auto* value = new TRV_SetValueResult;
  value->m_text = "x";
  // The results are created with new and handed to the set; the test deletes none of them itself.
  results.Add(value);
  auto* revision = new TRV_RevisionCapaResult;
  revision->m_capacity = "HP";
  revision->m_nAmount = 7;
  results.Add(revision);
  results.m_text2 = "end";
  // Each element carries its class name, which lets the set restore different kinds of result.
  // After the elements come two strings, the second of which is m_text2.
  const std::vector<BYTE> expected = ArchiveBytes()
                                         .Count(2)
                                         .NewClass("TRV_SetValueResult")
                                         .Null().Null().Text("x").Text("")
                                         .NewClass("TRV_RevisionCapaResult")
                                         .Null().Null().Text("").Text("").Text("HP").Int(7)
                                         .Text("")
                                         .Text("end");
  EXPECT_EQ(SerializedBytes(results), expected);
  TRV_ResultSet loaded;
  LoadSerialized(loaded, expected);
  ASSERT_EQ(loaded.GetSize(), 2);
  EXPECT_EQ(static_cast<TRV_Result*>(loaded[0])->m_text, "x");
  // The dynamic_cast shows that the element came back as its own class, not just as some result.
  auto* loadedRevision = dynamic_cast<TRV_RevisionCapaResult*>(loaded[1]);
  ASSERT_NE(loadedRevision, nullptr);
  EXPECT_EQ(loadedRevision->m_nAmount, 7);
  EXPECT_EQ(loaded.m_text2, "end");
  ExpectEveryCutRefused(expected, [] { return std::make_unique<TRV_ResultSet>(); });
}

}  // namespace
