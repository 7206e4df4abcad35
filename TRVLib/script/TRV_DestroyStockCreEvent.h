// TRV_DestroyStockCreEvent: the script command that destroys a stocked creature.
#pragma once

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/script/TRV_ServiceEvent.h"

class TRV_DestroyStockCreEvent : public TRV_ServiceEvent<TRV_StockCreService> {
  DECLARE_SERIAL(TRV_DestroyStockCreEvent)

 public:
  TRV_DestroyStockCreEvent() = default;
  ~TRV_DestroyStockCreEvent() override = default;

  // With a stock and a name that gives a creature (through the run's local variables):
  // appends a TRV_DestroyStockCreResult, and at once every local variable naming the
  // creature by its reference number becomes "#0" and every named reference of theSpace
  // to it becomes null, and so for what is deleted with it
  // (TRV_DestroyStockCreResult::ClearReferencesWithin).  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "ストックPC消滅( " + the name + " )".
  void GetText(CString& strText) const override;
};
