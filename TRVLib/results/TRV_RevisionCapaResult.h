// TRV_RevisionCapaResult: adds a bonus to a capacity of its target.
#pragma once

#include "TRVLib/results/TRV_SubstResult.h"

class TRV_RevisionCapaResult : public TRV_SubstResult {
  DECLARE_SERIAL(TRV_RevisionCapaResult)

 public:
  TRV_RevisionCapaResult() = default;
  // When the target is a TRV_GenerateObject with a capacity of that name: its AddBonus
  // (amount, target, no result set).  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;
  // The root's form, then the capacity name and the amount.
  void Serialize(CArchive& ar) override;

  CString m_capacity;
  int m_nAmount = 0;
};
