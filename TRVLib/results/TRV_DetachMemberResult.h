// TRV_DetachMemberResult: takes a creature out of the world party.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_DetachMemberResult : public TRV_Result {
  DECLARE_SERIAL(TRV_DetachMemberResult)

 public:
  TRV_DetachMemberResult() = default;
  // The first member of theSpace's party whose creature is this one leaves the party and
  // is deleted, without its creature (which its keeper still holds); the formation is then
  // arranged.  Nothing happens for a creature the party lacks.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_creature = nullptr;  // not owned, not archived

 protected:
  CObject** ObjectField() override { return &m_creature; }
};
