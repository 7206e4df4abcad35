// TRV_PCMakingRequest: one queued request to make a character, kept by the world object.
#pragma once

#include <memory>

#include "platform/afx/CMapStringToString.h"
#include "platform/afx/CString.h"

class TRV_PCMakingService;
class TRV_Random;

// The world's request list owns its requests.  The local variables are the request's own
// copy, so a request outlives the script run that queued it; service and random
// generator are not owned.
class TRV_PCMakingRequest {
 public:
  // Replaces the copy of the local variables; null leaves none.
  void SetLocals(const CMapStringToString* pLocals);
  const CMapStringToString* GetLocals() const { return m_locals.get(); }

  int m_nState = 0;
  TRV_PCMakingService* m_service = nullptr;
  CString m_name;
  TRV_Random* m_random = nullptr;

 private:
  std::unique_ptr<CMapStringToString> m_locals;
};
