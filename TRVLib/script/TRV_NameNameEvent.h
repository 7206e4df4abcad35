// TRV_NameNameEvent: the base of the name commands that carry a second name.
#pragma once

#include "TRVLib/script/TRV_NameEvent.h"

class TRV_NameNameEvent : public TRV_NameEvent {
  DECLARE_SERIAL(TRV_NameNameEvent)

 public:
  TRV_NameNameEvent() = default;
  // The name, then the second name.
  void Serialize(CArchive& ar) override;

  CString m_secondName;
};
