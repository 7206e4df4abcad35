// TRV_ElseEvent: the script command that opens the last branch of a block.
#pragma once

#include "TRVLib/script/TRV_Event.h"

// Executing it does nothing; the interpreter acts on IsElse.
class TRV_ElseEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_ElseEvent)

 public:
  TRV_ElseEvent() = default;
  int IsElse() const override;
  void GetText(CString& strText) const override;
};
