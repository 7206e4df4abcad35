// TRV_CapaRevisionStatus: registration, archive form and the revision made on attach and undone on detach.
#include "TRVLib/TRV_CapaRevisionStatus.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_CapaRevisionStatus, TRV_ResistPowerStatus, 1)

void TRV_CapaRevisionStatus::Serialize(CArchive& ar) {
  TRV_ResistPowerStatus::Serialize(ar);
  if (ar.IsStoring())
    ar << m_capacityName << m_nAppliedRevision;
  else
    ar >> m_capacityName >> m_nAppliedRevision;
}

void TRV_CapaRevisionStatus::OnAttach(TRV_GenerateObject* pOwner, TRV_ResultSet*) {
  if (pOwner == nullptr) return;
  m_nAppliedRevision = RollPower();
  // TODO: append a TRV_RevisionCapaResult (pOwner, m_capacityName, m_nAppliedRevision) to
  // the set when the result class lands.
}

void TRV_CapaRevisionStatus::OnDetach(TRV_GenerateObject*, TRV_ResultSet*) {
  // TODO: when TRV_BattleCreature and TRV_RevisionCapaResult land: a battle-creature owner
  // gets a TRV_RevisionCapaResult (the owner, m_capacityName, -m_nAppliedRevision, negated
  // with wrap-around) appended to the set.  Until then no owner is a battle creature.
}
