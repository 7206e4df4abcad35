// TRV_AddItemResult: adds its target item to its actor container.
#pragma once

#include "TRVLib/results/TRV_SubstResult.h"

class TRV_AddItemResult : public TRV_SubstResult {
  DECLARE_SERIAL(TRV_AddItemResult)

 public:
  TRV_AddItemResult() = default;
  // Deletes an item it still owns (one that was never given to a container).
  ~TRV_AddItemResult() override;
  TRV_AddItemResult(const TRV_AddItemResult&) = delete;
  TRV_AddItemResult& operator=(const TRV_AddItemResult&) = delete;
  // With a TRV_Container actor and a TRV_Item target, the container takes the item; 1.
  // An owned item belongs to the container afterwards, or is deleted when it is refused.
  int Apply(TRV_ResultSet* pResults) override;

  BOOL m_bOwnsItem = FALSE;  // set for an item made for this result; not archived
};
