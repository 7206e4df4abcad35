// TRV_StatusAddResult: registration, ownership of the status copy and the change it makes.
#include "TRVLib/results/TRV_StatusAddResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Status.h"

// Keeps a status until Apply offers it to the object; the destructor deletes what was never
// offered.
IMPLEMENT_SERIAL(TRV_StatusAddResult, TRV_Result, 1)

TRV_StatusAddResult::~TRV_StatusAddResult() { delete m_pStatus; }

int TRV_StatusAddResult::Apply(TRV_ResultSet* pResults) {
  if (m_object == nullptr || m_pStatus == nullptr || !m_object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    return 1;
  TRV_Status* status = m_pStatus;
  // Cleared before the call, so the destructor cannot delete an accepted status and a second Apply
  // offers nothing.
  m_pStatus = nullptr;
  if (static_cast<TRV_GenerateObject*>(m_object)->AddStatus(status, pResults) == 0) delete status;
  return 1;
}
