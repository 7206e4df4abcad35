// TRV_ReductionBox: the weight through a formula per content, and the archive form.
#include "TRVLib/TRV_ReductionBox.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_ReductionBox, TRV_Container, 1)

void TRV_ReductionBox::Serialize(CArchive& ar) {
  TRV_Container::Serialize(ar);
  m_weightFormula.Serialize(ar);
}

int TRV_ReductionBox::SumOver(int nOwn, TRV_Formulate& formula) {
  int sum = nOwn;
  for (INT_PTR i = 0; i < m_contents.GetSize(); ++i)
    sum = TRV_WrapAdd(sum, formula.CalculateFor(ItemAt(i), nullptr, nullptr));
  return sum;
}

int TRV_ReductionBox::GetWeight() { return SumOver(m_nWeight, m_weightFormula); }
