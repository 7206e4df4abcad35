// The kit heap over the C allocator.
#include "platform/gls/ESLHeap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Counts live blocks around malloc and free; relaxed order is enough because the count guards no
// other data.
std::atomic<long> g_liveBlocks{0};
}

void* eslHeapAllocate(HSTACKHEAP, std::size_t bytes, DWORD) {
  // malloc(0) may return null, which would look like a failure, so zero bytes become one.
  void* p = std::malloc(bytes ? bytes : 1);
  if (p) g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void eslHeapFree(HSTACKHEAP, void* ptr) {
  if (!ptr) return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(ptr);
}

long eslHeapLiveBlocks() { return g_liveBlocks.load(std::memory_order_relaxed); }

void* ESLObject::operator new(std::size_t bytes) {
  void* p = eslHeapAllocate(nullptr, bytes, 0);
  // A throwing operator new must not return null.
  if (!p) throw std::bad_alloc();
  return p;
}

void ESLObject::operator delete(void* ptr) noexcept { eslHeapFree(nullptr, ptr); }
