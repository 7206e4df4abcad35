// TRV_ViewResult: registration and the view it shows.
#include "TRVLib/results/TRV_ViewResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/world/TRV_Space.h"

// Append queues a view with its parameter, and Apply later shows it through the frame work of
// theSpace.
IMPLEMENT_SERIAL(TRV_ViewResult, TRV_Result, 1)

int TRV_ViewResult::Apply(TRV_ResultSet*) {
  // ForgetObjects can null the parameter while the result waits; the view is then skipped and the
  // caller does not wait.
  if (m_view == nullptr || m_param == nullptr || theSpace.m_frameWork == nullptr) return 1;
  theSpace.m_frameWork->ShowView(m_view, m_param);
  return 0;
}

void TRV_ViewResult::Append(TRV_ResultSet& results, TRV_Interface* pView, CObject* pParam) {
  auto* show = new TRV_ViewResult;
  show->m_view = pView;
  show->m_param = pParam;
  // The set owns the new result from here on.
  results.Add(show);
}
