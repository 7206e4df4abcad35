// TRV_StatusChgPowEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_StatusChgPowEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_StatusChgPowResult.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Queues a change of a named status's power on a target, with the amount fixed now by the formula
// rather than when the result is handled.
IMPLEMENT_SERIAL(TRV_StatusChgPowEvent, TRV_NameNameFormEvent, 1)

int TRV_StatusChgPowEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  if (m_name.IsEmpty() || m_secondName.IsEmpty()) return 1;
  TRV_GenerateObject* target = TRV_EventLookup::WithProtocol(TRV_EventLookup::LocalsFirst(m_secondName, locals));
  // Tested before Calculate, so a missing target evaluates no formula and takes nothing from
  // pRandom.
  if (target == nullptr) return 1;
  auto* result = new TRV_StatusChgPowResult;
  result->m_object = target;
  // Passed on by name; whether the target has such a status is not checked here.
  result->m_status = m_name;
  result->m_nAmount = Calculate(target, locals, pRandom);
  results.Add(result);
  return 1;
}

void TRV_StatusChgPowEvent::GetText(CString& strText) const { strText = "ステータス性能変更( " + m_name + " )"; }
