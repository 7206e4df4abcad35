// TRV_AttachMemberResult: takes a creature into a party as a new member.
#pragma once

#include "TRVLib/results/TRV_Result.h"

class TRV_Party;

class TRV_AttachMemberResult : public TRV_Result {
  DECLARE_SERIAL(TRV_AttachMemberResult)

 public:
  TRV_AttachMemberResult() = default;
  // With both set: a new member for the creature, in the row of the party's last member
  // (0 for an empty party), taking part when the creature is a TRV_BattleCreature, is
  // added to the party; the world's party is then arranged.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  CObject* m_creature = nullptr;   // not owned, not archived
  TRV_Party* m_party = nullptr;    // not owned, not archived

 protected:
  CObject** ObjectField() override { return &m_creature; }
};
