// TRV_MessageView: archive form, paging and the message elements' line.
#include "TRVLib/frame/TRV_MessageView.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/screen/TRV_TextAppear.h"
#include "TRVLib/world/TRV_Space.h"

// Pages through lines prepared elsewhere, one for each Pick, by copying the current line into the
// message elements and asking the frame work to redraw. The Pick after the last line closes the
// view.
IMPLEMENT_SERIAL(TRV_MessageView, TRV_WindowView, 1)

void TRV_MessageView::Serialize(CArchive& ar) {
  TRV_WindowView::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nLineMode;
  else
    ar >> m_nLineMode;
}

void TRV_MessageView::UpdateLines() {
  const bool bInRange = m_nCurrentLine >= 0 && m_nCurrentLine < m_lines.GetSize();
  const CString strLine = bInRange ? m_lines[m_nCurrentLine] : CString();
  for (int i = 0; i < GetElementCount(); ++i) {
    TRV_AppearObject* pElement = GetElement(i);
    if (pElement->IsKindOf(RUNTIME_CLASS(TRV_MessageAppear)))
      static_cast<TRV_MessageAppear*>(pElement)->m_text = strLine;
  }
}

int TRV_MessageView::Pick(int, int, TRV_PickRecord*, INT_PTR) {
  TRV_FrameWork* pFrameWork = theSpace.m_frameWork;
  if (m_nCurrentLine < m_lines.GetSize()) {
    UpdateLines();
    ++m_nCurrentLine;
    if (pFrameWork) pFrameWork->m_bRedraw = 1;
    return 0;
  }
  if (pFrameWork) pFrameWork->RemoveFrames(1);
  m_lines.RemoveAll();
  return 1;
}
