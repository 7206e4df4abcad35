// TRV_AddMemberFromStockEvent: the script command that takes a stocked creature into the party.
#pragma once

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/script/TRV_ServiceEvent.h"

class TRV_AddMemberFromStockEvent : public TRV_ServiceEvent<TRV_StockCreService> {
  DECLARE_SERIAL(TRV_AddMemberFromStockEvent)

 public:
  TRV_AddMemberFromStockEvent() = default;
  ~TRV_AddMemberFromStockEvent() override = default;

  // With a stock and a name that gives a creature (through the run's local variables):
  // appends a TRV_AttachMemberResult into theSpace's party, then a TRV_RemoveStockCreResult
  // from the stock.  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "パーティメンバ追加( " + the name + " )".
  void GetText(CString& strText) const override;
};
