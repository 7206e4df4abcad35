// TRV_StatusDelResult: registration and the change it makes.
#include "TRVLib/results/TRV_StatusDelResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"

// Leaves the removal to the object itself and hands it the set; the caller goes on in every case.
IMPLEMENT_SERIAL(TRV_StatusDelResult, TRV_Result, 1)

int TRV_StatusDelResult::Apply(TRV_ResultSet* pResults) {
  // The class test guards the cast on the next line.
  if (m_object != nullptr && !m_status.IsEmpty() && m_object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    static_cast<TRV_GenerateObject*>(m_object)->RemoveStatus(m_status, pResults);
  return 1;
}
