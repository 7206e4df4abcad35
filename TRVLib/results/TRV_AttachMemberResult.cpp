// TRV_AttachMemberResult: registration and the new member it makes.
#include "TRVLib/results/TRV_AttachMemberResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyFormation.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

// Wraps a creature in a new party member that refers to it without owning it. Row and position are
// filled in before the party receives the member.
IMPLEMENT_SERIAL(TRV_AttachMemberResult, TRV_Result, 1)

int TRV_AttachMemberResult::Apply(TRV_ResultSet*) {
  if (m_creature == nullptr || m_party == nullptr || !m_creature->IsKindOf(RUNTIME_CLASS(TRV_Creature))) return 1;
  auto* member = new TRV_PartyMember;
  member->m_creature = static_cast<TRV_Creature*>(m_creature);
  member->m_ownsCreature = FALSE;  // the creature stays with whoever keeps it
  const INT_PTR count = m_party->m_members.GetSize();
  // Read before the member is added, so the last entry is still an older one: if it stands in row
  // 2, the newcomer gets row 2.
  if (count > 0) member->m_nRow = static_cast<TRV_PartyMember*>(m_party->m_members[count - 1])->m_nRow;
  member->m_nPosition = m_creature->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature)) ? 1 : 0;
  if (m_party->AddContent(member) < 0) {
    // A refused member belongs to no party and is deleted here, parted from its creature first.
    member->m_creature = nullptr;
    delete member;
    return 1;
  }
  if (m_party == theSpace.m_party) ArrangeWorldFormation();
  return 1;
}
