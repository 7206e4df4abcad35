// TRV_ConTransStatus: a status that changes a condition's current value each time it is applied.
#pragma once

#include "TRVLib/rules/TRV_ResistStatus.h"

class TRV_ConTransStatus : public TRV_ResistPowerStatus {
  DECLARE_SERIAL(TRV_ConTransStatus)

 public:
  TRV_ConTransStatus() = default;
  ~TRV_ConTransStatus() override = default;
  // The resist power status's form, then the condition name.
  void Serialize(CArchive& ar) override;

  // For a battle creature holding a condition of that name, appends a change of its current
  // value by a fresh RollPower; any other target is left alone.  Always 1.
  int Apply(CObject* pIgnored, CObject* pTarget, TRV_ResultSet* pResults) override;

  CString m_conditionName;
};
