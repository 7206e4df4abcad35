// CloneBySerialization: copies a serialisable object by writing it to a memory file and reading it back.
#pragma once

#include "platform/afx/CObject.h"

// A new object owned by the caller, equal to the given one as far as its archive operation
// writes it; null for null. Archive exceptions of a class that cannot be read back propagate.
CObject* CloneBySerialization(const CObject* object);

template <class T>
T* CloneBySerialization(const T* object) {
  return static_cast<T*>(CloneBySerialization(static_cast<const CObject*>(object)));
}
