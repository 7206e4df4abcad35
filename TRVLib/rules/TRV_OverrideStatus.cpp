// TRV_OverrideStatus: registration, archive form and merging.
#include "TRVLib/rules/TRV_OverrideStatus.h"

#include "platform/afx/CArchive.h"

// Archives two name lists after the limited status's own form; a merge passes the other status to
// Accumulate and does not touch the lists here.
IMPLEMENT_SERIAL(TRV_OverrideStatus, TRV_LimitTimeStatus, 1)

void TRV_OverrideStatus::Serialize(CArchive& ar) {
  TRV_LimitTimeStatus::Serialize(ar);
  m_firstNames.Serialize(ar);
  m_secondNames.Serialize(ar);
}

int TRV_OverrideStatus::MergeWith(TRV_Status* pOther) {
  // The cast below is unchecked and relies on IsSameKind having accepted pOther.
  if (IsSameKind(pOther) && m_nMergeKind == kMergeAccumulate)
    Accumulate(*static_cast<TRV_LimitTimeStatus*>(pOther));
  return 0;
}
