// TRV_RevisionCapaResult: registration, archive form and the change it makes.
#include "TRVLib/results/TRV_RevisionCapaResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_Capacity.h"

// Saves a capacity name and an amount, and on Apply looks the capacity up by name in the target.
// TRV_Result is named as base because TRV_SubstResult has no class record.
IMPLEMENT_SERIAL(TRV_RevisionCapaResult, TRV_Result, 1)

void TRV_RevisionCapaResult::Serialize(CArchive& ar) {
  TRV_Result::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_capacity << static_cast<LONG>(m_nAmount);
  } else {
    // Read as the LONG that was stored, then narrowed back to int.
    LONG amount = 0;
    ar >> m_capacity >> amount;
    m_nAmount = static_cast<int>(amount);
  }
}

int TRV_RevisionCapaResult::Apply(TRV_ResultSet*) {
  if (m_target == nullptr || !m_target->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) return 1;
  TRV_Capacity* capacity = static_cast<TRV_GenerateObject*>(m_target)->GetCapacity(m_capacity);
  // Null when the target has no such capacity.
  if (capacity != nullptr) capacity->AddBonus(m_nAmount, m_target, nullptr);
  return 1;
}
