// TRV_ReductionBox: a container that weighs each content through a formula.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/rules/TRV_Container.h"

// Each content's figure is its formula's result with FormulaCurrentObject set to the
// content, no names and the default random source; sums are 32-bit, wrapping.  A formula
// may reach the sum it belongs to again (THIS.PARENT.WEIGHT as the weight formula): the
// sum met again while it is under way answers 0, so every sum ends.  One sum's formulas
// share one TRV_FormulaWork budget; a sum that spends it answers 0.
class TRV_ReductionBox : public TRV_Container {
  DECLARE_SERIAL(TRV_ReductionBox)

 public:
  // The weight formula is empty: contents weigh nothing until one is set.
  TRV_ReductionBox() = default;
  ~TRV_ReductionBox() override = default;
  // The container's form, then the weight formula's text.
  void Serialize(CArchive& ar) override;

  // The own weight plus each content's weight formula.
  int GetWeight() override;

  TRV_StatusObForm m_weightFormula;

 protected:
  // The own figure plus the formula's result for each content.
  int SumOver(int nOwn, TRV_Formulate& formula);
};
