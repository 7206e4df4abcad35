// TRV_NameEvent: the base of the script commands that carry a name and no formula.
#pragma once

#include "TRVLib/script/TRV_Event.h"

class TRV_NameEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_NameEvent)

 public:
  TRV_NameEvent() = default;
  // The name, so that a command keeps it through a save.
  void Serialize(CArchive& ar) override;

  CString m_name;
};
