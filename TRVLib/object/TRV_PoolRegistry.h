// TRV_PoolRegistry: the pool list that the small-object allocation operators search.
#pragma once

#include <cstddef>

#include "platform/afx/AfxTypes.h"

class TRV_SmallPool;

// Holds theSpace's pools in array order.  Its storage is a plain static array, set up
// before any constructor runs and never destroyed, so allocation and release work at
// any point of start-up and exit: before theSpace exists every request goes to the
// heap, and pools still holding objects when theSpace is destroyed stay listed (and
// alive) until the process ends, so those objects can still be deleted.
// GUI thread only.
class TRV_PoolRegistry {
 public:
  static constexpr int kMaxPools = 16;

  // Appends a pool (ignored when the list is full or the pool has no storage); the
  // registry does not own it.  Its storage range is copied, so an attached pool must
  // keep its storage until it is detached.
  static void Attach(TRV_SmallPool* pPool);
  static void Detach(TRV_SmallPool* pPool);
  static BOOL IsAttached(const TRV_SmallPool* pPool);
  static int GetCount();

  // A slot of the first listed pool whose element size is exactly nSize, or null.
  static void* Allocate(std::size_t nSize);
  // Frees p into the first listed pool it is a slot of; false when p lies in no pool.
  static bool Release(void* p);
};
