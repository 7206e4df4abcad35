// TRV_ListViewEvent: registration, archive form and the list it shows.
#include "TRVLib/script/TRV_ListViewEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ViewResult.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Archives a name, a formula and a shared view, and on execution pairs the view with the object
// the name gives. The pair goes into the result set, so the view is not shown from here.
IMPLEMENT_SERIAL(TRV_ListViewEvent, TRV_NameFormEvent, 1)

TRV_ListViewEvent::~TRV_ListViewEvent() = default;

void TRV_ListViewEvent::Serialize(CArchive& ar) {
  // The base fields come first in the archive; loading reads in this same order.
  TRV_NameFormEvent::Serialize(ar);
  TRV_SerializeShared(ar, m_view);
}

int TRV_ListViewEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  if (m_view == nullptr) return 0;
  if (CObject* object = TRV_EventLookup::WithLocals(m_name, locals)) TRV_ViewResult::Append(results, m_view, object);
  // A name that gives no object appends nothing, yet the run still pauses.
  return 0;
}

void TRV_ListViewEvent::GetText(CString& strText) const { strText = "選択表示( " + m_name + " )"; }

CString TRV_ListViewEvent::ViewName() const { return m_view != nullptr ? m_view->GetName() : CString(); }
