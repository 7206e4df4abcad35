// TRV_CapaRevisionStatus: registration, archive form and the revision made on attach and undone on detach.
#include "TRVLib/rules/TRV_CapaRevisionStatus.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/results/TRV_RevisionCapaResult.h"

IMPLEMENT_SERIAL(TRV_CapaRevisionStatus, TRV_ResistPowerStatus, 1)

void TRV_CapaRevisionStatus::Serialize(CArchive& ar) {
  TRV_ResistPowerStatus::Serialize(ar);
  if (ar.IsStoring())
    ar << m_capacityName << m_nAppliedRevision;
  else
    ar >> m_capacityName >> m_nAppliedRevision;
}

namespace {

// Appends a revision of the owner's capacity by the amount, when there is a set to hold it.
void AppendRevision(TRV_ResultSet* pResults, TRV_GenerateObject* pOwner, const CString& strCapacity, int nAmount) {
  if (pResults == nullptr) return;
  auto* revision = new TRV_RevisionCapaResult;
  revision->m_target = pOwner;
  revision->m_capacity = strCapacity;
  revision->m_nAmount = nAmount;
  pResults->Add(revision);
}

}  // namespace

void TRV_CapaRevisionStatus::OnAttach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults) {
  if (pOwner == nullptr) return;
  m_nAppliedRevision = RollPower();
  AppendRevision(pResults, pOwner, m_capacityName, m_nAppliedRevision);
}

// Undone for every owner it was applied to, not only battle creatures.
void TRV_CapaRevisionStatus::OnDetach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults) {
  if (pOwner == nullptr) return;
  const int undo = static_cast<int>(0u - static_cast<unsigned>(m_nAppliedRevision));  // negated with wrap-around
  AppendRevision(pResults, pOwner, m_capacityName, undo);
}
