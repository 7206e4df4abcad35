// TRV_Bag: a container whose size counts the sizes of its contents.
#pragma once

#include "TRVLib/rules/TRV_Container.h"

class TRV_Bag : public TRV_Container {
  DECLARE_SERIAL(TRV_Bag)

 public:
  TRV_Bag() = default;
  ~TRV_Bag() override = default;

  // The own size plus each content's GetSize (32-bit, wrapping); 0 when the contents'
  // formula sums spend their shared TRV_FormulaWork budget.
  int GetSize() override;
};
