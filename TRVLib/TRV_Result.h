// TRV_Result: one deferred change to the world, with two message texts for the caller.
#pragma once

#include "platform/afx/CString.h"
#include "TRVLib/TRV_SmallObject.h"

class TRV_ResultSet;

// Actor and target are references, never owned.  A result belongs to the set that holds it.
class TRV_Result : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Result)

 public:
  TRV_Result() = default;
  ~TRV_Result() override = default;
  // Actor and target as object references (read with no expected class), text, subtext.
  void Serialize(CArchive& ar) override;

  // The text with every "$$" turned into "$" (left to right, not overlapping).
  virtual void SetText(const CString& strText);
  virtual void SetSubText(const CString& strText);
  // Performs the change, possibly appending results to the set; 1 lets the caller go
  // on, 0 makes it wait.  The root does nothing.
  virtual int Apply(TRV_ResultSet* pResults);

  CObject* m_actor = nullptr;
  CObject* m_target = nullptr;
  CString m_text;
  CString m_subText;
};
