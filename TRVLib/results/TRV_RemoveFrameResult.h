// TRV_RemoveFrameResult: closes the top frames of the frame stack.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_RemoveFrameResult : public TRV_Result {
  DECLARE_SERIAL(TRV_RemoveFrameResult)

 public:
  TRV_RemoveFrameResult() = default;
  // The frame work's RemoveFrames (count): nothing changes for a count of 0 or more than
  // the frames on the stack.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  int m_nCount = 0;  // not archived
};
