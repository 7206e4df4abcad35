// TRV_Party: registration, ownership of the members and archive form.
#include "TRVLib/rules/TRV_Party.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/rules/TRV_PartyMember.h"

// Keeps an ordered list of members that it deletes, and keeps each member's holder link in step
// with the list. AddContent and loading set the link, and RemoveContentAt, which RemoveContent
// also goes through, clears it. SetCreatureOwned settles which member, if any, deletes a creature
// that several members may refer to.
IMPLEMENT_SERIAL(TRV_Party, TRV_GenerateObject, 1)

TRV_Party::~TRV_Party() { DeleteMembers(); }

void TRV_Party::DeleteMembers() {
  for (INT_PTR i = 0; i < m_members.GetSize(); ++i) delete m_members.GetAt(i);
  m_members.RemoveAll();
}

void TRV_Party::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsLoading()) DeleteMembers();
  m_members.SerializeOwned(ar, RUNTIME_CLASS(TRV_PartyMember));
  if (ar.IsLoading()) {
    for (INT_PTR i = 0; i < m_members.GetSize(); ++i) {
      if (m_members[i] == nullptr) {
        // RemoveAt moves the next entry down, so the index steps back to visit it. Null entries
        // must go because RemoveContent and SetCreatureOwned use members unchecked.
        m_members.RemoveAt(i--);
        continue;
      }
      MemberAt(i)->SetParent(this);
    }
  }
  m_position.Serialize(ar);
}

TRV_PartyMember* TRV_Party::MemberAt(INT_PTR i) const { return static_cast<TRV_PartyMember*>(m_members[i]); }

CObject* TRV_Party::GetContent(int nIndex) {
  if (nIndex < 0 || nIndex >= m_members.GetSize()) return nullptr;
  return m_members[nIndex];
}

int TRV_Party::AddContent(CObject* pObject) {
  if (pObject == nullptr || !pObject->IsKindOf(RUNTIME_CLASS(TRV_PartyMember))) return -1;
  auto* member = static_cast<TRV_PartyMember*>(pObject);
  // If this party is the earlier holder, the member moves to the end: adding A again to A, B, C
  // gives B, C, A and answers 2.
  if (TRV_GenerateObject* earlier = member->GetParent()) earlier->RemoveContent(member);
  // A member whose holder link was cleared by hand is still listed only once.
  for (INT_PTR i = 0; i < m_members.GetSize(); ++i) {
    if (m_members[i] == member) m_members.RemoveAt(i--);
  }
  member->SetParent(this);
  return static_cast<int>(m_members.Add(member));
}

int TRV_Party::RemoveContentAt(int nIndex) {
  if (nIndex < 0 || nIndex >= m_members.GetSize()) return 0;
  // Cleared while the index still finds the member. Afterwards the party no longer deletes it, so
  // the caller must.
  MemberAt(nIndex)->SetParent(nullptr);
  m_members.RemoveAt(nIndex);
  return 1;
}

int TRV_Party::RemoveContent(CObject* pObject) {
  if (pObject == nullptr) return 0;
  for (INT_PTR i = 0; i < m_members.GetSize(); ++i) {
    TRV_PartyMember* member = MemberAt(i);
    if (member == pObject || static_cast<CObject*>(member->m_creature) == pObject)
      return RemoveContentAt(static_cast<int>(i));
  }
  return 0;
}

void TRV_Party::SetCreatureOwned(CObject* pCreature, BOOL bTakeOver) {
  // A null creature would otherwise match members that have none.
  if (pCreature == nullptr) return;
  TRV_PartyMember* first = nullptr;
  for (INT_PTR i = 0; i < m_members.GetSize(); ++i) {
    TRV_PartyMember* member = MemberAt(i);
    if (static_cast<CObject*>(member->m_creature) != pCreature) continue;
    // Members passed earlier have lost their flag by now. If X and Y share the creature and Y owns
    // it, X is cleared and Y stays the one owner.
    if (bTakeOver && member->m_ownsCreature) return;
    if (first == nullptr) first = member;
    member->m_ownsCreature = FALSE;
  }
  if (bTakeOver && first != nullptr) first->m_ownsCreature = TRUE;
}
