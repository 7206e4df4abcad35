// TRV_IntArray: the framework's serialisable int array, and FillIntArray.
#pragma once

#include "platform/afx/CArray.h"
#include "platform/afx/CObArray.h"

// Laid out as CArray<int,int>; its class record names CObArray as the base, so it
// answers IsKindOf(RUNTIME_CLASS(CObArray)) though it holds ints.
class TRV_IntArray : public CArray<int, int> {
  DECLARE_SERIAL(TRV_IntArray)

 public:
  TRV_IntArray() = default;
  ~TRV_IntArray() override = default;
  // A 32-bit count, then count raw 32-bit ints.  Loading resizes to exactly the count
  // (a count of 0 frees the buffer); a negative count, or one longer than the bytes
  // left, raises CArchiveException before anything is allocated.
  void Serialize(CArchive& ar) override;
};

// Sets every element to nValue and answers the number of elements.
int FillIntArray(CArray<int, int>& array, int nValue);
