// TRV_CapaRevisionStatus: a status that revises a capacity's bonus while it is attached and
// undoes the revision when it is detached.
#pragma once

#include "TRVLib/rules/TRV_ResistStatus.h"

class TRV_CapaRevisionStatus : public TRV_ResistPowerStatus {
  DECLARE_SERIAL(TRV_CapaRevisionStatus)

 public:
  TRV_CapaRevisionStatus() = default;
  ~TRV_CapaRevisionStatus() override = default;
  // The resist power status's form, then the capacity name and the applied revision.
  void Serialize(CArchive& ar) override;

  // With an owner: rolls the power once, keeps the roll as the applied revision and
  // appends a revision of the owner's capacity by it.  Without one: nothing.
  void OnAttach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults) override;
  // For any owner: appends a revision by the negated applied revision (which keeps its
  // value) to the set, when there is one.
  void OnDetach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults) override;

  CString m_capacityName;
  int m_nAppliedRevision = 0;  // archived, so a copy of an attached status carries it
};
