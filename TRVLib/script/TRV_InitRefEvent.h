// TRV_InitRefEvent: the script command that clears a named reference or a local one.
#pragma once

#include "TRVLib/script/TRV_NameFormEvent.h"

// The formula is archived and never calculated.
class TRV_InitRefEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_InitRefEvent)

 public:
  TRV_InitRefEvent() = default;
  // A name that the world lookup resolves: a TRV_SetRefResult clearing it.  Any other
  // name (empty included): at once the local variable of that name becomes "#0".  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
