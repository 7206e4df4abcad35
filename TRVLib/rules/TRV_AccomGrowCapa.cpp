// TRV_AccomGrowCapa: registration, archive form, creation and the growth formula.
#include "TRVLib/rules/TRV_AccomGrowCapa.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_GrowthCapacity.h"

// Makes growth capacities bound to this declaration and works out the growth they need from a
// formula evaluated against their holder.
IMPLEMENT_SERIAL(TRV_AccomGrowCapa, TRV_AccomParam, 1)

void TRV_AccomGrowCapa::Serialize(CArchive& ar) {
  TRV_AccomParam::Serialize(ar);
  // Called for storing and loading alike; the order of the two formulas is part of the archive
  // form.
  m_firstGrowth.Serialize(ar);
  m_secondGrowth.Serialize(ar);
}

TRV_Capacity* TRV_AccomGrowCapa::CreateCapacity() {
  auto* pCapacity = new TRV_GrowthCapacity;
  pCapacity->m_pDeclaration = this;
  return pCapacity;
}

LONGLONG TRV_AccomGrowCapa::EvaluateGrowth(TRV_Capacity*, CObject* pObject) {
  // Must come before Calculate, which takes no object argument and sees the holder only through
  // this context.
  SetFormulaCurrentObject(pObject);
  return m_secondGrowth.Calculate(nullptr, nullptr);
}
