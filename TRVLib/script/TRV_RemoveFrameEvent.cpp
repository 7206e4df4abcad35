// TRV_RemoveFrameEvent: registration, archive form and the frames it asks to close.
#include "TRVLib/script/TRV_RemoveFrameEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/results/TRV_RemoveFrameResult.h"
#include "TRVLib/results/TRV_ResultSet.h"

// Archives one count and turns it into a single deferred request to close that many screens. The
// script is not paused, so following commands run before the screens close.
IMPLEMENT_SERIAL(TRV_RemoveFrameEvent, TRV_Event, 1)

void TRV_RemoveFrameEvent::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nCount;
  } else {
    ar >> m_nCount;
  }
}

int TRV_RemoveFrameEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  // Zero or a negative count, which an archive can deliver since loading does not check it,
  // becomes a command without effect.
  if (m_nCount <= 0) return 1;
  auto* remove = new TRV_RemoveFrameResult;
  remove->m_nCount = m_nCount;
  results.Add(remove);
  return 1;
}

void TRV_RemoveFrameEvent::GetText(CString& strText) const {
  strText = "画面削除( " + FormatInt(m_nCount) + "枚 )";
}
