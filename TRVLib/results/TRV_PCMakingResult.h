// TRV_PCMakingResult: queues a character-making request and makes the caller wait.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "TRVLib/results/TRV_Result.h"

class TRV_PCMakingService;
class TRV_Random;

class TRV_PCMakingResult : public TRV_Result {
  DECLARE_SERIAL(TRV_PCMakingResult)

 public:
  TRV_PCMakingResult() = default;
  // With a service: a new request of theSpace receives the service, the name, the random
  // generator and a copy of the local variables, and the answer is 0; else 1.
  int Apply(TRV_ResultSet* pResults) override;

  TRV_PCMakingService* m_service = nullptr;  // not owned, not archived
  CString m_name;                            // not archived
  TRV_Random* m_random = nullptr;            // not owned, not archived
  CMapStringToString* m_locals = nullptr;    // not owned, not archived; copied when applied
};
