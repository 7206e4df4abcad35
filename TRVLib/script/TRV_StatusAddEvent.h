// TRV_StatusAddEvent: the script command that gives an object a copy of a status definition.
#pragma once

#include "TRVLib/script/TRV_NameNameEvent.h"

// The name is the status definition's (theSpace.m_statusDefinitions), the second name the
// target's (world lookup).
class TRV_StatusAddEvent : public TRV_NameNameEvent {
  DECLARE_SERIAL(TRV_StatusAddEvent)

 public:
  TRV_StatusAddEvent() = default;
  // With both names found: a TRV_StatusAddResult holding a new copy of the definition (made
  // through an archive, so it has every archived field and shares nothing with it).  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
