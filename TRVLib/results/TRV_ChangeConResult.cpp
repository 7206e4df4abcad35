// TRV_ChangeConResult: registration and the change it makes.
#include "TRVLib/results/TRV_ChangeConResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Condition.h"

// Finds a capacity of the object by name and shifts its current value when it is a condition.
IMPLEMENT_SERIAL(TRV_ChangeConResult, TRV_Result, 1)

int TRV_ChangeConResult::Apply(TRV_ResultSet*) {
  if (m_object == nullptr || m_condition.IsEmpty() || !m_object->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)))
    return 1;
  TRV_Capacity* capacity = static_cast<TRV_GenerateObject*>(m_object)->GetCapacity(m_condition);
  // The lookup answers the base type, so a missing capacity or one of another class changes
  // nothing.
  if (capacity != nullptr && capacity->IsKindOf(RUNTIME_CLASS(TRV_Condition)))
    static_cast<TRV_Condition*>(capacity)->AddCurrent(m_nAmount);
  return 1;
}
