// TRV_Currency: a coin kind, kept in theSpace's currency list and found by name.
#pragma once

#include "TRVLib/object/TRV_Object.h"

class TRV_Currency : public TRV_Object {
  DECLARE_SERIAL(TRV_Currency)

 public:
  TRV_Currency() = default;
  ~TRV_Currency() override = default;
  // Name, unit value, weight, size, skip flag (32-bit each after the name).
  void Serialize(CArchive& ar) override;

  int m_nUnitValue = 1;
  int m_nWeight = 0;      // per coin
  int m_nSize = 0;        // per coin
  int m_bSkip = 0;        // nonzero: never used to make change
};
