// TRV_AccomParam: registration and archive form.
#include "TRVLib/TRV_AccomParam.h"

#include "platform/afx/CArchive.h"

// Saves and loads a parameter declaration: the base part, then the label and five integers, in one
// order that both directions must keep.
IMPLEMENT_SERIAL(TRV_AccomParam, TRV_Object, 1)

void TRV_AccomParam::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring())
    ar << m_label << m_nMaxBase << m_nMinBase << m_nMaxValue << m_nMinValue << m_nFifth;
  else
    ar >> m_label >> m_nMaxBase >> m_nMinBase >> m_nMaxValue >> m_nMinValue >> m_nFifth;
}
