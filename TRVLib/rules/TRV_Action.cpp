// TRV_Action: construction and the archive form.
#include "TRVLib/rules/TRV_Action.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_EventPoint.h"

// Saves an action in a fixed order: base form, numbers, event point, formulas.
IMPLEMENT_SERIAL(TRV_Action, TRV_Object, 1)

TRV_Action::TRV_Action() {
  // Only the first four formulas get a text here; the others stay as constructed.
  for (int i = 0; i < 4; ++i) m_formulas[i].SetFormula("1");
}

TRV_Action::~TRV_Action() = default;

void TRV_Action::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring()) {
    for (int value : m_nValues) ar << value;
    ar.WriteObject(m_pEventPoint);
  } else {
    for (int& value : m_nValues) ar >> value;
    // Loaded through the shared reference, which takes a share in an event point the archive made.
    m_pEventPoint.Load(ar);
  }
  // Outside the branches because each formula handles both directions itself.
  for (TRV_StatusObForm& formula : m_formulas) formula.Serialize(ar);
}
