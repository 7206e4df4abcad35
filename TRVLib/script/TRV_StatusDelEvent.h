// TRV_StatusDelEvent: the script command that takes a status off an object.
#pragma once

#include "TRVLib/script/TRV_NameNameEvent.h"

// The name is the status's, the second name the target's (world lookup).
class TRV_StatusDelEvent : public TRV_NameNameEvent {
  DECLARE_SERIAL(TRV_StatusDelEvent)

 public:
  TRV_StatusDelEvent() = default;
  // With both names and the target found: a TRV_StatusDelResult.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
