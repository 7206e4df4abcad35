// TRV_Party: registration, ownership of the members and archive form.
#include "TRVLib/TRV_Party.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_PartyMember.h"

// Owns the members of a party: they are deleted with it and before a load, and archived ahead of
// the position.
IMPLEMENT_SERIAL(TRV_Party, TRV_GenerateObject, 1)

TRV_Party::~TRV_Party() { DeleteMembers(); }

void TRV_Party::DeleteMembers() {
  for (INT_PTR i = 0; i < m_members.GetSize(); ++i) delete m_members.GetAt(i);
  m_members.RemoveAll();
}

void TRV_Party::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  // The array holds plain pointers, so the old members are deleted before the load replaces them.
  if (ar.IsLoading()) DeleteMembers();
  m_members.SerializeOwned(ar, RUNTIME_CLASS(TRV_PartyMember));
  m_position.Serialize(ar);
}
