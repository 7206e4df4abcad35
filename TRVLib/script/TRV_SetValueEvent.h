// TRV_SetValueEvent: the script command that sets a world or a local variable by formula.
#pragma once

#include "TRVLib/script/TRV_NameNameFormEvent.h"

// The name is the variable's, exactly as written; the second name, when given, the
// formula's current object (locals first).
class TRV_SetValueEvent : public TRV_NameNameFormEvent {
  DECLARE_SERIAL(TRV_SetValueEvent)

 public:
  TRV_SetValueEvent() = default;
  // With a name: the formula's value goes to the world variable of that name through a
  // TRV_SetValueResult when theSpace.m_variables holds it, else at once into the local
  // variable of that name, in decimal.  1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  void GetText(CString& strText) const override;
};
