// TRV_StatusAddEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_StatusAddEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_StatusAddResult.h"
#include "TRVLib/script/TRV_EventLookup.h"
#include "TRVLib/world/TRV_Space.h"

// Pairs a status definition with a target and queues the addition. Execute leaves the target
// untouched: it only appends a result that carries a separate copy.
IMPLEMENT_SERIAL(TRV_StatusAddEvent, TRV_NameNameEvent, 1)

int TRV_StatusAddEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  if (m_name.IsEmpty() || m_secondName.IsEmpty()) return 1;
  TRV_Status* definition = theSpace.m_statusDefinitions.Lookup(m_name);
  TRV_GenerateObject* target = TRV_EventLookup::WithProtocol(TRV_EventLookup::World(m_secondName));
  // Both lookups are checked before cloning, so this early return has no copy to free.
  if (definition == nullptr || target == nullptr) return 1;
  TRV_Status* copy = nullptr;
  // Cloning comes before the result is allocated, so a failed copy leaves neither a result nor a
  // queue entry behind. Exceptions of other types pass on to the caller.
  try {
    copy = CloneBySerialization(definition);
  } catch (const CArchiveException&) {
    return 1;  // a definition that cannot be read back gives nothing to add
  }
  auto* result = new TRV_StatusAddResult;
  result->m_object = target;
  result->m_pStatus = copy;
  results.Add(result);
  return 1;
}

void TRV_StatusAddEvent::GetText(CString& strText) const { strText = "ステータス追加( " + m_name + " )"; }
