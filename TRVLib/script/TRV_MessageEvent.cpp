// TRV_MessageEvent: registration, archive form and the message it appends.
#include "TRVLib/script/TRV_MessageEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_MessageResult.h"
#include "TRVLib/results/TRV_ResultSet.h"

// Holds a shared message view and a text, and turns them into one deferred message result. Unlike
// the list commands it answers 1, so the run goes on at once and several messages can gather in
// one result set.
IMPLEMENT_SERIAL(TRV_MessageEvent, TRV_Event, 1)

TRV_MessageEvent::~TRV_MessageEvent() = default;

void TRV_MessageEvent::Serialize(CArchive& ar) {
  TRV_SerializeShared(ar, m_view);
  if (ar.IsStoring()) {
    ar << m_text;
  } else {
    ar >> m_text;
  }
}

int TRV_MessageEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  // A missing view or an empty text skips the message without pausing the script.
  if (m_view == nullptr || m_text.IsEmpty()) return 1;
  auto* message = new TRV_MessageResult;
  message->m_view = m_view;
  message->m_message = m_text;
  results.Add(message);
  return 1;
}

void TRV_MessageEvent::GetText(CString& strText) const {
  strText = "メッセージ表示( " + HeadText(m_text) + " )";
}
