// TRV_ReductionBag: a reduction box that also sizes each content through a formula.
#pragma once

#include "TRVLib/rules/TRV_ReductionBox.h"

class TRV_ReductionBag : public TRV_ReductionBox {
  DECLARE_SERIAL(TRV_ReductionBag)

 public:
  // The size formula is "SIZE": the content's part of that name, else 0.
  TRV_ReductionBag();
  ~TRV_ReductionBag() override = default;
  // The reduction box's form, then the size formula's text.
  void Serialize(CArchive& ar) override;

  // The own size plus each content's size formula.
  int GetSize() override;

  TRV_StatusObForm m_sizeFormula;
};
