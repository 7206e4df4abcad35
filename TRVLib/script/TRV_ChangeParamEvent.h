// TRV_ChangeParamEvent: the script command that changes a capacity of an object by formula.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

// The name is the capacity's, the second name the target's (locals first).
class TRV_ChangeParamEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_ChangeParamEvent)

 public:
  TRV_ChangeParamEvent() = default;
  // With the second name and the target found: a TRV_ChangeParamResult whose amount is the
  // formula with the target current.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
