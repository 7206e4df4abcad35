// TRV_AddStockCreResult: appends a creature to a stock.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_StockCreService;

class TRV_AddStockCreResult : public TRV_Result {
  DECLARE_SERIAL(TRV_AddStockCreResult)

 public:
  TRV_AddStockCreResult() = default;
  // With both set and the creature a TRV_Creature: the stock takes it, and members of
  // theSpace's party only refer to it from then on.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  TRV_StockCreService* m_service = nullptr;  // not owned, not archived
  CObject* m_creature = nullptr;              // not archived

 protected:
  CObject** ObjectField() override { return &m_creature; }
};
