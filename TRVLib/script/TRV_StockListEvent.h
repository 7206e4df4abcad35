// TRV_StockListEvent: the script command that shows the creatures of a stock for choosing.
#pragma once

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_ListViewEvent.h"

class TRV_StockCreService;

// The name is archived and not used.
class TRV_StockListEvent : public TRV_ListViewEvent {
  DECLARE_SERIAL(TRV_StockListEvent)

 public:
  TRV_StockListEvent() = default;
  // Releases its share of the stock.
  ~TRV_StockListEvent() override;
  // The selection list's form, then the stock as an object reference (read as a
  // TRV_StockCreService).
  void Serialize(CArchive& ar) override;

  // With a view: appends a TRV_ViewResult showing it for the stock (which shows nothing
  // without one).  Answers 0.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "ストックPC選択画面( " + the view's name (nothing without one) + " )".
  void GetText(CString& strText) const override;

  // Not owned; a stock that loading made belongs to the shared keeper, whose share the
  // command holds.
  TRV_SharedRef<TRV_StockCreService> m_service;
};
