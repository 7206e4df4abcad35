// TRV_IfEvent: the script command that opens a block when its formula holds.
#pragma once

#include "TRVLib/script/TRV_NameFormEvent.h"

// Executing it does nothing: the interpreter asks TestCondition when it steps over it.
class TRV_IfEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_IfEvent)

 public:
  TRV_IfEvent() = default;
  int IsIf() const override;
  // "if( ", the formula's head (TRV_Event::HeadText), " )".
  void GetText(CString& strText) const override;
};
