// TRV_ArrangeParty: registration and archive form.
#include "TRVLib/rules/TRV_ArrangeParty.h"

#include "platform/afx/CArchive.h"

// Reads and writes the formation symmetrically; the arrays handle both directions themselves, so
// only the count needs a branch.
IMPLEMENT_SERIAL(TRV_ArrangeParty, CObject, 1)

void TRV_ArrangeParty::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nCount;
  else
    ar >> m_nCount;
  m_mostPerRow.Serialize(ar);
  m_firstPerRow.Serialize(ar);
}
