// TRV_RemoveFrameResult: registration and the frames it closes.
#include "TRVLib/results/TRV_RemoveFrameResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/world/TRV_Space.h"

// Passes the count on to the frame work of theSpace; without a frame work nothing closes and the
// caller still goes on.
IMPLEMENT_SERIAL(TRV_RemoveFrameResult, TRV_Result, 1)

int TRV_RemoveFrameResult::Apply(TRV_ResultSet*) {
  if (theSpace.m_frameWork != nullptr) theSpace.m_frameWork->RemoveFrames(m_nCount);
  return 1;
}
