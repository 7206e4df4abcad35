// TRV_PoolRegistry: the constant-initialised pool list behind the small-object operators.
#include "TRVLib/object/TRV_PoolRegistry.h"

#include "TRVLib/object/TRV_SmallPool.h"

#include <cstdint>

namespace {

// A pool with its storage range and slot size copied out, so a release can pass over
// the pools that miss without touching them.
struct Entry {
  TRV_SmallPool* m_pPool;
  std::uintptr_t m_begin;
  std::uintptr_t m_end;
  std::uint32_t m_size;
};

// Sizes up to this have a slot in the size index; no pool is larger.
constexpr std::size_t kIndexedSizes = 64;

// Zero-initialised before any dynamic initialisation, and trivially destructible.
Entry s_entries[TRV_PoolRegistry::kMaxPools];
int s_count = 0;
// Per size, 1 + the index of the first listed pool of that element size; 0 for none.
std::uint8_t s_firstOfSize[kIndexedSizes + 1];
// The span of every listed pool's storage, so a heap block is told apart in two tests.
std::uintptr_t s_lowest = 0;
std::uintptr_t s_highest = 0;
std::size_t s_largestSize = 0;

void Reindex() {
  for (std::uint8_t& first : s_firstOfSize) first = 0;
  s_lowest = s_highest = 0;
  s_largestSize = 0;
  for (int i = s_count - 1; i >= 0; --i) {
    const Entry& entry = s_entries[i];
    if (entry.m_size > s_largestSize) s_largestSize = entry.m_size;
    if (entry.m_size <= kIndexedSizes) s_firstOfSize[entry.m_size] = static_cast<std::uint8_t>(i + 1);
    if (s_lowest == s_highest || entry.m_begin < s_lowest) s_lowest = entry.m_begin;
    if (entry.m_end > s_highest) s_highest = entry.m_end;
  }
}

}  // namespace

void TRV_PoolRegistry::Attach(TRV_SmallPool* pPool) {
  if (pPool == nullptr || pPool->GetStorage() == nullptr || s_count >= kMaxPools || IsAttached(pPool)) return;
  auto begin = reinterpret_cast<std::uintptr_t>(pPool->GetStorage());
  auto size = static_cast<std::uint32_t>(pPool->GetElementSize());
  std::uintptr_t end = begin + static_cast<std::uintptr_t>(size) * pPool->GetBitCount();
  s_entries[s_count++] = Entry{pPool, begin, end, size};
  Reindex();
}

void TRV_PoolRegistry::Detach(TRV_SmallPool* pPool) {
  for (int i = 0; i < s_count; ++i) {
    if (s_entries[i].m_pPool != pPool) continue;
    for (int j = i + 1; j < s_count; ++j) s_entries[j - 1] = s_entries[j];
    s_entries[--s_count] = Entry{};
    Reindex();
    return;
  }
}

BOOL TRV_PoolRegistry::IsAttached(const TRV_SmallPool* pPool) {
  for (int i = 0; i < s_count; ++i)
    if (s_entries[i].m_pPool == pPool) return TRUE;
  return FALSE;
}

int TRV_PoolRegistry::GetCount() { return s_count; }

void* TRV_PoolRegistry::Allocate(std::size_t nSize) {
  if (nSize > s_largestSize) return nullptr;
  if (nSize > kIndexedSizes) {
    for (int i = 0; i < s_count; ++i) {
      if (s_entries[i].m_size == nSize) return s_entries[i].m_pPool->Allocate();
    }
    return nullptr;
  }
  const int first = s_firstOfSize[nSize];
  return first != 0 ? s_entries[first - 1].m_pPool->Allocate() : nullptr;
}

bool TRV_PoolRegistry::Release(void* p) {
  auto address = reinterpret_cast<std::uintptr_t>(p);
  if (address < s_lowest || address >= s_highest) return false;
  // Storage ranges never overlap, so the pool of the last release, tried first, is the
  // first listed pool holding the address whenever it holds it.
  static int s_last = 0;
  if (s_last < s_count) {
    const Entry& entry = s_entries[s_last];
    if (address >= entry.m_begin && address < entry.m_end) {
      auto offset = static_cast<std::uint32_t>(address - entry.m_begin);
      std::uint32_t slot = offset / entry.m_size;
      if (slot * entry.m_size == offset) {
        entry.m_pPool->Release(static_cast<DWORD>(slot));
        return true;
      }
    }
  }
  for (int i = 0; i < s_count; ++i) {
    const Entry& entry = s_entries[i];
    if (address < entry.m_begin || address >= entry.m_end) continue;
    // A pool spans far less than 4 GB, so the offset fits the cheaper 32-bit division.
    auto offset = static_cast<std::uint32_t>(address - entry.m_begin);
    std::uint32_t slot = offset / entry.m_size;
    // Inside the range but off a slot boundary: not this pool's, try the next one.
    if (slot * entry.m_size != offset) continue;
    entry.m_pPool->Release(static_cast<DWORD>(slot));
    s_last = i;
    return true;
  }
  return false;
}
