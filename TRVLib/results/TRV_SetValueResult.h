// TRV_SetValueResult: sets a world variable to a number.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_SetValueResult : public TRV_Result {
  DECLARE_SERIAL(TRV_SetValueResult)

 public:
  TRV_SetValueResult() = default;
  // With a non-empty name, the world variable of that name becomes the value in decimal; 1.
  int Apply(TRV_ResultSet* pResults) override;

  CString m_name;    // not archived
  int m_nValue = 0;  // not archived
};
