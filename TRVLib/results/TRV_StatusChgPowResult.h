// TRV_StatusChgPowResult: strengthens the power dice of a status of an object.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_StatusChgPowResult : public TRV_Result {
  DECLARE_SERIAL(TRV_StatusChgPowResult)

 public:
  TRV_StatusChgPowResult() = default;
  // With the object set: its status of that name, when it is a TRV_ResistPowerStatus,
  // gets the amount added to the bonus of its power dice.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_object = nullptr;  // a TRV_GenerateObject; not owned, not archived
  CString m_status;             // not archived
  int m_nAmount = 0;            // not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
