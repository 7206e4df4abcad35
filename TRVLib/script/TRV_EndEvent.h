// TRV_EndEvent: the script command that closes a block.
#pragma once

#include "TRVLib/script/TRV_Event.h"

// Executing it does nothing; the interpreter acts on IsEnd.
class TRV_EndEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_EndEvent)

 public:
  TRV_EndEvent() = default;
  int IsEnd() const override;
  void GetText(CString& strText) const override;
};
