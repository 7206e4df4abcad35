// TRV_StatusAddResult: gives an object a copy of a status.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_Status;

class TRV_StatusAddResult : public TRV_Result {
  DECLARE_SERIAL(TRV_StatusAddResult)

 public:
  TRV_StatusAddResult() = default;
  // Deletes a status copy that was never given away.
  ~TRV_StatusAddResult() override;
  TRV_StatusAddResult(const TRV_StatusAddResult&) = delete;
  TRV_StatusAddResult& operator=(const TRV_StatusAddResult&) = delete;
  // With both set: the object's AddStatus (copy, the set).  A refused copy is deleted; an
  // accepted one belongs to the object.  Either way the result holds no copy afterwards.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_object = nullptr;      // a TRV_GenerateObject; not owned, not archived
  TRV_Status* m_pStatus = nullptr;  // owned until applied; not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
