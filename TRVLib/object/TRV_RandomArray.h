// TRV_RandomArray: the formula variables RND0 to RND9, and theRandomArray.
#pragma once

#include "TRVLib/object/TRV_IntArray.h"

// Element n is the value RND<n> took in the current calculation, -1 while not rolled.
class TRV_RandomArray : public TRV_IntArray {
  DECLARE_SERIAL(TRV_RandomArray)

 public:
  // nCount elements, all -1; a grow step of -1 leaves the step at 0.
  explicit TRV_RandomArray(int nCount = 0, int nGrowBy = -1);
  ~TRV_RandomArray() override = default;
};

// Ten elements, all -1, from start-up.
extern TRV_RandomArray theRandomArray;
