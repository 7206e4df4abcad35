// TRV_Time: registration, archive form and KeepLater.
#include "TRVLib/object/TRV_Time.h"

#include "platform/afx/CArchive.h"

// Archives the clock as one bare 64-bit number; KeepLater merges two times by maximum, so it can
// only raise the value.
IMPLEMENT_SERIAL(TRV_Time, TRV_SmallObject, 1)

void TRV_Time::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nValue;
  else
    ar >> m_nValue;
}

int TRV_Time::KeepLater(const TRV_Time& other) {
  if (other.m_nValue >= m_nValue) m_nValue = other.m_nValue;
  return 0;
}
