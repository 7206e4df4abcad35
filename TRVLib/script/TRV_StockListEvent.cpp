// TRV_StockListEvent: registration, archive form, the stock list it shows and display text.
#include "TRVLib/script/TRV_StockListEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ViewResult.h"

// Extends the list view command with a stock, archived after the base's fields and handed to the
// view through a queued result.
IMPLEMENT_SERIAL(TRV_StockListEvent, TRV_ListViewEvent, 1)

TRV_StockListEvent::~TRV_StockListEvent() = default;

void TRV_StockListEvent::Serialize(CArchive& ar) {
  // The base part must stay first in both directions, or existing archives would be read out of
  // step.
  TRV_ListViewEvent::Serialize(ar);
  TRV_SerializeShared(ar, m_service);
}

int TRV_StockListEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  if (m_view != nullptr) TRV_ViewResult::Append(results, m_view, m_service);
  return 0;
}

void TRV_StockListEvent::GetText(CString& strText) const {
  strText = "ストックPC選択画面( " + ViewName() + " )";
}
