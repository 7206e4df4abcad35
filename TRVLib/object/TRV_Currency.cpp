// TRV_Currency: registration and archive form.
#include "TRVLib/object/TRV_Currency.h"

#include "platform/afx/CArchive.h"

// Archives a currency as the base object's part followed by four integers, which loading must read
// in the same order.
IMPLEMENT_SERIAL(TRV_Currency, TRV_Object, 1)

void TRV_Currency::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nUnitValue << m_nWeight << m_nSize << m_bSkip;
  else
    ar >> m_nUnitValue >> m_nWeight >> m_nSize >> m_bSkip;
}
