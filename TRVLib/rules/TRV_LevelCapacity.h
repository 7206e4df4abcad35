// TRV_LevelCapacity: a capacity whose base value is a level, with two 64-bit level records.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "TRVLib/rules/TRV_Capacity.h"

// Its growth counter is always 0, so it has reached its growth only when its declaration
// needs 0 or less (TRV_AccomLevelCapa::EvaluateGrowth).
class TRV_LevelCapacity : public TRV_Capacity {
  DECLARE_SERIAL(TRV_LevelCapacity)

 public:
  TRV_LevelCapacity() = default;
  ~TRV_LevelCapacity() override = default;
  // The capacity's form, then the two records (8 bytes each, low half first).
  void Serialize(CArchive& ar) override;

  LONGLONG m_nFirstRecord = 0;   // archived; nothing reads it
  LONGLONG m_nSecondRecord = 0;  // what the next level's step is added to
};
