// TRV_StatusChgPowResult: registration and the change it makes.
#include "TRVLib/results/TRV_StatusChgPowResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_ResistStatus.h"

// Finds a status of the object by name and raises its power bonus in place, through a reference.
IMPLEMENT_SERIAL(TRV_StatusChgPowResult, TRV_Result, 1)

int TRV_StatusChgPowResult::Apply(TRV_ResultSet*) {
  if (m_object == nullptr || !m_object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) return 1;
  // The name may match nothing, or a status of another class; both leave everything unchanged.
  TRV_Status* status = static_cast<TRV_GenerateObject*>(m_object)->GetStatus(m_status);
  if (status != nullptr && status->IsKindOf(RUNTIME_CLASS(TRV_ResistPowerStatus))) {
    int& bonus = static_cast<TRV_ResistPowerStatus*>(status)->m_power.m_nBonus;
    // Unsigned addition avoids undefined signed overflow: 2147483647 plus 1 gives -2147483648.
    bonus = static_cast<int>(static_cast<unsigned>(bonus) + static_cast<unsigned>(m_nAmount));  // wraps
  }
  return 1;
}
