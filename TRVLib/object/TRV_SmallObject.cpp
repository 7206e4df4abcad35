// TRV_SmallObject: registration, the pool allocation operators and reference clean-up.
#include "TRVLib/object/TRV_SmallObject.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_PoolRegistry.h"
#include "TRVLib/world/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_SmallObject, CObject, 1)

namespace {

// Pulls the world object, whose constructor builds the pools, out of the static library
// into every program that makes small objects; without it they would all use the heap.
[[gnu::used]] TRV_Space* const s_poolOwner = &theSpace;

}  // namespace

TRV_SmallObject::~TRV_SmallObject() { TRV_ForgetReference(this); }

void TRV_SmallObject::Serialize(CArchive&) {}

void* TRV_SmallObject::operator new(std::size_t nSize) {
  if (void* p = TRV_PoolRegistry::Allocate(nSize)) return p;
  return ::operator new(nSize);
}

void TRV_SmallObject::operator delete(void* p) {
  if (p == nullptr) return;
  if (TRV_PoolRegistry::Release(p)) return;
  ::operator delete(p);
}
