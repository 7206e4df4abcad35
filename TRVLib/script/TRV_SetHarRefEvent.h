// TRV_SetHarRefEvent: the script command for an equipped item's reference, which finds none.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

// Its name and formula are archived and not used.
class TRV_SetHarRefEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_SetHarRefEvent)

 public:
  TRV_SetHarRefEvent() = default;
  // When theSpace's party has a first member whose creature is no battle creature: a
  // TRV_SetRefResult clearing the second name.  Otherwise nothing.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
