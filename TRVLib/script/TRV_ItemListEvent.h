// TRV_ItemListEvent: the script command that shows the item list of a named object.
#pragma once

#include "TRVLib/script/TRV_ListViewEvent.h"

// Archive form and Execute are the selection list's.
class TRV_ItemListEvent : public TRV_ListViewEvent {
  DECLARE_SERIAL(TRV_ItemListEvent)

 public:
  TRV_ItemListEvent() = default;
  ~TRV_ItemListEvent() override = default;
  // "アイテム一覧表示( " + the name + " )".
  void GetText(CString& strText) const override;
};
