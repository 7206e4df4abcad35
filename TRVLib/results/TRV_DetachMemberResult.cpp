// TRV_DetachMemberResult: registration and the removal of a member.
#include "TRVLib/results/TRV_DetachMemberResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyFormation.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

// Searches the world party for the member that refers to the creature, then removes and deletes
// that member alone.
IMPLEMENT_SERIAL(TRV_DetachMemberResult, TRV_Result, 1)

int TRV_DetachMemberResult::Apply(TRV_ResultSet*) {
  TRV_Party* party = theSpace.m_party;
  if (party == nullptr || m_creature == nullptr) return 1;
  for (INT_PTR i = 0; i < party->m_members.GetSize(); ++i) {
    auto* member = static_cast<TRV_PartyMember*>(party->m_members[i]);
    if (static_cast<CObject*>(member->m_creature) != m_creature) continue;
    // The member leaves the party before it is deleted, so the list does not keep a dangling
    // pointer.
    party->RemoveContentAt(static_cast<int>(i));
    member->m_creature = nullptr;  // the creature stays with its keeper
    delete member;
    ArrangeWorldFormation();
    // Returning at once keeps the loop from going on with indexes that the removal has shifted.
    return 1;
  }
  return 1;
}
