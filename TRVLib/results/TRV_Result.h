// TRV_Result: one deferred change to the world, with two message texts for the caller.
#pragma once

#include <unordered_set>

#include "platform/afx/CString.h"
#include "TRVLib/object/TRV_SmallObject.h"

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

  // Nulls the actor, the target and the result's own object field wherever they name one
  // of the given objects, so that applying the result leaves them alone: they are deleted
  // while it still waits.  Every Apply does nothing without the objects it needs.
  void ForgetObjects(const std::unordered_set<const CObject*>& gone);

  CObject* m_actor = nullptr;
  CObject* m_target = nullptr;
  CString m_text;
  CString m_subText;

 protected:
  // The object the subclass acts on besides actor and target, when it keeps one.
  virtual CObject** ObjectField() { return nullptr; }
};
