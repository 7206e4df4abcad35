// TRV_MemberListEvent: registration, the member list it shows and display text.
#include "TRVLib/script/TRV_MemberListEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/results/TRV_ViewResult.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

// Reuses the selection list's view and archive form but takes its object from theSpace instead of
// looking up the name, so the run's locals play no part.
IMPLEMENT_SERIAL(TRV_MemberListEvent, TRV_ListViewEvent, 1)

int TRV_MemberListEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  // The party is read at execution time, not when the script is loaded.
  if (m_view != nullptr) TRV_ViewResult::Append(results, m_view, theSpace.m_party);
  return 0;
}

void TRV_MemberListEvent::GetText(CString& strText) const { strText = "メンバー一覧表示( " + ViewName() + " )"; }
