// TRV_StatusChgPowEvent: the script command that changes the power of an object's status.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

// The name is the status's, the second name the target's (locals first).
class TRV_StatusChgPowEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_StatusChgPowEvent)

 public:
  TRV_StatusChgPowEvent() = default;
  // With both names and the target found: a TRV_StatusChgPowResult whose amount is the
  // formula with the target current.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
