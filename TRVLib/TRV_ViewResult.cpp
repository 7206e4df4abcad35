// TRV_ViewResult: registration and the view it shows.
#include "TRVLib/TRV_ViewResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_FrameWork.h"
#include "TRVLib/TRV_Space.h"

// Shows a view through the frame work and answers 0, which makes the caller wait; if the view,
// parameter or frame work is missing it answers 1.
IMPLEMENT_SERIAL(TRV_ViewResult, TRV_Result, 1)

int TRV_ViewResult::Apply(TRV_ResultSet*) {
  if (m_view == nullptr || m_param == nullptr || theSpace.m_frameWork == nullptr) return 1;
  theSpace.m_frameWork->ShowView(m_view, m_param);
  return 0;
}
