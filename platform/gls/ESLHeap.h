// The kit heap: the allocator of kit objects and decoded PCM, with a live-block count.
#pragma once

#include <cstddef>

#include "platform/gls/ESLTypes.h"

struct ESLHeapTag;
typedef ESLHeapTag* HSTACKHEAP;

// heap null means the global heap (the only one). Flags are accepted and ignored.
// Any thread may call these.
void* eslHeapAllocate(HSTACKHEAP heap, std::size_t bytes, DWORD flags);
void eslHeapFree(HSTACKHEAP heap, void* ptr);
// Blocks handed out and not yet freed; used by tests to see that nothing is left behind.
long eslHeapLiveBlocks();

// Base of every kit object: new and delete go to the kit heap.
class ESLObject {
 public:
  static void* operator new(std::size_t bytes);
  static void operator delete(void* ptr) noexcept;
  virtual ~ESLObject() = default;
};
