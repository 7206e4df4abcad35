// TRV_RemoveFrameEvent: the script command that closes the top screens of the frame stack.
#pragma once

#include "TRVLib/script/TRV_Event.h"

class TRV_RemoveFrameEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_RemoveFrameEvent)

 public:
  TRV_RemoveFrameEvent() = default;
  ~TRV_RemoveFrameEvent() override = default;
  // The count as a 32-bit value.
  void Serialize(CArchive& ar) override;

  // A positive count appends a TRV_RemoveFrameResult of that count.  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "画面削除( " + the count in decimal + "枚 )".
  void GetText(CString& strText) const override;

  int m_nCount = 1;
};
