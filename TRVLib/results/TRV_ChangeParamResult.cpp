// TRV_ChangeParamResult: registration and the change it makes.
#include "TRVLib/results/TRV_ChangeParamResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Capacity.h"

// Finds a capacity of the object by name and lets its AddValue make the change, with the result
// set at hand.
IMPLEMENT_SERIAL(TRV_ChangeParamResult, TRV_Result, 1)

int TRV_ChangeParamResult::Apply(TRV_ResultSet* pResults) {
  // The actor is only tested, not used: without one the change is skipped.
  if (m_object == nullptr || m_actor == nullptr || m_capacity.IsEmpty() ||
      !m_object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    return 1;
  TRV_Capacity* capacity = static_cast<TRV_GenerateObject*>(m_object)->GetCapacity(m_capacity);
  if (capacity != nullptr) capacity->AddValue(m_nAmount, m_object, pResults);
  return 1;
}
