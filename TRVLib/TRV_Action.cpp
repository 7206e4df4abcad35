// TRV_Action: construction and the archive form.
#include "TRVLib/TRV_Action.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_EventPointClass.h"
#include "TRVLib/TRV_SharedObjects.h"

// Sets up an action's default formulas and moves its numbers, event point and formulas through an
// archive in one fixed order.
IMPLEMENT_SERIAL(TRV_Action, TRV_Object, 1)

TRV_Action::TRV_Action() {
  for (int i = 0; i < 4; ++i) m_formulas[i].SetFormula("1");
}

TRV_Action::~TRV_Action() { TRV_ReleaseShared(m_pEventPoint); }

void TRV_Action::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring()) {
    for (int value : m_nValues) ar << value;
    ar.WriteObject(m_pEventPoint);
  } else {
    for (int& value : m_nValues) ar >> value;
    TRV_ReleaseShared(m_pEventPoint);
    // Cleared before the read: if TRV_ReadShared throws, the destructor must not release the old
    // event point a second time.
    m_pEventPoint = nullptr;
    m_pEventPoint = TRV_ReadShared(ar, EventPointClass());
  }
  for (TRV_StatusObForm& formula : m_formulas) formula.Serialize(ar);
}
