// TRV_SmallObject: registration, the pool allocation operators and reference clean-up.
#include "TRVLib/TRV_SmallObject.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_Reference.h"
#include "TRVLib/TRV_PoolRegistry.h"

// Takes memory for small objects from the pools, with the global heap as fallback, and drops the
// reference to an object as it is destroyed.
IMPLEMENT_SERIAL(TRV_SmallObject, CObject, 1)

TRV_SmallObject::~TRV_SmallObject() { TRV_ForgetReference(this); }

void TRV_SmallObject::Serialize(CArchive&) {}

void* TRV_SmallObject::operator new(std::size_t nSize) {
  if (void* p = TRV_PoolRegistry::Allocate(nSize)) return p;
  return ::operator new(nSize);
}

void TRV_SmallObject::operator delete(void* p) {
  if (p == nullptr) return;
  // False means the address lies in no attached pool's slots, so it goes back to the global heap.
  if (TRV_PoolRegistry::Release(p)) return;
  ::operator delete(p);
}
