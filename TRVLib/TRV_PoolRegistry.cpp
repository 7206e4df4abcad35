// TRV_PoolRegistry: the constant-initialised pool list behind the small-object operators.
#include "TRVLib/TRV_PoolRegistry.h"

#include "TRVLib/TRV_SmallPool.h"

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

// Zero-initialised before any dynamic initialisation, and trivially destructible.
Entry s_entries[TRV_PoolRegistry::kMaxPools];
int s_count = 0;

}  // namespace

void TRV_PoolRegistry::Attach(TRV_SmallPool* pPool) {
  if (pPool == nullptr || pPool->GetStorage() == nullptr || s_count >= kMaxPools || IsAttached(pPool)) return;
  auto begin = reinterpret_cast<std::uintptr_t>(pPool->GetStorage());
  auto size = static_cast<std::uint32_t>(pPool->GetElementSize());
  std::uintptr_t end = begin + static_cast<std::uintptr_t>(size) * pPool->GetBitCount();
  s_entries[s_count++] = Entry{pPool, begin, end, size};
}

void TRV_PoolRegistry::Detach(TRV_SmallPool* pPool) {
  for (int i = 0; i < s_count; ++i) {
    if (s_entries[i].m_pPool != pPool) continue;
    for (int j = i + 1; j < s_count; ++j) s_entries[j - 1] = s_entries[j];
    s_entries[--s_count] = Entry{};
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
  for (int i = 0; i < s_count; ++i) {
    if (s_entries[i].m_size == nSize) return s_entries[i].m_pPool->Allocate();
  }
  return nullptr;
}

bool TRV_PoolRegistry::Release(void* p) {
  auto address = reinterpret_cast<std::uintptr_t>(p);
  for (int i = 0; i < s_count; ++i) {
    const Entry& entry = s_entries[i];
    if (address < entry.m_begin || address >= entry.m_end) continue;
    // A pool spans far less than 4 GB, so the offset fits the cheaper 32-bit division.
    auto offset = static_cast<std::uint32_t>(address - entry.m_begin);
    std::uint32_t slot = offset / entry.m_size;
    // Inside the range but off a slot boundary: not this pool's, try the next one.
    if (slot * entry.m_size != offset) continue;
    entry.m_pPool->Release(static_cast<DWORD>(slot));
    return true;
  }
  return false;
}
