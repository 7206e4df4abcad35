// TRV_NameFormEvent: the base of the script commands that carry a name and a formula.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/script/TRV_Event.h"

// The formula is calculated with the run's locals as its name table and the run's
// generator; what the name means is up to each command.
class TRV_NameFormEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_NameFormEvent)

 public:
  TRV_NameFormEvent() = default;
  // The name, then the formula's own form (its text, translated again on loading).
  void Serialize(CArchive& ar) override;
  // The formula with the object the name denotes (TRV_Space::FindObject with the locals;
  // null when it denotes nothing) as current object: 1 when nonzero, else 0.
  int TestCondition(CMapStringToString& locals, TRV_Random* pRandom) override;

  TRV_StatusObForm m_formula;
  CString m_name;

 protected:
  // The formula's value with pCurrent (possibly null) as the current object.
  int Calculate(CObject* pCurrent, CMapStringToString& locals, TRV_Random* pRandom);
  // Appends a TRV_SetRefResult that stores pObject (possibly null) under the name.
  static void AppendSetRef(TRV_ResultSet& results, const CString& strName, CObject* pObject);
};
