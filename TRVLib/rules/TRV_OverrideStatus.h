// TRV_OverrideStatus: a limited status that carries two lists of status names.
#pragma once

#include "platform/afx/CStringArray.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"

class TRV_OverrideStatus : public TRV_LimitTimeStatus {
  DECLARE_SERIAL(TRV_OverrideStatus)

 public:
  TRV_OverrideStatus() = default;
  ~TRV_OverrideStatus() override = default;
  // The limited status's form, then the two lists (each a count, then the texts).
  void Serialize(CArchive& ar) override;

  // Another limited status of the same name gives its time to this one when the merge kind
  // is kMergeAccumulate; the answer is always 0.
  int MergeWith(TRV_Status* pOther) override;

  CStringArray m_firstNames;   // archived; nothing reads it
  CStringArray m_secondNames;  // archived; nothing reads it
};
