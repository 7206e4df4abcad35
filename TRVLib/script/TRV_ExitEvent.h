// TRV_ExitEvent: the script command that ends the run where it stands.
#pragma once

#include "TRVLib/script/TRV_Event.h"

// Executing it does nothing; the interpreter acts on IsExit.
class TRV_ExitEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_ExitEvent)

 public:
  TRV_ExitEvent() = default;
  int IsExit() const override;
  void GetText(CString& strText) const override;
};
