// TRV_LimitTimeStatus: a status that runs out after a time and knows how it merges with
// another status of the same name.
#pragma once

#include "TRVLib/rules/TRV_Status.h"

// Times are in whatever unit the driving loop advances (turns, battle turns); the
// remaining time is the limit time minus the time counter.  Sums wrap at 32 bits.
class TRV_LimitTimeStatus : public TRV_Status {
  DECLARE_SERIAL(TRV_LimitTimeStatus)

 public:
  // Merge kinds: what MergeWith does with another limited status of the same name.
  enum MergeKind {
    kMergeKeep = 0,        // keep this one
    kMergeApart = 1,       // do not merge
    kMergeReplace = 2,     // take the other
    kMergeLonger = 3,      // take the other when its remaining time exceeds this limit time
    kMergeShorter = 4,     // take the other when its remaining time is below this limit time
    kMergeAccumulate = 5,  // add the other's limit time and counter to this one's, keep this one
  };

  TRV_LimitTimeStatus() = default;
  ~TRV_LimitTimeStatus() override = default;
  // The status's form, then limit time, time counter, merge kind (32-bit each).
  void Serialize(CArchive& ar) override;

  // Counter += nTime; 1 while the counter is below the limit time (signed), else 0.
  int Advance(int nTime) override;
  // 0 unless the other is a limited status (or a subclass) of the same name without
  // regard to case; then by this status's merge kind (another kind: 0).
  int MergeWith(TRV_Status* pOther) override;

  int GetRemainingTime() const { return Wrap(static_cast<unsigned int>(m_nLimitTime) - m_nTimeCounter); }

  int m_nLimitTime = 0;
  int m_nTimeCounter = 0;
  int m_nMergeKind = kMergeKeep;

 protected:
  // Whether MergeWith may combine the two at all.
  bool IsSameKind(TRV_Status* pOther) const;
  // Adds the other's limit time and counter to this one's.
  void Accumulate(const TRV_LimitTimeStatus& other);
  static int Wrap(unsigned int nValue) { return static_cast<int>(nValue); }
};
