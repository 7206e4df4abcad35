// TRV_ConsumeItemResult: uses an item and, when it is used up, queues its removal.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_ConsumeItemResult : public TRV_Result {
  DECLARE_SERIAL(TRV_ConsumeItemResult)

 public:
  TRV_ConsumeItemResult() = default;
  // Consumes the amount of the target item.  When it is used up, appends a
  // TRV_DeleteItemResult and (when the item leaves something) a TRV_AddItemResult, and
  // sets the subtext from the used-up text.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  int m_nAmount = 0;  // not archived
  CString m_usedUp;   // not archived
};
