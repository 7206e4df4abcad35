// TRV_ChangeConEvent: the script command that changes the current value of an object's condition by formula.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

// The name is the condition's, the second name the target's (locals first).
class TRV_ChangeConEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_ChangeConEvent)

 public:
  TRV_ChangeConEvent() = default;
  // With the second name and the target found: a TRV_ChangeConResult whose amount is the
  // formula with the target current.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
