// Tests of the party, the formation, the results, the frame work and places: ownership and archive forms.
#include <gtest/gtest.h>

#include <vector>

// Through the chief header, which must compile as a whole.
#include "TRVLib/TRVLib.h"
#include "tests/TRVLib/TrvArchiveBytes.h"

int g_worldDeleted = 0;

// A creature stand-in that counts its destruction.
class CountedCreature : public TRV_Creature {
  // The serial macros give the class a runtime record and a creation function, which the archive
  // needs to rebuild a creature as this class and not as its base.
  DECLARE_SERIAL(CountedCreature)

 public:
  ~CountedCreature() override { ++g_worldDeleted; }
};
IMPLEMENT_SERIAL(CountedCreature, TRV_Creature, 1)

class CountedResult : public TRV_Result {
  DECLARE_SERIAL(CountedResult)

 public:
  ~CountedResult() override { ++g_worldDeleted; }
};
IMPLEMENT_SERIAL(CountedResult, TRV_Result, 1)

namespace {

// Builds a member on the heap with a creature of its own. The caller hands it to a party, which
// then deletes both, so each such member adds one to the counter.
TRV_PartyMember* NewMember(LPCTSTR name, int row) {
  auto* pMember = new TRV_PartyMember;
  pMember->SetName(name);
  pMember->m_creature = new CountedCreature;
  pMember->m_nRow = row;
  pMember->m_nPosition = 1;
  return pMember;
}

}  // namespace

TEST(Party, DestroyingThePartyDeletesMembersAndTheirCreatures) {
  g_worldDeleted = 0;
  {
    // The inner block ends the party's life before the count is read: two members with one
    // creature each make 2.
    TRV_Party party;
    party.m_members.Add(NewMember("A", 0));
    party.m_members.Add(NewMember("B", 1));
  }
  EXPECT_EQ(g_worldDeleted, 2);
}

TEST(Party, ArchiveKeepsMembersInOrder) {
  TRV_Party party;
  party.SetName("一行");
  party.m_members.Add(NewMember("A", 0));
  party.m_members.Add(NewMember("B", 2));
  std::vector<BYTE> bytes = SerializedBytes(party);
  TRV_Party loaded;
  loaded.m_members.Add(NewMember("old", 5));
  // Reset after the old member is added and before the load, so the single deletion counted is
  // that member's creature.
  g_worldDeleted = 0;
  LoadSerialized(loaded, bytes);
  EXPECT_EQ(g_worldDeleted, 1) << "the members held before loading are deleted";
  EXPECT_EQ(loaded.GetName(), CString("一行"));
  ASSERT_EQ(loaded.m_members.GetSize(), 2);
  auto* pSecond = static_cast<TRV_PartyMember*>(loaded.m_members.GetAt(1));
  EXPECT_EQ(pSecond->GetName(), CString("B"));
  EXPECT_EQ(pSecond->m_nRow, 2);
  EXPECT_EQ(pSecond->m_nPosition, 1);
  ASSERT_NE(pSecond->m_creature, nullptr);
  // The member holds a base class pointer, so this shows that the archive restored the derived
  // class.
  EXPECT_EQ(pSecond->m_creature->GetRuntimeClass(), RUNTIME_CLASS(CountedCreature));
}

TEST(Party, MembersThatAreNotMembersOrShareACreatureAreRefused) {
  struct Row { void (*fill)(TRV_Party&); int cause; const char* what; };
  const Row rows[] = {
      {[](TRV_Party& p) { p.m_members.Add(new TRV_Object); }, CArchiveException::badClass, "a plain object as a member"},
      {[](TRV_Party& p) {
         p.m_members.Add(NewMember("A", 0));
         p.m_members.Add(NewMember("B", 0));
         auto* pB = static_cast<TRV_PartyMember*>(p.m_members.GetAt(1));
         // The creature made by NewMember is deleted before its pointer is overwritten; otherwise
         // it would leak.
         delete pB->m_creature;
         pB->m_creature = static_cast<TRV_PartyMember*>(p.m_members.GetAt(0))->m_creature;
       },
       CArchiveException::badIndex, "two members owning one creature"},
  };
  for (const Row& row : rows) {
    TRV_Party party;
    row.fill(party);
    std::vector<BYTE> bytes = SerializedBytes(party);
    // Unhooks the shared creature from the second member, so the party's destructor deletes it
    // once. This has to follow the serialization, which needs the sharing in place. The other row
    // has one entry, a plain object, and must not be cast.
    if (party.m_members.GetSize() == 2) static_cast<TRV_PartyMember*>(party.m_members.GetAt(1))->m_creature = nullptr;
    TRV_Party loaded;
    try {
      LoadSerialized(loaded, bytes);
      ADD_FAILURE() << row.what << " loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, row.cause) << row.what;
    }
  }
}

TEST(ArrangeParty, ArchivesCountAndBothArrays) {
  TRV_ArrangeParty arrangement;
  arrangement.m_nCount = 6;
  arrangement.m_mostPerRow.Add(3);
  arrangement.m_firstPerRow.Add(1);
  arrangement.m_firstPerRow.Add(2);
  // Six little-endian 32-bit values: the count 6, then length 1 with the entry 3, then length 2
  // with the entries 1 and 2.
  std::vector<BYTE> expected = {6, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(SerializedBytes(arrangement), expected);
}

TEST(Results, TextSettersCollapseDoubleDollars) {
  struct Row { const char* given; const char* kept; const char* what; };
  const Row rows[] = {
      {"$$", "$", "two dollar signs keep one"},
      {"$$$", "$$", "the first pair becomes one"},
      {"$$$$", "$$", "pairs do not overlap"},
      {"所持金$$100", "所持金$100", "inside a text"},
      {"$", "$", "a lone dollar sign stays"},
  };
  // The scan goes left to right and does not look again at what it wrote: "$$$" becomes "$" from
  // the pair plus the remaining "$". Setting the main text first reveals a sub text setter that
  // writes to the wrong field.
  for (const Row& row : rows) {
    TRV_Result result;
    result.SetText("main");
    result.SetSubText(row.given);
    EXPECT_EQ(result.m_subText, CString(row.kept)) << row.what;
    EXPECT_EQ(result.m_text, CString("main")) << row.what << ": the text is left alone";
    result.SetText(row.given);
    EXPECT_EQ(result.m_text, CString(row.kept)) << row.what;
  }
  TRV_Result root;
  EXPECT_EQ(root.Apply(nullptr), 1) << "the root changes nothing and lets the caller go on";
}

TEST(Results, TheSetOwnsItsResultsAndArchivesThemWithItsTexts) {
  TRV_Object actor;
  actor.SetName("actor");
  std::vector<BYTE> bytes;
  g_worldDeleted = 0;
  {
    TRV_ResultSet set;
    auto* pFirst = new CountedResult;
    // Actor and target are the same object, which the archive must store once and refer back to.
    pFirst->m_actor = &actor;
    pFirst->m_target = &actor;
    pFirst->SetText("a");
    set.Add(pFirst);
    set.Add(new CountedResult);
    set.m_text1 = "one";
    set.m_text2 = "two";
    // The bytes are taken inside the block, while the set and its results still exist.
    bytes = SerializedBytes(set);
  }
  EXPECT_EQ(g_worldDeleted, 2) << "destroying the set deletes its results";
  TRV_ResultSet loaded;
  LoadSerialized(loaded, bytes);
  ASSERT_EQ(loaded.GetSize(), 2);
  auto* pFirst = static_cast<TRV_Result*>(loaded.GetAt(0));
  EXPECT_EQ(pFirst->m_text, CString("a"));
  ASSERT_NE(pFirst->m_actor, nullptr);
  EXPECT_EQ(pFirst->m_actor, pFirst->m_target) << "one object referenced twice comes back once";
  EXPECT_EQ(static_cast<TRV_Object*>(pFirst->m_actor)->GetName(), CString("actor"));
  EXPECT_EQ(loaded.m_text1, CString("one"));
  EXPECT_EQ(loaded.m_text2, CString("two"));
  // The load created this actor on the heap and the result only points to it, so the test must
  // delete it; one delete is enough, as the target is the same object.
  delete pFirst->m_actor;  // references are not owned by the result
}

TEST(FrameWork, ComesFromTheHeapAndDeletesItsFramesAndResults) {
  ASSERT_GT(sizeof(TRV_FrameWork), 24u) << "no pool has the frame work's size";
  g_worldDeleted = 0;
  auto* pFrameWork = new TRV_FrameWork;
  // Release returns false for a pointer that lies in no pool and leaves the object alone, so it
  // can still be used and deleted below.
  EXPECT_FALSE(TRV_PoolRegistry::Release(pFrameWork)) << "not a pool slot";
  pFrameWork->PushFrame(new TRV_Frame);
  pFrameWork->PushFrame(new TRV_Frame);
  pFrameWork->m_results.Add(new CountedResult);
  EXPECT_EQ(pFrameWork->GetFrame(0)->m_values[1], -1);
  delete pFrameWork;  // the sanitizer checks that the frames go too
  EXPECT_EQ(g_worldDeleted, 1);
}

TEST(Place, ArchivesNameViewAndCondition) {
  TRV_PlaceObject place;
  place.SetName("町");
  place.m_condition.SetFormula("1+2");
  std::vector<BYTE> bytes = SerializedBytes(place);
  TRV_PlaceObject loaded;
  LoadSerialized(loaded, bytes);
  EXPECT_EQ(loaded.GetName(), CString("町"));
  EXPECT_EQ(loaded.m_view, nullptr);
  // The condition is not compared directly; equal bytes after a second store show that its formula
  // survived the load.
  EXPECT_EQ(SerializedBytes(loaded), bytes);
  EXPECT_EQ(loaded.GetContentCount(), 0) << "a place answers the protocol defaults";
  EXPECT_EQ(loaded.AddContent(&place), -1);
}
