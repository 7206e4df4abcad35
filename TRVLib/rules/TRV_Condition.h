// TRV_Condition: a capacity with a current value kept at or below its value (hit points and the like).
#pragma once

#include "TRVLib/rules/TRV_Capacity.h"

// The current value has no lower bound: it may go below 0.
class TRV_Condition : public TRV_Capacity {
  DECLARE_SERIAL(TRV_Condition)

 public:
  TRV_Condition() = default;
  ~TRV_Condition() override = default;
  // The capacity's form, then the current value (32-bit).
  void Serialize(CArchive& ar) override;

  // The current value; the generator is not used.
  int GetCurrent(TRV_Random* pRandom) const override;
  // Unchecked.
  void SetCurrent(int nValue) override;
  // Lowers the current value to GetValue when above it; answers 0.
  virtual int ClampCurrent();
  // Current += amount, then lowered to GetValue when above it; answers the change actually
  // made (new current minus old).
  virtual int AddCurrent(int nAmount);

  int m_nCurrent = 0;
};
