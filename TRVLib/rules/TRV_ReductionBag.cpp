// TRV_ReductionBag: the size through a formula per content, and the archive form.
#include "TRVLib/rules/TRV_ReductionBag.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_ReductionBag, TRV_ReductionBox, 1)

TRV_ReductionBag::TRV_ReductionBag() { m_sizeFormula.SetFormula("SIZE"); }

void TRV_ReductionBag::Serialize(CArchive& ar) {
  TRV_ReductionBox::Serialize(ar);
  m_sizeFormula.Serialize(ar);
}

int TRV_ReductionBag::GetSize() { return SumOver(m_nSize, m_sizeFormula); }
