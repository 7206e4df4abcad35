// TRV_PCMakingRequest: the request's own copy of the local variables.
#include "TRVLib/world/TRV_PCMakingRequest.h"

// Copies the map entry by entry, so later changes to the caller's variables do not reach the
// request; the old copy is replaced only once the new one is complete.
void TRV_PCMakingRequest::SetLocals(const CMapStringToString* pLocals) {
  if (pLocals == nullptr) {
    m_locals.reset();
    return;
  }
  auto copy = std::make_unique<CMapStringToString>(10);
  POSITION pos = pLocals->GetStartPosition();
  while (pos != nullptr) {
    CString key, value;
    pLocals->GetNextAssoc(pos, key, value);
    copy->SetAt(key, value);
  }
  m_locals = std::move(copy);
}
