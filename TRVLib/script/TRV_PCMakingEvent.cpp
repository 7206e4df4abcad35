// TRV_PCMakingEvent: registration and the making request it appends.
#include "TRVLib/script/TRV_PCMakingEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_PCMakingResult.h"
#include "TRVLib/results/TRV_ResultSet.h"

// Packs the service, the name and the run's context into one deferred request and pauses the
// script.
IMPLEMENT_SERIAL(TRV_PCMakingEvent, TRV_Event, 1)

int TRV_PCMakingEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  if (m_service == nullptr) return 0;
  auto* making = new TRV_PCMakingResult;
  making->m_service = m_service;
  making->m_name = m_name;
  // The generator is handed on by pointer, as the locals are below, so it too must still exist
  // when the result uses it.
  making->m_random = pRandom;
  making->m_locals = &locals;
  results.Add(making);
  return 0;
}

void TRV_PCMakingEvent::GetText(CString& strText) const {
  strText = "PC作成( " + (m_service != nullptr ? m_service->GetName() : CString()) + " )";
}
