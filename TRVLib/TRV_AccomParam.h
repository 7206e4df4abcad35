// TRV_AccomParam: a parameter declaration, the shared limits of the capacities made from it.
#pragma once

#include "TRVLib/TRV_Object.h"

// Declarations live in theSpace's declaration map under their upper-cased names and are
// owned by it.  Capacity creation and growth come with the capacity classes.
class TRV_AccomParam : public TRV_Object {
  DECLARE_SERIAL(TRV_AccomParam)

 public:
  TRV_AccomParam() = default;
  ~TRV_AccomParam() override = default;
  // Name, label, then the five integers (32-bit each) in field order.
  void Serialize(CArchive& ar) override;

  CString m_label;  // archived; nothing reads it
  int m_nMaxBase = 0;
  int m_nMinBase = 0;
  int m_nMaxValue = 0;
  int m_nMinValue = 0;
  int m_nFifth = 1;  // archived; nothing reads it
};
