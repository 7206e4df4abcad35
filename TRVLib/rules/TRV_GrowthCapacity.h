// TRV_GrowthCapacity: a capacity with a growth counter, compared with what its declaration needs.
#pragma once

#include "TRVLib/rules/TRV_Capacity.h"

class TRV_GrowthCapacity : public TRV_Capacity {
  DECLARE_SERIAL(TRV_GrowthCapacity)

 public:
  TRV_GrowthCapacity() = default;
  ~TRV_GrowthCapacity() override = default;
  // The capacity's form, then the growth counter (32-bit).
  void Serialize(CArchive& ar) override;

  int GetGrowth() const override;
  // Counter += amount (wrapping); answers the amount.
  int AddGrowth(int nAmount) override;

  int m_nGrowth = 0;
};
