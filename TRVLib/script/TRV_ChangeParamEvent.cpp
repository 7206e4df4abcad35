// TRV_ChangeParamEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_ChangeParamEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/results/TRV_ChangeParamResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Queues a capacity change on a named object, with the target and the amount both settled while
// the command runs.
IMPLEMENT_SERIAL(TRV_ChangeParamEvent, TRV_NameNameFormEvent, 1)

int TRV_ChangeParamEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  if (m_secondName.IsEmpty()) return 1;
  // An object of another kind comes back null here and is treated like an unknown name.
  TRV_GenerateObject* target = TRV_EventLookup::WithProtocol(TRV_EventLookup::LocalsFirst(m_secondName, locals));
  if (target == nullptr) return 1;
  auto* result = new TRV_ChangeParamResult;
  result->m_object = target;
  result->m_capacity = m_name;
  // The formula is evaluated now, not when the result is applied.
  result->m_nAmount = Calculate(target, locals, pRandom);
  results.Add(result);
  return 1;
}

void TRV_ChangeParamEvent::GetText(CString& strText) const { strText = "キャパシティ・コンディション最大値変更( " + m_name + " )"; }
