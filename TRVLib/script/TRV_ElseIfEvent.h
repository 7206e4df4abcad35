// TRV_ElseIfEvent: the script command that opens a further branch of a block when its formula holds.
#pragma once

#include "TRVLib/script/TRV_NameFormEvent.h"

// Executing it does nothing: the interpreter asks TestCondition when it steps over it.
class TRV_ElseIfEvent : public TRV_NameFormEvent {
  DECLARE_SERIAL(TRV_ElseIfEvent)

 public:
  TRV_ElseIfEvent() = default;
  int IsIf() const override;
  int IsElse() const override;
  // "else if( ", the formula's head (TRV_Event::HeadText), " )".
  void GetText(CString& strText) const override;
};
