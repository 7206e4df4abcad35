// TRV_SubstResult: a result whose texts name its actor and target.
#pragma once

#include "TRVLib/results/TRV_Result.h"

// No class record of its own: it reports TRV_Result's.
class TRV_SubstResult : public TRV_Result {
 public:
  // "$$" becomes "$", then "$myself" the actor's name, then "$target" the target's name.
  // A null or unnamed actor or target fills in an empty name.
  void SetText(const CString& strText) override;
  void SetSubText(const CString& strText) override;

 protected:
  CString Substitute(const CString& strText) const;
};
