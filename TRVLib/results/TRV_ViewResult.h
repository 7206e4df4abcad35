// TRV_ViewResult: shows a view on the frame stack and makes the caller wait.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_Interface;

class TRV_ViewResult : public TRV_Result {
  DECLARE_SERIAL(TRV_ViewResult)

 public:
  TRV_ViewResult() = default;
  // With the view and the parameter set: the frame work shows the view for the
  // parameter and the answer is 0; otherwise nothing happens and the answer is 1.
  int Apply(TRV_ResultSet* pResults) override;

  // Appends a new result for the view and the parameter to the set.
  static void Append(TRV_ResultSet& results, TRV_Interface* pView, CObject* pParam);

  TRV_Interface* m_view = nullptr;  // not owned, not archived
  CObject* m_param = nullptr;       // not owned, not archived

 protected:
  CObject** ObjectField() override { return &m_param; }
};
