// TRV_AddItemResult: adds its target item to its actor container.
#pragma once

#include "TRVLib/TRV_SubstResult.h"

class TRV_AddItemResult : public TRV_SubstResult {
  DECLARE_SERIAL(TRV_AddItemResult)

 public:
  TRV_AddItemResult() = default;
  // With a TRV_Container actor and a TRV_Item target, the container takes the item; 1.
  int Apply(TRV_ResultSet* pResults) override;
};
