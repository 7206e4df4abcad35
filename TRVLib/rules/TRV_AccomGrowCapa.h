// TRV_AccomGrowCapa: the declaration of growth capacities, whose needed growth is a formula.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/rules/TRV_AccomParam.h"

class TRV_AccomGrowCapa : public TRV_AccomParam {
  DECLARE_SERIAL(TRV_AccomGrowCapa)

 public:
  TRV_AccomGrowCapa() = default;
  ~TRV_AccomGrowCapa() override = default;
  // The declaration's form, then the first and the second growth formula (their texts).
  void Serialize(CArchive& ar) override;

  // A TRV_GrowthCapacity bound to this declaration.
  TRV_Capacity* CreateCapacity() override;
  // The second growth formula, calculated with pObject as FormulaCurrentObject (left set
  // afterwards, as every calculation leaves its context), no locals and no generator.
  LONGLONG EvaluateGrowth(TRV_Capacity* pCapacity, CObject* pObject) override;

  TRV_StatusObForm m_firstGrowth;  // archived; nothing calculates it
  TRV_StatusObForm m_secondGrowth;
};
