// TRV_StatusDelEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_StatusDelEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_StatusDelResult.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Queues the removal of a named status from a target; the target itself is not changed here.
IMPLEMENT_SERIAL(TRV_StatusDelEvent, TRV_NameNameEvent, 1)

int TRV_StatusDelEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  if (m_name.IsEmpty() || m_secondName.IsEmpty()) return 1;
  // The locals play no part in finding the target, unlike in the power-changing command.
  TRV_GenerateObject* target = TRV_EventLookup::WithProtocol(TRV_EventLookup::World(m_secondName));
  if (target == nullptr) return 1;
  auto* result = new TRV_StatusDelResult;
  result->m_object = target;
  // Carried as a name, without checking that the target has the status.
  result->m_status = m_name;
  results.Add(result);
  return 1;
}

void TRV_StatusDelEvent::GetText(CString& strText) const { strText = "ステータス削除( " + m_name + " )"; }
