// TRV_PCMakingResult: registration and the request it queues.
#include "TRVLib/results/TRV_PCMakingResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/world/TRV_PCMakingRequest.h"
#include "TRVLib/world/TRV_Space.h"

// Moves the fields set on the result into a new request that theSpace creates.
IMPLEMENT_SERIAL(TRV_PCMakingResult, TRV_Result, 1)

int TRV_PCMakingResult::Apply(TRV_ResultSet*) {
  if (m_service == nullptr) return 1;
  // Created only after the service test, so a result without a service adds no request.
  TRV_PCMakingRequest* request = theSpace.AddPCMakingRequest();
  request->m_service = m_service;
  request->m_name = m_name;
  request->m_random = m_random;
  request->SetLocals(m_locals);
  return 0;
}
