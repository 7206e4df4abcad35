// TRV_SetCharRefEvent: the script command that names the party members a formula accepts.
#pragma once

#include "TRVLib/script/TRV_NameFormEvent.h"

class TRV_SetCharRefEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_SetCharRefEvent)

 public:
  TRV_SetCharRefEvent() = default;
  // With a name: for each member of theSpace's party in order, the formula with its
  // creature current; each nonzero value appends a TRV_SetRefResult of the name to that
  // creature, so the last such member is what the name holds once applied.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
