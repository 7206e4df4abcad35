// TRV_StatusDelResult: takes a status off an object.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_StatusDelResult : public TRV_Result {
  DECLARE_SERIAL(TRV_StatusDelResult)

 public:
  TRV_StatusDelResult() = default;
  // With the object set and the name not empty: its RemoveStatus (name, the set).  1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_object = nullptr;  // a TRV_GenerateObject; not owned, not archived
  CString m_status;             // not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
