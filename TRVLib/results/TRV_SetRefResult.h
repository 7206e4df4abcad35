// TRV_SetRefResult: stores an object under a name in the world reference map.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_SetRefResult : public TRV_Result {
  DECLARE_SERIAL(TRV_SetRefResult)

 public:
  TRV_SetRefResult() = default;
  // Stores the object (possibly null) under the upper-cased name in theSpace.m_references,
  // replacing the old entry, whenever the name is not empty.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  CString m_name;               // not archived
  CObject* m_object = nullptr;  // not owned, not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
