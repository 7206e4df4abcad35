// TRV_Status: registration and archive form.
#include "TRVLib/TRV_Status.h"

#include "platform/afx/CArchive.h"

// Archives a status as its base part, second name and value, in the same order both ways.
IMPLEMENT_SERIAL(TRV_Status, TRV_Object, 1)

void TRV_Status::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring())
    ar << m_secondName << m_nValue;
  else
    ar >> m_secondName >> m_nValue;
}
