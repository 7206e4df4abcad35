// Tests of the status family: running out, merging, rolls, attaching and the archive form.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/rules/TRV_CapaRevisionStatus.h"
#include "TRVLib/rules/TRV_ConTransStatus.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"
#include "TRVLib/rules/TRV_OverrideStatus.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/rules/TRV_ResistStatus.h"
#include "TRVLib/results/TRV_ResultSet.h"

namespace {

// An empty initializer gives all zeros, that is, dice that roll 0 and draw nothing.
struct Dice {
  int faces, dice, bonus, negative;
};

void Assign(TRV_Power& power, const Dice& dice) {
  power.m_nFaces = dice.faces;
  power.m_nDice = dice.dice;
  power.m_nBonus = dice.bonus;
  power.m_bNegative = dice.negative;
}

// A status of the class, named, with its times when it is a limited one.
std::unique_ptr<TRV_Status> MakeStatus(const CRuntimeClass* runtimeClass, const char* name, int kind = 0,
                                       int limit = 0, int counter = 0) {
  // CreateObject returns a plain CObject and the cast is unchecked, so the class passed in must
  // derive from TRV_Status.
  std::unique_ptr<TRV_Status> status(static_cast<TRV_Status*>(runtimeClass->CreateObject()));
  status->SetName(name);
  // A plain status has no times, so kind, limit and counter are silently dropped for it. This lets
  // one table mix both sorts of class.
  if (status->IsKindOf(RUNTIME_CLASS(TRV_LimitTimeStatus))) {
    auto* limited = static_cast<TRV_LimitTimeStatus*>(status.get());
    limited->m_nMergeKind = kind;
    limited->m_nLimitTime = limit;
    limited->m_nTimeCounter = counter;
  }
  return status;
}

TEST(Status, LimitedStatusesRunOutWhenTheCounterReachesTheLimit) {
  // Advance first adds the time to the counter and then answers 1 while the counter is below the
  // limit, so reaching the limit already ends the status. After INT_MAX + 1 the counter is
  // INT_MIN, which is below 10, and the status lasts on.
  const struct {
    int limit, counter, time;
    int expected, expectedCounter;
    const char* why;
  } rows[] = {
      {10, 7, 3, 0, 10, "a counter of 10 is not below 10"},
      {10, 7, 2, 1, 9, "9 is below 10"},
      {0, 0, 0, 0, 0, "a limit of 0 runs out at once"},
      {0, 0, -1, 1, -1, "a negative time takes the counter back"},
      {10, INT_MAX, 1, 1, INT_MIN, "the counter wraps at 32 bits"},
  };
  for (const auto& row : rows) {
    TRV_LimitTimeStatus status;
    status.m_nLimitTime = row.limit;
    status.m_nTimeCounter = row.counter;
    EXPECT_EQ(status.Advance(row.time), row.expected) << row.why;
    EXPECT_EQ(status.m_nTimeCounter, row.expectedCounter) << row.why;
  }
  TRV_Status plain;
  EXPECT_EQ(plain.Advance(INT_MAX), 1) << "a plain status always lasts";
}

TEST(Status, MergeAnswersByClassNameAndMergeKind) {
  const CRuntimeClass* plain = RUNTIME_CLASS(TRV_Status);
  const CRuntimeClass* limited = RUNTIME_CLASS(TRV_LimitTimeStatus);
  const CRuntimeClass* override = RUNTIME_CLASS(TRV_OverrideStatus);
  const CRuntimeClass* resist = RUNTIME_CLASS(TRV_ResistPowerStatus);
  // Kinds 0, 1 and 2 give the fixed answers -1, 0 and 1. Kinds 3 and 4 compare the other's
  // remaining time, its limit less its counter, and answer 1 if it is more or less respectively,
  // otherwise -1. Kind 5 adds both of the other's times and answers -1. Different names, or a
  // limited status facing a plain one, give 0 before any kind counts.
  const struct {
    const CRuntimeClass* thisClass;
    int kind, limit, counter;
    const CRuntimeClass* otherClass;
    const char* otherName;
    int otherLimit, otherCounter;
    int expected, expectedLimit, expectedCounter;
    const char* why;
  } rows[] = {
      {plain, 0, 0, 0, plain, "poison", 0, 0, -1, 0, 0, "plain statuses: names equal in another case"},
      {plain, 0, 0, 0, plain, "SLEEP", 0, 0, 0, 0, 0, "plain statuses: other names"},
      {plain, 0, 0, 0, limited, "POISON", 0, 0, -1, 0, 0, "a plain status asks only the name"},
      {limited, 0, 5, 0, limited, "poison", 9, 0, -1, 5, 0, "kind 0"},
      {limited, 1, 5, 0, limited, "POISON", 9, 0, 0, 5, 0, "kind 1"},
      {limited, 2, 5, 0, limited, "POISON", 9, 0, 1, 5, 0, "kind 2"},
      {limited, 3, 5, 0, limited, "POISON", 10, 4, 1, 5, 0, "kind 3: remaining 6 is more than 5"},
      {limited, 3, 5, 0, limited, "POISON", 10, 5, -1, 5, 0, "kind 3: remaining 5 is not more than 5"},
      {limited, 4, 5, 0, limited, "POISON", 10, 4, -1, 5, 0, "kind 4: remaining 6 is not less than 5"},
      {limited, 4, 5, 0, limited, "POISON", 10, 5, -1, 5, 0, "kind 4: remaining 5 is not less than 5"},
      {limited, 4, 5, 0, limited, "POISON", 10, 6, 1, 5, 0, "kind 4: remaining 4 is less than 5"},
      {limited, 5, 10, 2, limited, "POISON", 4, 1, -1, 14, 3, "kind 5 adds the other's times"},
      {limited, 6, 5, 0, limited, "POISON", 9, 0, 0, 5, 0, "an unknown kind"},
      {limited, -1, 5, 0, limited, "POISON", 9, 0, 0, 5, 0, "a negative kind"},
      {limited, 0, 5, 0, plain, "POISON", 0, 0, 0, 5, 0, "kind 0 against a plain status"},
      {limited, 2, 5, 0, plain, "POISON", 0, 0, 0, 5, 0, "kind 2 against a plain status"},
      {limited, 5, 5, 0, plain, "POISON", 0, 0, 0, 5, 0, "kind 5 against a plain status changes nothing"},
      {limited, 2, 5, 0, resist, "POISON", 9, 0, 1, 5, 0, "a subclass counts as limited"},
      {limited, 5, 5, 1, limited, "SLEEP", 9, 2, 0, 5, 1, "other names never merge"},
      {limited, 5, INT_MAX, 0, limited, "POISON", 1, 0, -1, INT_MIN, 0, "the times wrap at 32 bits"},
      {limited, 3, 5, INT_MIN, limited, "POISON", INT_MAX, -1, -1, 5, INT_MIN,
       "the other's remaining time wraps to the lowest value"},
      {override, 5, 10, 2, limited, "POISON", 4, 1, 0, 14, 3, "an override status adds time and answers 0"},
      {override, 0, 10, 2, limited, "POISON", 4, 1, 0, 10, 2, "an override status of kind 0"},
      {override, 2, 10, 2, limited, "POISON", 4, 1, 0, 10, 2, "an override status of kind 2"},
      {override, 5, 10, 2, plain, "POISON", 0, 0, 0, 10, 2, "an override status against a plain one"},
      {resist, 5, 10, 2, override, "poison", 4, 1, 0, 14, 3, "the subclasses merge as override statuses"},
  };
  for (const auto& row : rows) {
    // The mixed-case name differs in spelling from every name in the table, so each merging row
    // also checks that case is ignored.
    std::unique_ptr<TRV_Status> status = MakeStatus(row.thisClass, "Poison", row.kind, row.limit, row.counter);
    std::unique_ptr<TRV_Status> other =
        MakeStatus(row.otherClass, row.otherName, 0, row.otherLimit, row.otherCounter);
    // The answer alone is not enough to judge a merge: an override status of kind 5 answers 0 and
    // has still changed its own times, here from 10 and 2 to 14 and 3.
    EXPECT_EQ(status->MergeWith(other.get()), row.expected) << row.why;
    // The limit and the counter are checked in every row, so a kind that should only answer is
    // caught if it alters them.
    if (status->IsKindOf(limited)) {
      auto* self = static_cast<TRV_LimitTimeStatus*>(status.get());
      EXPECT_EQ(self->m_nLimitTime, row.expectedLimit) << row.why;
      EXPECT_EQ(self->m_nTimeCounter, row.expectedCounter) << row.why;
    }
    // Merging changes just the status it is called on; adding times must not take them from the
    // other.
    if (other->IsKindOf(limited)) {
      EXPECT_EQ(static_cast<TRV_LimitTimeStatus*>(other.get())->m_nLimitTime, row.otherLimit)
          << row.why << ": the other is left as it was";
    }
  }
  // All four classes must check for null before asking for the other's name or class.
  for (const CRuntimeClass* runtimeClass : {plain, limited, override, resist}) {
    std::unique_ptr<TRV_Status> status = MakeStatus(runtimeClass, "POISON");
    EXPECT_EQ(status->MergeWith(nullptr), 0) << runtimeClass->m_lpszClassName << ": no other status";
  }
}

TEST(Status, RollsDrawTheirDiceFromTheRandom) {
  // A die counts as the draw modulo its faces, so it runs from 0 to faces - 1. Two dice of 6 faces
  // give 41 mod 6 = 5 and 18467 mod 6 = 5, together 10. The bonus is added before the sign is
  // turned, hence -11 and not -9.
  const struct {
    Dice dice;
    int expected;
    int nextDraw;  // what theRandom gives after the roll, from seed 1: 41, 18467, 6334, 26500
    const char* why;
  } rows[] = {
      {{0, 0, 3, 0}, 3, 41, "no faces: the bonus, nothing drawn"},
      {{0, 0, 3, 1}, -3, 41, "negated"},
      {{6, 0, 3, 0}, 3, 41, "no dice: nothing drawn"},
      {{6, 2, 0, 0}, 10, 6334, "41 mod 6 + 18467 mod 6"},
      {{6, 2, 1, 1}, -11, 6334, "the dice and the bonus, negated"},
  };
  for (const auto& row : rows) {
    TRV_ResistPowerStatus status;
    Assign(status.m_power, row.dice);
    // The seed fixes the sequence, and the next draw then shows how many numbers the roll used: 41
    // means none, 6334 means two. A roll that drew without need would shift every later random
    // event.
    theRandom.SetSeed(1);
    EXPECT_EQ(status.RollPower(), row.expected) << "power: " << row.why;
    EXPECT_EQ(theRandom.Next(), row.nextDraw) << "power: " << row.why;
    Assign(status.m_resist, row.dice);
    // Clearing the power dice makes sure that the resistance roll below cannot be reading them.
    Assign(status.m_power, {});
    // The sequence must start afresh, because the power roll and the check after it have already
    // drawn from theRandom.
    theRandom.SetSeed(1);
    EXPECT_EQ(status.RollResist(), row.expected) << "resistance: " << row.why;
    EXPECT_EQ(theRandom.Next(), row.nextDraw) << "resistance: " << row.why;
    EXPECT_EQ(status.RollPower(), 0) << "the power dice are separate";
  }

  // RollPower and RollResist can be called on every status; a class without the matching dice
  // answers 0.
  TRV_ResistStatus resistOnly;
  Assign(resistOnly.m_resist, {0, 0, 7, 0});
  EXPECT_EQ(resistOnly.RollResist(), 7);
  EXPECT_EQ(resistOnly.RollPower(), 0) << "a resist status has no power dice";
  TRV_LimitTimeStatus limited;
  EXPECT_EQ(limited.RollResist(), 0);
  EXPECT_EQ(limited.RollPower(), 0);
}

TEST(Status, ARevisionStatusRollsItsRevisionWhenAttached) {
  DeclaredInSpace<TRV_AccomCapaParam> str("STR");
  TRV_ParamObject holder;
  AddNewCapacity(holder, *str, 10);
  TRV_ResultSet results;

  auto* status = new TRV_CapaRevisionStatus;
  status->SetName("MIGHT");
  status->m_capacityName = "STR";
  // No faces and a bonus of 4 make a fixed roll of 4, whatever state theRandom is in.
  Assign(status->m_power, {0, 0, 4, 0});
  ASSERT_EQ(holder.AddStatus(status, &results), 1);
  EXPECT_EQ(status->m_nAppliedRevision, 4) << "the roll is kept as the applied revision";
  // Attaching only appends a result, and this test never applies it, so the bonus stays 0.
  EXPECT_EQ(holder.GetCapacity("STR")->GetBonus(), 0) << "the capacity changes only through results";

  // The hook is called directly, which leaves the status in the holder's hands so that it can
  // still be looked at and copied. RemoveStatus would have deleted it.
  status->OnDetach(&holder, &results);
  EXPECT_EQ(status->m_nAppliedRevision, 4) << "detaching keeps the applied revision";
  std::unique_ptr<TRV_CapaRevisionStatus> copy(CloneBySerialization(status));
  // The revision has to travel with a copy, because detaching gives back the stored figure and
  // does not roll again.
  EXPECT_EQ(copy->m_nAppliedRevision, 4) << "a copy carries the applied revision";
  // The status is deleted here, found by its name in lower case.
  EXPECT_EQ(holder.RemoveStatus("might", &results), 1);

  TRV_CapaRevisionStatus unowned;
  Assign(unowned.m_power, {0, 0, 4, 0});
  // The result set is present, so only the null owner can be what stops the roll; otherwise 4
  // would be stored.
  unowned.OnAttach(nullptr, &results);
  EXPECT_EQ(unowned.m_nAppliedRevision, 0) << "without an owner nothing is rolled";
}

TEST(Status, OnlyActingStatusesAct) {
  // The holder has the condition the transfer names: only its kind keeps it from acting.
  DeclaredInSpace<TRV_AccomConParam> hp("HP");
  hp->m_nMaxBase = hp->m_nMaxValue = 99;
  // A TRV_ParamObject has conditions but is no TRV_BattleCreature, which is the kind of target a
  // transfer acts on.
  TRV_ParamObject holder;
  AddNewCapacity(holder, *hp, 20);
  TRV_ResultSet results;
  TRV_ConTransStatus transfer;
  transfer.m_conditionName = "HP";
  Assign(transfer.m_power, {0, 0, -3, 0});
  TRV_Status plain;
  // This object has no capacities or statuses, so Apply has to check the target's class before
  // using it as a holder.
  TRV_Object notAHolder;
  // The casts give the list one element type. Every pairing answers 1, even with a null target, so
  // that answer says nothing about an effect.
  for (TRV_Status* status : {static_cast<TRV_Status*>(&transfer), &plain}) {
    for (CObject* target : {static_cast<CObject*>(&holder), static_cast<CObject*>(&notAHolder),
                            static_cast<CObject*>(nullptr)}) {
      EXPECT_EQ(status->Apply(nullptr, target, &results), 1) << status->GetRuntimeClass()->m_lpszClassName;
    }
    EXPECT_EQ(status->QueryState(), 0);
  }
  EXPECT_EQ(results.GetSize(), 0) << "a target that is no battle creature gets nothing";
}

// Bytes of the deepest revision status, derived by hand field by field.
std::vector<BYTE> RevisionStatusBytes() {
  // Texts are a length byte followed by their characters, and ints are four bytes with the lowest
  // first, so -4 ends the block as FC FF FF FF. The int after the two names is 1 although the test
  // that uses these bytes does not set it: a fresh status starts with that value.
  std::vector<BYTE> bytes = {1, 'R', 1, 's', 1, 0, 0, 0,  // name, second name, the int
                             10, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0,  // limit, counter, merge kind
                             1, 0, 1, 'A', 0, 0,  // first list: count 1 (a WORD), "A"; second list empty
                             1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0,  // resistance dice
                             4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 1, 0, 0, 0,  // power dice
                             3, 'S', 'T', 'R', 0xFC, 0xFF, 0xFF, 0xFF};  // capacity name, revision -4
  return bytes;
}

// The order of the fields is the file format. Moving a field, or writing a class's own fields
// before its base's, would make existing archives unreadable, even if saving and loading still
// agreed with each other.
TEST(StatusArchive, EachClassWritesItsBasesFieldsFirst) {
  TRV_CapaRevisionStatus status;
  status.SetName("R");
  status.m_secondName = "s";
  status.m_nLimitTime = 10;
  status.m_nTimeCounter = 2;
  status.m_nMergeKind = 5;
  status.m_firstNames.Add("A");
  // Different numbers in every dice field, and in the two sets of dice, make any swap show in the
  // bytes.
  Assign(status.m_resist, {1, 2, 3, 0});
  Assign(status.m_power, {4, 5, 6, 1});
  status.m_capacityName = "STR";
  status.m_nAppliedRevision = -4;
  const std::vector<BYTE> expected = RevisionStatusBytes();
  EXPECT_EQ(SerializedBytes(status), expected);

  TRV_CapaRevisionStatus loaded;
  // Loads the bytes written by hand and not the program's own output, so an error made alike in
  // saving and loading cannot cancel itself out.
  LoadSerialized(loaded, expected);
  EXPECT_EQ(SerializedBytes(loaded), expected) << "every field read back";
  EXPECT_EQ(loaded.m_nAppliedRevision, -4);
  EXPECT_EQ(loaded.m_power.m_bNegative, 1);
  ASSERT_EQ(loaded.m_firstNames.GetSize(), 1);
  EXPECT_EQ(loaded.m_firstNames[0], "A");
}

TEST(StatusArchive, EveryClassSurvivesACopy) {
  const CRuntimeClass* classes[] = {
      RUNTIME_CLASS(TRV_Status),         RUNTIME_CLASS(TRV_LimitTimeStatus),  RUNTIME_CLASS(TRV_OverrideStatus),
      RUNTIME_CLASS(TRV_ResistStatus),   RUNTIME_CLASS(TRV_ResistPowerStatus), RUNTIME_CLASS(TRV_ConTransStatus),
      RUNTIME_CLASS(TRV_CapaRevisionStatus)};
  // Each class is created by its runtime class and filled through the casts below, so one loop
  // serves them all. A new status class belongs in this list, with a cast for its own fields.
  for (const CRuntimeClass* runtimeClass : classes) {
    std::unique_ptr<TRV_Status> status = MakeStatus(runtimeClass, "毒", 3, 12, 4);
    status->m_secondName = "second";
    status->m_nValue = -2;
    // These casts are separate tests and not a chain of alternatives, because a derived class has
    // its bases' fields as well and each matching cast fills its share.
    if (auto* o = dynamic_cast<TRV_OverrideStatus*>(status.get())) {
      o->m_firstNames.Add("ONE");
      o->m_secondNames.Add("TWO");
      o->m_secondNames.Add("");
    }
    if (auto* r = dynamic_cast<TRV_ResistStatus*>(status.get())) Assign(r->m_resist, {6, 1, -1, 1});
    if (auto* p = dynamic_cast<TRV_ResistPowerStatus*>(status.get())) Assign(p->m_power, {8, 3, 2, 0});
    if (auto* c = dynamic_cast<TRV_ConTransStatus*>(status.get())) c->m_conditionName = "HP";
    if (auto* c = dynamic_cast<TRV_CapaRevisionStatus*>(status.get())) {
      c->m_capacityName = "STR";
      c->m_nAppliedRevision = 9;
    }
    std::unique_ptr<TRV_Status> copy(CloneBySerialization(status.get()));
    ASSERT_NE(copy, nullptr) << runtimeClass->m_lpszClassName;
    // The copy must come back as the same class; a copy made as a base class would lose the
    // derived fields.
    EXPECT_EQ(copy->GetRuntimeClass(), runtimeClass);
    EXPECT_EQ(copy->GetName(), "毒") << runtimeClass->m_lpszClassName;
    // Comparing the archive forms covers every saved field without naming them one by one. A field
    // that Serialize leaves out is not noticed here.
    EXPECT_EQ(SerializedBytes(*copy), SerializedBytes(*status)) << runtimeClass->m_lpszClassName;
  }
}

TEST(StatusArchive, DamagedInputIsRefused) {
  const std::vector<BYTE> bytes = RevisionStatusBytes();
  // Tries every length from 0 to one byte short of the whole. No shorter form may load, so a field
  // that is optional at the end would break this test.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    TRV_CapaRevisionStatus cut;
    EXPECT_THROW(LoadSerialized(cut, std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))),
                 CArchiveException)
        << "cut at " << n;
  }

  // A name list that claims 0x7FFFFFFF texts after the limited status's fields.
  std::vector<BYTE> huge(bytes.begin(), bytes.begin() + 20);
  // The first 20 bytes hold two texts of 2 bytes each and four ints. The count follows as the word
  // FFFF, which announces a longer count, and then 7FFFFFFF with its lowest byte first. Just one
  // text is really there.
  huge.insert(huge.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'A'});
  TRV_OverrideStatus overrideStatus;
  try {
    LoadSerialized(overrideStatus, huge);
    ADD_FAILURE() << "an impossible count loaded";
  } catch (const CArchiveException& e) {
    // The load has to fail by running out of data while reading, not by first trying to make room
    // for two thousand million texts.
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }

  TRV_AccomParam declaration;
  const std::vector<BYTE> foreign = WrittenObjectBytes(&declaration);
  // The memory file reads the vector's own bytes, so foreign must stay alive and unchanged while
  // the archive is in use.
  CMemFile file(foreign.data(), static_cast<UINT>(foreign.size()));
  CArchive ar(&file, CArchive::load);
  try {
    // Reading through a typed pointer compares the class named in the archive with TRV_Status. The
    // mismatch throws before read is set, so there is nothing to delete in the catch block.
    TRV_Status* read = nullptr;
    ar >> read;
    delete read;
    ADD_FAILURE() << "a declaration was read as a status";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
}

}  // namespace
