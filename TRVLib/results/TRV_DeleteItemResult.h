// TRV_DeleteItemResult: takes its target item out of its actor container.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_DeleteItemResult : public TRV_Result {
  DECLARE_SERIAL(TRV_DeleteItemResult)

 public:
  TRV_DeleteItemResult() = default;
  // With a TRV_Container actor and a TRV_Item target, the item leaves the container and
  // is not deleted, unless m_bDeleteItem is set: then the item, once out of the
  // container, is deleted here, exactly once.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  BOOL m_bDeleteItem = FALSE;  // set for a used-up item; not archived
};
