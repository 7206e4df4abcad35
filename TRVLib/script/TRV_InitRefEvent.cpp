// TRV_InitRefEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_InitRefEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Clears a name in one of two ways: a name the world knows is cleared by a deferred result, any
// other is reset directly in the run's locals.
IMPLEMENT_SERIAL(TRV_InitRefEvent, TRV_NameFormEvent, 1)

int TRV_InitRefEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  if (!m_name.IsEmpty() && TRV_EventLookup::World(m_name) != nullptr) {
    AppendSetRef(results, m_name, nullptr);
  } else {
    // Takes effect before the next command runs, while the result above waits in the set.
    locals.SetAt(m_name, "#0");
  }
  return 1;
}

void TRV_InitRefEvent::GetText(CString& strText) const { strText = "参照初期化( " + m_name + " )"; }
