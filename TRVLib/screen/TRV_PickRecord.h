// TRV_PickRecord: what the first pickable screen element under a point hands out.
#pragma once

#include "platform/afx/AfxTypes.h"

class TRV_EventPoint;

struct TRV_PickRecord {
  int m_pickCode = 0;  // nonzero once an element has filled the record
  int m_pickValue = 0;
  int m_hasValue = 0;  // 1 when m_pickValue is nonzero
  INT_PTR m_param = 0;  // the picking caller's parameter; may carry a pointer
  TRV_EventPoint* m_eventPoint = nullptr;  // the element's event point; not owned

  bool IsFilled() const { return m_pickCode != 0; }
};
