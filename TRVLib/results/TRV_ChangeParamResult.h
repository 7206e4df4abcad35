// TRV_ChangeParamResult: adds to the value of a capacity of an object.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_ChangeParamResult : public TRV_Result {
  DECLARE_SERIAL(TRV_ChangeParamResult)

 public:
  TRV_ChangeParamResult() = default;
  // With the object and the actor set and the name not empty: the object's capacity of
  // that name, when there is one, gets AddValue (amount, object, the set).  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_object = nullptr;  // a TRV_GenerateObject; not owned, not archived
  CString m_capacity;           // not archived
  int m_nAmount = 0;            // not archived

 protected:
  CObject** ObjectField() override { return &m_object; }
};
