// TRV_ConTransStatus: registration, archive form and acting on a target.
#include "TRVLib/rules/TRV_ConTransStatus.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_ChangeConResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Condition.h"

// Turns each application into a result in the caller's set; Apply itself leaves the condition
// unchanged.
IMPLEMENT_SERIAL(TRV_ConTransStatus, TRV_ResistPowerStatus, 1)

void TRV_ConTransStatus::Serialize(CArchive& ar) {
  TRV_ResistPowerStatus::Serialize(ar);
  if (ar.IsStoring())
    ar << m_conditionName;
  else
    ar >> m_conditionName;
}

int TRV_ConTransStatus::Apply(CObject*, CObject* pTarget, TRV_ResultSet* pResults) {
  if (pTarget == nullptr || pResults == nullptr || !pTarget->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature))) return 1;
  auto* target = static_cast<TRV_BattleCreature*>(pTarget);
  TRV_Capacity* capacity = target->GetCapacity(m_conditionName);
  // The name may belong to a plain capacity, which has no current value of its own to change.
  if (capacity == nullptr || !capacity->IsKindOf(RUNTIME_CLASS(TRV_Condition))) return 1;
  auto* change = new TRV_ChangeConResult;
  change->m_object = target;
  change->m_condition = m_conditionName;
  // Rolled only after the checks, so a target that is left alone costs no roll, and each
  // application gets its own amount.
  change->m_nAmount = RollPower();
  pResults->Add(change);
  return 1;
}
