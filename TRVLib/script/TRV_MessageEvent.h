// TRV_MessageEvent: the script command that shows a text in a message view.
#pragma once

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_Event.h"

class TRV_MessageView;

class TRV_MessageEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_MessageEvent)

 public:
  TRV_MessageEvent() = default;
  // Releases its share of the view.
  ~TRV_MessageEvent() override;
  // The view as an object reference (read as a TRV_MessageView), then the text.
  void Serialize(CArchive& ar) override;

  // With a view and a text: appends a TRV_MessageResult for them.  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "メッセージ表示( " + the text's first 50 CP932 bytes, cut between characters, + " )".
  void GetText(CString& strText) const override;

  // Not owned; a view that loading made belongs to the shared keeper, whose share the
  // command holds.
  TRV_SharedRef<TRV_MessageView> m_view;
  CString m_text;
};
