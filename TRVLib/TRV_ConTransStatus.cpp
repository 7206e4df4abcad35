// TRV_ConTransStatus: registration, archive form and acting on a target.
#include "TRVLib/TRV_ConTransStatus.h"

#include "platform/afx/CArchive.h"

// Turns a status into a queued change of a named condition. The target itself is not touched here:
// the rolled amount travels in a result that is appended to the set.
IMPLEMENT_SERIAL(TRV_ConTransStatus, TRV_ResistPowerStatus, 1)

void TRV_ConTransStatus::Serialize(CArchive& ar) {
  TRV_ResistPowerStatus::Serialize(ar);
  if (ar.IsStoring())
    ar << m_conditionName;
  else
    ar >> m_conditionName;
}

int TRV_ConTransStatus::Apply(CObject*, CObject*, TRV_ResultSet*) {
  // TODO: when TRV_BattleCreature and TRV_ChangeConResult land: a battle-creature target
  // whose GetCapacity(m_conditionName) is a TRV_Condition gets a TRV_ChangeConResult
  // (the target, m_conditionName, RollPower()) appended to the set.  Until then no target
  // is a battle creature, so nothing is appended.
  return 1;
}
