// TRV_ItemListEvent: registration and display text.
#include "TRVLib/script/TRV_ItemListEvent.h"

#include "platform/afx/CArchive.h"

// Differs from the selection list command only in its class record and display text; running and
// archiving are inherited.
IMPLEMENT_SERIAL(TRV_ItemListEvent, TRV_ListViewEvent, 1)

void TRV_ItemListEvent::GetText(CString& strText) const { strText = "アイテム一覧表示( " + m_name + " )"; }
