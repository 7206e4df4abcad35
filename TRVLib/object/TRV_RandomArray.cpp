// TRV_RandomArray: registration, construction and the global theRandomArray.
#include "TRVLib/object/TRV_RandomArray.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_RandomArray, TRV_IntArray, 1)

TRV_RandomArray theRandomArray(10, 0);

TRV_RandomArray::TRV_RandomArray(int nCount, int nGrowBy) {
  SetSize(nCount > 0 ? nCount : 0, nGrowBy >= 0 ? nGrowBy : 0);
  FillIntArray(*this, -1);
}
