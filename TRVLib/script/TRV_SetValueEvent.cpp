// TRV_SetValueEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_SetValueEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_SetValueResult.h"
#include "TRVLib/script/TRV_EventLookup.h"
#include "TRVLib/world/TRV_Space.h"

// Evaluates one formula and routes the value by where the name is known. A world variable is not
// touched here, only queued as a result; any other name is written to the locals at once.
IMPLEMENT_SERIAL(TRV_SetValueEvent, TRV_NameNameFormEvent, 1)

int TRV_SetValueEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  if (m_name.IsEmpty()) return 1;
  CObject* current = m_secondName.IsEmpty() ? nullptr : TRV_EventLookup::LocalsFirst(m_secondName, locals);
  const int value = Calculate(current, locals, pRandom);
  CString world;
  // Only the key's presence matters; the text read into world is not used. A name the world lacks
  // overwrites or creates a local.
  if (theSpace.m_variables.Lookup(m_name, world)) {
    auto* result = new TRV_SetValueResult;
    result->m_name = m_name;
    result->m_nValue = value;
    results.Add(result);
  } else {
    locals.SetAt(m_name, FormatInt(value));
  }
  return 1;
}

void TRV_SetValueEvent::GetText(CString& strText) const { strText = "変数値変更( " + m_name + " )"; }
