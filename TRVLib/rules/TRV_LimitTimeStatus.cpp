// TRV_LimitTimeStatus: registration, archive form, running out and merging.
#include "TRVLib/rules/TRV_LimitTimeStatus.h"

#include "platform/afx/CArchive.h"

// Counts a status towards its time limit and decides what happens when it meets another of the
// same name. MergeWith answers -1 to keep this status, 1 to take the other and 0 for no merge.
IMPLEMENT_SERIAL(TRV_LimitTimeStatus, TRV_Status, 1)

void TRV_LimitTimeStatus::Serialize(CArchive& ar) {
  TRV_Status::Serialize(ar);
  if (ar.IsStoring())
    ar << m_nLimitTime << m_nTimeCounter << m_nMergeKind;
  else
    ar >> m_nLimitTime >> m_nTimeCounter >> m_nMergeKind;
}

int TRV_LimitTimeStatus::Advance(int nTime) {
  m_nTimeCounter = Wrap(static_cast<unsigned int>(m_nTimeCounter) + nTime);
  // With a limit of 3, the third step of 1 answers 0.
  return m_nTimeCounter < m_nLimitTime ? 1 : 0;
}

bool TRV_LimitTimeStatus::IsSameKind(TRV_Status* pOther) const {
  return pOther != nullptr && pOther->IsKindOf(RUNTIME_CLASS(TRV_LimitTimeStatus)) &&
         m_name.CompareNoCase(pOther->GetName()) == 0;
}

void TRV_LimitTimeStatus::Accumulate(const TRV_LimitTimeStatus& other) {
  m_nLimitTime = Wrap(static_cast<unsigned int>(m_nLimitTime) + other.m_nLimitTime);
  m_nTimeCounter = Wrap(static_cast<unsigned int>(m_nTimeCounter) + other.m_nTimeCounter);
}

int TRV_LimitTimeStatus::MergeWith(TRV_Status* pOther) {
  if (!IsSameKind(pOther)) return 0;
  const auto& other = *static_cast<TRV_LimitTimeStatus*>(pOther);
  switch (m_nMergeKind) {
    case kMergeKeep: return -1;
    case kMergeApart: return 0;
    case kMergeReplace: return 1;
    // This status's own counter plays no part: at limit 10, another with 9 remaining loses even if
    // this counter stands at 8.
    case kMergeLonger: return other.GetRemainingTime() > m_nLimitTime ? 1 : -1;
    case kMergeShorter: return other.GetRemainingTime() < m_nLimitTime ? 1 : -1;
    // Limit 10 with counter 4 plus limit 6 with counter 1 gives 16 and 5, so 11 remain.
    case kMergeAccumulate: Accumulate(other); return -1;
    default: return 0;
  }
}
