// TRV_MessageView: a window view that pages a message line by line through its message elements.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"
#include "TRVLib/frame/TRV_WindowView.h"

// The message result fills the text and the lines, sets the current line and shows the
// view; each pick then pages on.  GUI thread only.
class TRV_MessageView : public TRV_WindowView {
  DECLARE_SERIAL(TRV_MessageView)

 public:
  TRV_MessageView() = default;
  ~TRV_MessageView() override = default;
  // The window view's form, then the line mode.  Text, lines and current line are not archived.
  void Serialize(CArchive& ar) override;

  // The user goes on (the arguments are not used): while lines are left, the line at the
  // current index is shown and the index moves on, answering 0; after the last line the
  // top frame of theSpace's frame work is removed and the lines emptied, answering 1.
  int Pick(int x, int y, TRV_PickRecord* pRecord, INT_PTR param) override;

  // Every message element gets the line at the current index (an empty line when the index
  // lies outside the lines).
  void UpdateLines();

  CString m_text;
  int m_nLineMode = 0;  // 1: the message result cuts the text into lines at line feeds
  CStringArray m_lines;
  int m_nCurrentLine = 0;  // index into m_lines of the next line to show
};
