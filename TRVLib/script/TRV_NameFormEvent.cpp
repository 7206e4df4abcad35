// TRV_NameFormEvent: registration, archive form and the condition of the formula commands.
#include "TRVLib/script/TRV_NameFormEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_SetRefResult.h"
#include "TRVLib/script/TRV_EventLookup.h"

// Gives the formula commands their common archive form, their condition test and the helper that
// defers a reference change. Derived commands choose which object is current by what they pass to
// Calculate.
IMPLEMENT_SERIAL(TRV_NameFormEvent, TRV_Event, 1)

void TRV_NameFormEvent::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << m_name;
  else ar >> m_name;
  m_formula.Serialize(ar);
}

int TRV_NameFormEvent::TestCondition(CMapStringToString& locals, TRV_Random* pRandom) {
  // Any nonzero value counts as true, negative ones included: -3 answers 1, 0 answers 0.
  return Calculate(TRV_EventLookup::WithLocals(m_name, locals), locals, pRandom) != 0 ? 1 : 0;
}

int TRV_NameFormEvent::Calculate(CObject* pCurrent, CMapStringToString& locals, TRV_Random* pRandom) {
  return m_formula.CalculateFor(pCurrent, &locals, pRandom);
}

// A null pObject is how the commands clear a name.
void TRV_NameFormEvent::AppendSetRef(TRV_ResultSet& results, const CString& strName, CObject* pObject) {
  auto* result = new TRV_SetRefResult;
  result->m_name = strName;
  result->m_object = pObject;
  results.Add(result);
}
