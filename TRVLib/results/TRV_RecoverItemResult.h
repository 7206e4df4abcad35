// TRV_RecoverItemResult: lowers the uses of a consumption item.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_RecoverItemResult : public TRV_Result {
  DECLARE_SERIAL(TRV_RecoverItemResult)

 public:
  TRV_RecoverItemResult() = default;
  // With a TRV_Container actor and a TRV_ConsumptionItem target: a negative amount sets
  // the uses to 0, otherwise they fall by the amount, never below 0.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  int m_nAmount = 0;  // not archived
};
