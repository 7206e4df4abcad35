// TRV_SmallPool: slot storage, the bit search and SmallPoolTable.
#include "TRVLib/object/TRV_SmallPool.h"

#include <bit>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Free slots are poisoned, so the address sanitizer catches a pooled object used after
// its release just as it would a heap object.
#define TRV_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define TRV_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define TRV_POISON(p, n) ((void)(p), (void)(n))
#define TRV_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

const TRV_PoolSize SmallPoolTable[] = {
    {4, 1000000}, {8, 200000}, {12, 50000}, {16, 50000}, {20, 20000}, {24, 20000}, {0, 0},
};

TRV_SmallPool::TRV_SmallPool(DWORD nSlots, int nElementSize) {
  TRV_UniqueNumber::SetSize(nSlots);
  m_nElementSize = nElementSize;
  std::size_t nBytes = static_cast<std::size_t>(nSlots) * static_cast<std::size_t>(nElementSize);
  if (m_nBits > 0 && nElementSize > 0) {
    m_pStorage = new BYTE[nBytes];
    TRV_POISON(m_pStorage, nBytes);
  }
}

TRV_SmallPool::~TRV_SmallPool() { SetSize(0); }

int TRV_SmallPool::SetSize(DWORD nBits) {
  if (nBits != 0) return 0;
  if (m_pStorage != nullptr) {
    TRV_UNPOISON(m_pStorage, static_cast<std::size_t>(m_nBits) * static_cast<std::size_t>(m_nElementSize));
    delete[] m_pStorage;
    m_pStorage = nullptr;
  }
  TRV_UniqueNumber::SetSize(0);
  m_nElementSize = 0;
  m_nUsed = 0;
  return 1;
}

int TRV_SmallPool::Resize(DWORD) { return 0; }

LONG TRV_SmallPool::SlotOf(const void* p) const {
  if (m_pStorage == nullptr || m_nElementSize <= 0) return -1;
  auto address = reinterpret_cast<std::uintptr_t>(p);
  auto base = reinterpret_cast<std::uintptr_t>(m_pStorage);
  if (address < base) return -1;
  std::uintptr_t offset = address - base;
  auto size = static_cast<std::uintptr_t>(m_nElementSize);
  // The range test first: a release scans the pools in order, and most of them miss.
  if (offset >= size * m_nBits) return -1;
  std::uintptr_t slot = offset / size;
  if (slot * size != offset) return -1;
  return static_cast<LONG>(slot);
}

LONG TRV_SmallPool::FindClear(DWORD nFrom, DWORD nTo) const {
  DWORD i = nFrom;
  while (i < nTo) {
    DWORD word = ~m_pWords[i / 32] & (~0u << (i % 32));
    if (word != 0) {
      DWORD found = (i & ~31u) + static_cast<DWORD>(std::countr_zero(word));
      return found < nTo ? static_cast<LONG>(found) : -1;
    }
    i = (i & ~31u) + 32;
  }
  return -1;
}

void* TRV_SmallPool::Allocate() {
  if (m_pStorage == nullptr) return nullptr;
  DWORD nHint = m_nHint < 0 ? 0 : static_cast<DWORD>(m_nHint);
  if (nHint > m_nBits) nHint = m_nBits;
  LONG found = FindClear(nHint, m_nBits);
  if (found < 0) found = FindClear(0, nHint);
  if (found < 0) return nullptr;
  auto slot = static_cast<DWORD>(found);
  m_pWords[slot / 32] |= 1u << (slot % 32);
  m_nHint = static_cast<LONG>(slot + 1);
  ++m_nUsed;
  BYTE* p = m_pStorage + static_cast<std::size_t>(slot) * static_cast<std::size_t>(m_nElementSize);
  TRV_UNPOISON(p, static_cast<std::size_t>(m_nElementSize));
  return p;
}

void TRV_SmallPool::Release(DWORD nSlot) {
  if (!IsSet(nSlot)) return;
  m_pWords[nSlot / 32] &= ~(1u << (nSlot % 32));
  --m_nUsed;
  TRV_POISON(m_pStorage + static_cast<std::size_t>(nSlot) * static_cast<std::size_t>(m_nElementSize),
             static_cast<std::size_t>(m_nElementSize));
}
