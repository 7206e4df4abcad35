// Tests of the keeper's owning handle and array: each holds one share per reference.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "TRVLib/object/TRV_SharedObjects.h"

namespace {

// Records its deletion, so a test sees whether the keeper deleted it.
struct Thing : CObject {
  // The flag belongs to the test and must outlive the object; null means nobody watches the
  // deletion.
  explicit Thing(bool* pDeleted = nullptr) : m_pDeleted(pDeleted) {}
  ~Thing() override {
    if (m_pDeleted != nullptr) *m_pDeleted = true;
    // Leaves no entry in the keeper for an address that is about to become invalid.
    TRV_ForgetShared(this);
  }
  bool* m_pDeleted;
};

// Two objects the keeper knows, each with the one share of another holder (this fixture),
// and the handles under test.
struct Handles {
  Handles() {
    // TRUE enters the object with the keeper at a count of 1. Without an entry the handles would
    // take no shares and every count would stay 0.
    TRV_HoldShared(&a, TRUE);
    TRV_HoldShared(&b, TRUE);
  }
  ~Handles() {
    // The handles must let go while both objects are still entered. The fixture's own share keeps
    // each count at 1 or more, so the keeper never deletes these members.
    first.reset();
    second.reset();
    third.reset();
    TRV_ForgetShared(&a);
    TRV_ForgetShared(&b);
  }
  Thing a;
  Thing b;
  // Held in optionals so that a test can end each handle's life early and then read the counts.
  // The third stays empty until a step constructs it by a move.
  std::optional<TRV_SharedRef<Thing>> first{std::in_place};
  std::optional<TRV_SharedRef<Thing>> second{std::in_place};
  std::optional<TRV_SharedRef<Thing>> third;
};

TEST(SharedRef, EachHandleHoldsOneShareOfWhatItRefersTo) {
  struct Row {
    const char* name;
    std::function<void(Handles&)> step;
    // A pointer to member, because each row gets a new Handles object that does not exist yet when
    // the table is built.
    Thing Handles::*firstIs;  // what the first handle refers to afterwards (null: nothing)
    int aShares;               // while the handles live; the fixture's own share included
    int bShares;
  };
  const Row rows[] = {
      {"setting holds", [](Handles& h) { *h.first = &h.a; }, &Handles::a, 2, 1},
      {"setting again drops the one before",
       [](Handles& h) {
         *h.first = &h.a;
         *h.first = &h.b;
       },
       &Handles::b, 1, 2},
      {"the same object again takes no second share",
       [](Handles& h) {
         *h.first = &h.a;
         *h.first = h.first->Get();
       },
       &Handles::a, 2, 1},
      {"reset drops the share",
       [](Handles& h) {
         *h.first = &h.a;
         h.first->Reset();
       },
       nullptr, 1, 1},
      {"two handles hold two shares",
       [](Handles& h) {
         *h.first = &h.a;
         *h.second = &h.a;
       },
       &Handles::a, 3, 1},
      {"a move construction carries the share",
       [](Handles& h) {
         *h.first = &h.a;
         // The share changes hands without a new one being taken: the first handle ends up null
         // and the count stays at 2, the fixture's share plus the third handle's.
         h.third.emplace(std::move(*h.first));
       },
       nullptr, 2, 1},
      {"a move assignment carries the share and drops the target's",
       [](Handles& h) {
         *h.first = &h.a;
         *h.second = &h.b;
         *h.second = std::move(*h.first);
       },
       nullptr, 2, 1},
      {"a move between handles of one object leaves one share",
       [](Handles& h) {
         *h.first = &h.a;
         *h.second = &h.a;
         *h.second = std::move(*h.first);
       },
       nullptr, 2, 1},
      {"a move onto itself keeps the share",
       [](Handles& h) {
         *h.first = &h.a;
         // Another name for the first handle itself. A move that dropped the target's share before
         // reading the source would leave null and a count of 1.
         TRV_SharedRef<Thing>& same = *h.first;
         *h.first = std::move(same);
       },
       &Handles::a, 2, 1},
      {"adopting takes over a share already taken",
       [](Handles& h) {
         // The share is taken by hand, making the count 2, and Adopt adds none. Plain assignment
         // would have made it 3.
         TRV_HoldShared(&h.a);
         h.first->Adopt(&h.a);
       },
       &Handles::a, 2, 1},
      {"adopting drops the share held before",
       [](Handles& h) {
         *h.first = &h.b;
         // The object adopted goes from 1 to 2, while the one held before falls from 2 back to 1.
         TRV_HoldShared(&h.a);
         h.first->Adopt(&h.a);
       },
       &Handles::a, 2, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Handles h;
    row.step(h);
    EXPECT_EQ(h.first->Get(), row.firstIs != nullptr ? &(h.*row.firstIs) : nullptr);
    EXPECT_EQ(TRV_SharedCount(&h.a), row.aShares);
    EXPECT_EQ(TRV_SharedCount(&h.b), row.bShares);
    h.first.reset();
    h.second.reset();
    h.third.reset();
    EXPECT_EQ(TRV_SharedCount(&h.a), 1) << "every share a handle held goes with it";
    EXPECT_EQ(TRV_SharedCount(&h.b), 1);
  }
}

TEST(SharedRef, TheLastShareDeletesAndAnObjectOfItsMakerIsLeftAlone) {
  bool deleted = false;
  {
    TRV_SharedRef<Thing> ref;
    auto* made = new Thing(&deleted);
    // Entering gives the only share and Adopt takes it over, so the end of the handle brings the
    // count to 0 and the object is deleted.
    TRV_HoldShared(made, TRUE);  // as a read that made it
    ref.Adopt(made);
  }
  EXPECT_TRUE(deleted) << "the handle held the only share";

  deleted = false;
  Thing own(&deleted);
  {
    TRV_SharedRef<Thing> ref;
    ref = &own;
    EXPECT_EQ(TRV_SharedCount(&own), 0) << "an object the keeper does not know is not entered";
    ref.Reset();
    // Set once more so that the handle's destructor, and not just Reset, is shown to leave the
    // object alone.
    ref = &own;
  }
  EXPECT_FALSE(deleted) << "its maker's, never the handle's";

  deleted = false;
  auto* detached = new Thing(&deleted);
  TRV_HoldShared(detached, TRUE);
  {
    TRV_SharedRef<Thing> ref;
    ref.Adopt(detached);
    // Detach empties the handle without releasing, so the count is still 1 and the caller must
    // release it below.
    EXPECT_EQ(ref.Detach(), detached);
    EXPECT_EQ(ref.Get(), nullptr);
  }
  EXPECT_FALSE(deleted) << "a detached share passes to the caller";
  TRV_ReleaseShared(detached);
  EXPECT_TRUE(deleted);
}

TEST(SharedArray, EachElementHoldsAShareUntilRemovedOrTheArrayGoes) {
  bool deleted = false;
  auto* made = new Thing(&deleted);
  TRV_HoldShared(made, TRUE);
  Thing own;
  {
    TRV_SharedArray array;
    array.Add(made);
    array.Add(made);
    array.Add(nullptr);
    array.Add(&own);
    ASSERT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array[2], nullptr) << "null elements are kept";
    EXPECT_EQ(TRV_SharedCount(made), 3) << "one share per element";
    EXPECT_EQ(TRV_SharedCount(&own), 0);
    // Drops the shares of the two elements, taking the count from 3 to 1, the share this test took
    // on entering the object.
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(TRV_SharedCount(made), 1);
    array.Add(made);
    // Adding again made the count 2. This gives up the test's own share, so the object now lives
    // only as long as the array.
    TRV_ReleaseShared(made);
    EXPECT_FALSE(deleted) << "the array holds the last share";
  }
  EXPECT_TRUE(deleted) << "and drops it as it goes";
}

}  // namespace
