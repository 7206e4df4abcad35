// Tests of the slot pools, the bit set under them and the small-object allocation operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "TRVLib/object/TRV_PoolRegistry.h"
#include "TRVLib/object/TRV_SmallObject.h"
#include "TRVLib/object/TRV_SmallPool.h"
#include "TRVLib/world/TRV_Space.h"
#include "TRVLib/object/TRV_Time.h"
#include "tests/TRVLib/TrvArchiveBytes.h"

namespace {

// Checks three layers: a bit set that marks used slots, the fixed-size pools built on it, and the
// new and delete operators that draw from those pools. A pool searches for a free slot from its
// hint onwards and then wraps round. The operators look for a pool by exact element size and
// otherwise use the heap. theSpace and its pools are global, so tests that allocate there compare
// with earlier counts and give everything back. Pools made by a test must be attached to
// TRV_PoolRegistry before the operators use them, and detached before they are deleted.
TRV_SmallPool* SpacePoolOfSize(int nSize) {
  for (INT_PTR i = 0; i < theSpace.m_pools.GetSize(); ++i) {
    auto* pPool = static_cast<TRV_SmallPool*>(theSpace.m_pools.GetAt(i));
    if (pPool->GetElementSize() == nSize) return pPool;
  }
  return nullptr;
}

// Goes by address alone, so it works for heap pointers too; SlotOf answers a negative number for
// memory outside its pool.
bool InAnySpacePool(const void* p) {
  for (INT_PTR i = 0; i < theSpace.m_pools.GetSize(); ++i)
    if (static_cast<TRV_SmallPool*>(theSpace.m_pools.GetAt(i))->SlotOf(p) >= 0) return true;
  return false;
}

LONG SlotIn(const TRV_SmallPool& pool, const void* p) { return pool.SlotOf(p); }

}  // namespace

TEST(SmallPoolTable, HoldsTheSixPoolsInSearchOrder) {
  const int sizes[] = {4, 8, 12, 16, 20, 24};
  const DWORD slots[] = {1000000, 200000, 50000, 50000, 20000, 20000};
  std::size_t bytes = 0;
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SmallPoolTable[i].m_elementSize, sizes[i]) << "row " << i;
    EXPECT_EQ(SmallPoolTable[i].m_slots, slots[i]) << "row " << i;
    bytes += static_cast<std::size_t>(sizes[i]) * slots[i];
  }
  EXPECT_EQ(SmallPoolTable[6].m_elementSize, 0) << "the table ends with a size-0 row";
  // 4,000,000 + 1,600,000 + 600,000 + 800,000 + 400,000 + 480,000 bytes of slots.
  EXPECT_EQ(bytes, 7880000u);
  ASSERT_EQ(theSpace.m_pools.GetSize(), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(static_cast<TRV_SmallPool*>(theSpace.m_pools.GetAt(i))->GetElementSize(), sizes[i]);
}

TEST(SmallPool, FreedSlotComesBackOnlyAfterTheSearchWraps) {
  // Five slots of 8 bytes: the slot count comes first, then the element size.
  TRV_SmallPool pool(5, 8);
  void* p0 = pool.Allocate();
  void* p1 = pool.Allocate();
  void* p2 = pool.Allocate();
  EXPECT_EQ(SlotIn(pool, p0), 0);
  EXPECT_EQ(SlotIn(pool, p2), 2);
  // Release takes a slot number, not a pointer. Slot 1 is free from here on, but the hint stays at
  // 3, so slots 3 and 4 are handed out before it.
  pool.Release(static_cast<DWORD>(SlotIn(pool, p1)));
  EXPECT_EQ(pool.GetHint(), 3) << "release leaves the hint";
  EXPECT_EQ(SlotIn(pool, pool.Allocate()), 3) << "the search starts at the hint";
  EXPECT_EQ(SlotIn(pool, pool.Allocate()), 4);
  EXPECT_EQ(SlotIn(pool, pool.Allocate()), 1) << "slot 1 only once hint..end is used";
  EXPECT_EQ(pool.Allocate(), nullptr) << "a full pool answers null";
  EXPECT_EQ(pool.GetUsedCount(), 5u);
}

TEST(SmallPool, ReleasingTwiceIsLikeReleasingOnce) {
  TRV_SmallPool pool(3, 16);
  void* p = pool.Allocate();
  pool.Allocate();
  pool.Release(0);
  // The bit is already clear, so nothing may change. A used count lowered by each call would give
  // 0 here instead of 1.
  pool.Release(0);
  EXPECT_EQ(pool.GetUsedCount(), 1u);
  EXPECT_FALSE(pool.IsSet(0));
  EXPECT_TRUE(pool.IsSet(1));
  // SlotOf works from the address only, so it still answers 0 for a slot that has been released.
  EXPECT_EQ(pool.SlotOf(p), 0);
}

TEST(SmallPool, SlotOfAcceptsOnlySlotBoundariesInside) {
  TRV_SmallPool pool(4, 12);
  const BYTE* base = pool.GetStorage();
  struct Row { const void* p; LONG slot; const char* what; };
  // Four slots of 12 bytes make 48. Offset 36 is slot 3, offset 48 is already outside, and offset
  // 13 is no multiple of 12.
  const Row rows[] = {
      {base, 0, "first slot"},
      {base + 36, 3, "last slot"},
      {base + 48, -1, "one past the end"},
      {base + 13, -1, "inside a slot"},
      {base - 12, -1, "below the storage"},
  };
  for (const Row& row : rows) EXPECT_EQ(pool.SlotOf(row.p), row.slot) << row.what;
}

TEST(SmallPool, KeepsItsCapacity) {
  TRV_SmallPool pool(64, 8);
  // A pool refuses to grow or shrink and answers 0. The only new size it accepts here is 0, which
  // frees its storage and makes later allocations answer null.
  EXPECT_EQ(pool.Resize(128), 0);
  EXPECT_EQ(pool.SetSize(10), 0);
  EXPECT_EQ(pool.GetBitCount(), 64u);
  EXPECT_EQ(pool.SetSize(0), 1) << "0 empties the pool";
  EXPECT_EQ(pool.GetBitCount(), 0u);
  EXPECT_EQ(pool.GetStorage(), nullptr);
  EXPECT_EQ(pool.GetElementSize(), 0);
  EXPECT_EQ(pool.Allocate(), nullptr);
}

// Random allocations and releases against a model of the used slots: a slot is never
// handed out twice, the pool is full only when every slot is used, and the slot handed
// out is the first free one at or after the hint, else the first free one.
TEST(SmallPool, RandomAllocAndFreeKeepTheSlotsConsistent) {
  const DWORD kSlots = 97;  // not a multiple of 32: the last word is partly outside
  for (unsigned seed = 1; seed <= 20; ++seed) {
    TRV_SmallPool pool(kSlots, 8);
    std::set<DWORD> used;
    std::vector<DWORD> live;
    unsigned state = seed;
    for (int step = 0; step < 2000; ++step) {
      // Unsigned arithmetic wraps by definition, so each seed gives the same sequence on every run
      // and a failure can be repeated from the printed seed and step.
      state = state * 1103515245u + 12345u;
      // About two steps in three allocate, so the pool drifts towards full and the null case is
      // reached. With nothing live there is nothing to release.
      bool allocate = live.empty() || (state >> 16) % 3 != 0;
      if (allocate) {
        // Read before allocating, because Allocate moves the hint and the model needs the place
        // where the search began.
        DWORD hint = static_cast<DWORD>(pool.GetHint());
        void* p = pool.Allocate();
        if (used.size() == kSlots) {
          ASSERT_EQ(p, nullptr) << "seed " << seed << " step " << step;
          continue;
        }
        ASSERT_NE(p, nullptr) << "seed " << seed << " step " << step << ": free slots remain";
        auto slot = static_cast<DWORD>(pool.SlotOf(p));
        ASSERT_EQ(used.count(slot), 0u) << "slot " << slot << " handed out twice";
        // kSlots stands for "not found yet". The first loop looks from the hint to the end; the
        // second looks below the hint only if the first found nothing.
        DWORD expected = kSlots;
        for (DWORD i = hint; i < kSlots && expected == kSlots; ++i)
          if (used.count(i) == 0) expected = i;
        for (DWORD i = 0; i < hint && expected == kSlots; ++i)
          if (used.count(i) == 0) expected = i;
        ASSERT_EQ(slot, expected) << "seed " << seed << " step " << step;
        used.insert(slot);
        live.push_back(slot);
      } else {
        std::size_t k = (state >> 8) % live.size();
        pool.Release(live[k]);
        used.erase(live[k]);
        live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
      }
      ASSERT_EQ(pool.GetUsedCount(), used.size());
    }
    // The counts compared after each step could agree while the wrong bits are set, so each bit is
    // compared at the end.
    for (DWORD i = 0; i < kSlots; ++i) ASSERT_EQ(pool.IsSet(i) != 0, used.count(i) != 0) << "bit " << i;
  }
}

TEST(SmallObjectAllocation, SizesWithoutAPoolGoToTheHeap) {
  // 28 and 100 exceed the largest element size, 24. 2 is below the smallest, 4, and shows that a
  // size is matched exactly and not rounded up to the next pool.
  for (std::size_t size : {std::size_t{28}, std::size_t{100}, std::size_t{2}}) {
    void* p = TRV_SmallObject::operator new(size);
    EXPECT_FALSE(InAnySpacePool(p)) << size << " bytes";
    // Delete receives no size and must tell from the address that no pool owns this block.
    TRV_SmallObject::operator delete(p);
  }
}

TEST(SmallObjectAllocation, ObjectsComeFromThePoolOfTheirSize) {
  auto* pTime = new TRV_Time(5);
  // Requires the size of TRV_Time to equal one of the element sizes in the pool table.
  TRV_SmallPool* pPool = SpacePoolOfSize(static_cast<int>(sizeof(TRV_Time)));
  ASSERT_NE(pPool, nullptr);
  LONG slot = pPool->SlotOf(pTime);
  EXPECT_GE(slot, 0);
  DWORD usedBefore = pPool->GetUsedCount();
  delete pTime;
  EXPECT_EQ(pPool->GetUsedCount(), usedBefore - 1);
  EXPECT_FALSE(pPool->IsSet(static_cast<DWORD>(slot)));
}

TEST(SmallObjectAllocation, AFullPoolFallsBackToTheHeap) {
  TRV_SmallPool* pPool = SpacePoolOfSize(24);
  ASSERT_NE(pPool, nullptr);
  // Other objects may already occupy slots of this global pool, so the final check compares with
  // this count and not with 0.
  DWORD usedBefore = pPool->GetUsedCount();
  std::vector<void*> fromPool;
  void* pHeap = nullptr;
  // The bound allows one allocation more than there are slots, so even an empty pool must run full
  // and send one request to the heap.
  for (DWORD i = 0; i <= pPool->GetBitCount(); ++i) {
    void* p = TRV_SmallObject::operator new(24);
    if (pPool->SlotOf(p) < 0) {
      pHeap = p;
      break;
    }
    fromPool.push_back(p);
  }
  ASSERT_NE(pHeap, nullptr) << "the pool never filled";
  EXPECT_EQ(pPool->GetUsedCount(), pPool->GetBitCount());
  EXPECT_FALSE(InAnySpacePool(pHeap));
  TRV_SmallObject::operator delete(pHeap);  // goes back to the heap; the sanitizer checks it
  // Returns each slot taken, since a pool left full would push later objects of this size onto the
  // heap.
  for (void* p : fromPool) TRV_SmallObject::operator delete(p);
  EXPECT_EQ(pPool->GetUsedCount(), usedBefore);
}

TEST(SmallObjectAllocation, RetiringKeepsOnlyAttachedPoolsThatHoldObjects) {
  // 40-byte slots: no pool of theSpace has that size, so the test pools serve alone.
  auto* pBusy = new TRV_SmallPool(4, 40);
  auto* pIdle = new TRV_SmallPool(4, 40);
  auto* pLoose = new TRV_SmallPool(4, 40);
  TRV_PoolRegistry::Attach(pBusy);
  TRV_PoolRegistry::Attach(pIdle);
  // Both attached pools have this size, and the one attached first serves the request.
  void* pObject = TRV_SmallObject::operator new(40);
  ASSERT_EQ(pBusy->SlotOf(pObject), 0);
  // Used but never attached, so delete could not find this pool through the registry; being in use
  // is not enough for it to be kept.
  pLoose->Allocate();
  CObArray pools;
  pools.Add(pBusy);
  pools.Add(pIdle);
  pools.Add(pLoose);
  // The pools given here are handed over: the list comes back empty, and only the busy attached
  // one may still be used afterwards.
  TRV_Space::RetirePools(pools);
  EXPECT_EQ(pools.GetSize(), 0);
  EXPECT_TRUE(TRV_PoolRegistry::IsAttached(pBusy)) << "a pool in use outlives its space";
  EXPECT_FALSE(TRV_PoolRegistry::IsAttached(pIdle));
  TRV_SmallObject::operator delete(pObject);  // still finds its pool
  EXPECT_EQ(pBusy->GetUsedCount(), 0u);
  // Detached before deletion, so that no later new or delete searches a pool that no longer
  // exists.
  TRV_PoolRegistry::Detach(pBusy);
  delete pBusy;
}

TEST(UniqueNumber, ResizeKeepsTheLowBitsAndClearsTheRest) {
  // 64 bits, hint 7, every bit set.
  const std::vector<BYTE> bytes = {64, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  TRV_UniqueNumber bits;
  LoadSerialized(bits, bytes);
  // 40 bits are one full word and 8 bits of the second. Bits 40 to 63 were set, and growing to 100
  // must not bring them back.
  ASSERT_EQ(bits.Resize(40), 1);
  ASSERT_EQ(bits.Resize(100), 1);
  EXPECT_EQ(bits.GetHint(), 7) << "Resize keeps the hint";
  for (DWORD i = 0; i < 100; ++i) EXPECT_EQ(bits.IsSet(i) != 0, i < 40) << "bit " << i;
}

TEST(UniqueNumber, ArchiveRoundTripAndEmptyLoad) {
  struct Row { std::vector<BYTE> bytes; DWORD bits; int hint; std::vector<DWORD> setBits; const char* what; };
  const Row rows[] = {
      {{0, 0, 0, 0, 5, 0, 0, 0}, 0, 5, {}, "count 0 has no words and keeps the hint"},
      {{33, 0, 0, 0, 2, 0, 0, 0, 0x05, 0, 0, 0, 0x01, 0, 0, 0}, 33, 2, {0, 2, 32}, "two words, the second partly used"},
  };
  for (const Row& row : rows) {
    TRV_UniqueNumber loaded;
    // Gives the set earlier contents, which loading must replace, including down to no words at
    // all.
    loaded.SetSize(10);
    LoadSerialized(loaded, row.bytes);
    EXPECT_EQ(loaded.GetBitCount(), row.bits) << row.what;
    EXPECT_EQ(loaded.GetHint(), row.hint) << row.what;
    if (row.bits == 0) {
      EXPECT_EQ(loaded.GetWords(), nullptr) << row.what;
    }
    // In the second row, 0x05 in the first word sets bits 0 and 2, and 0x01 in the second word
    // sets bit 32.
    for (DWORD i = 0; i < row.bits; ++i) {
      bool expected = std::find(row.setBits.begin(), row.setBits.end(), i) != row.setBits.end();
      EXPECT_EQ(loaded.IsSet(i) != 0, expected) << row.what << " bit " << i;
    }
    EXPECT_EQ(SerializedBytes(loaded), row.bytes) << row.what << ": storing writes what was read";
  }
}

TEST(UniqueNumber, ACountLongerThanTheFileIsRefused) {
  // 0xFFFFFFFF bits would need 512 MB of words; the file holds one.
  const std::vector<BYTE> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0};
  TRV_UniqueNumber bits;
  // A word count worked out in 32 bits as (bits + 31) / 32 would wrap to 0 here, and the load
  // would pass without an exception.
  EXPECT_THROW(LoadSerialized(bits, bytes), CArchiveException);
  EXPECT_EQ(bits.GetWords(), nullptr);
}
