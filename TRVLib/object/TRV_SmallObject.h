// TRV_SmallObject: the serialisable root of the framework's small value objects, allocated from the pools.
#pragma once

#include <cstddef>

#include "platform/afx/CObject.h"

// Every subclass takes its storage from theSpace's pool of exactly its size, or from the
// heap when no such pool exists or it is full; deleting one returns the storage to
// wherever it came from.  GUI thread only: the pools take no lock.
class TRV_SmallObject : public CObject {
  DECLARE_SERIAL(TRV_SmallObject)

 public:
  TRV_SmallObject() = default;
  ~TRV_SmallObject() override;
  // Writes and reads nothing.
  void Serialize(CArchive& ar) override;

  static void* operator new(std::size_t nSize);
  static void operator delete(void* p);
};
