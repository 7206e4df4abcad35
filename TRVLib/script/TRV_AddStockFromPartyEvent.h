// TRV_AddStockFromPartyEvent: the script command that puts a party member's creature into a stock.
#pragma once

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/script/TRV_ServiceEvent.h"

class TRV_AddStockFromPartyEvent : public TRV_ServiceEvent<TRV_StockCreService> {
  DECLARE_SERIAL(TRV_AddStockFromPartyEvent)

 public:
  TRV_AddStockFromPartyEvent() = default;
  ~TRV_AddStockFromPartyEvent() override = default;

  // With a stock and a name that gives a creature (through the run's local variables):
  // appends a TRV_AddStockCreResult into the stock, then a TRV_DetachMemberResult.
  // Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "パーティメンバ削除( " + the name + " )".
  void GetText(CString& strText) const override;
};
