// TRV_ObjectViewEvent: registration, archive form and the view it shows.
#include "TRVLib/script/TRV_ObjectViewEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_WindowView.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ViewResult.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Pairs a shared view with the object its name gives and defers showing it to a result. It carries
// no formula, so its archive form is just the name and the view.
IMPLEMENT_SERIAL(TRV_ObjectViewEvent, TRV_NameEvent, 1)

TRV_ObjectViewEvent::~TRV_ObjectViewEvent() = default;

void TRV_ObjectViewEvent::Serialize(CArchive& ar) {
  TRV_NameEvent::Serialize(ar);
  TRV_SerializeShared(ar, m_view);
}

int TRV_ObjectViewEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  if (m_view == nullptr) return 0;
  // The lookup happens on each execution, so the same command can show different objects as the
  // locals change.
  if (CObject* object = TRV_EventLookup::WithLocals(m_name, locals)) TRV_ViewResult::Append(results, m_view, object);
  return 0;
}

void TRV_ObjectViewEvent::GetText(CString& strText) const { strText = "単体情報表示( " + m_name + " )"; }
