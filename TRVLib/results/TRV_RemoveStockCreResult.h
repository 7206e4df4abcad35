// TRV_RemoveStockCreResult: takes a creature out of a stock without deleting it.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_StockCreService;

class TRV_RemoveStockCreResult : public TRV_Result {
  DECLARE_SERIAL(TRV_RemoveStockCreResult)

 public:
  TRV_RemoveStockCreResult() = default;
  // With both set: every slot of the stock holding the creature is removed; a member of
  // theSpace's party made for it then owns it.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  TRV_StockCreService* m_service = nullptr;  // not owned, not archived
  CObject* m_creature = nullptr;              // not archived

 protected:
  CObject** ObjectField() override { return &m_creature; }
};
