// TRV_MessageResult: shows a message in a message view and makes the caller wait.
#pragma once

#include "platform/afx/CStringArray.h"
#include "TRVLib/results/TRV_Result.h"

class TRV_MessageView;

class TRV_MessageResult : public TRV_Result {
  DECLARE_SERIAL(TRV_MessageResult)

 public:
  TRV_MessageResult() = default;
  // With a view and a message: the view's text becomes the message; a view without lines
  // gets the message as lines (cut at line feeds in line mode 1, else one line); the
  // first line is shown, the view is put on the frame stack and the answer is 0.
  // Otherwise nothing happens and the answer is 1.
  int Apply(TRV_ResultSet* pResults) override;

  // The pieces between runs of "\n", each without one trailing "\r", empty ones dropped.
  static void SplitLines(const CString& strMessage, CStringArray& lines);

  TRV_MessageView* m_view = nullptr;  // not owned, not archived
  CString m_message;                  // not archived
};
