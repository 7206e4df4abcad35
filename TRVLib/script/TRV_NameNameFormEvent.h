// TRV_NameNameFormEvent: the base of the formula commands that carry a second name.
#pragma once

#include "TRVLib/script/TRV_NameFormEvent.h"

class TRV_NameNameFormEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_NameNameFormEvent)

 public:
  TRV_NameNameFormEvent() = default;
  // The name, the formula, then the second name.
  void Serialize(CArchive& ar) override;

  CString m_secondName;
};
