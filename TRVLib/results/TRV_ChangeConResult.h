// TRV_ChangeConResult: changes the current value of a condition of an object.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_ChangeConResult : public TRV_Result {
  DECLARE_SERIAL(TRV_ChangeConResult)

 public:
  TRV_ChangeConResult() = default;
  // When the object has a TRV_Condition of that name: its AddCurrent (amount).  1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_object = nullptr;  // a TRV_GenerateObject; not owned, not archived
  CString m_condition;          // not archived
  int m_nAmount = 0;            // not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
