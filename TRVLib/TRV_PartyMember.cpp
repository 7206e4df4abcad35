// TRV_PartyMember: registration, ownership of the creature and archive form.
#include "TRVLib/TRV_PartyMember.h"

#include "platform/afx/CArchive.h"

// Archives a party member with the creature it owns, followed by its row and position.
IMPLEMENT_SERIAL(TRV_PartyMember, TRV_GenerateObject, 1)

TRV_PartyMember::~TRV_PartyMember() { delete m_creature; }

void TRV_PartyMember::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_creature);
    ar << m_nRow << m_nPosition;
    return;
  }
  delete m_creature;
  // Cleared before the read, so that a read that throws does not leave the destructor a pointer to
  // the deleted creature.
  m_creature = nullptr;
  m_creature = ar.ReadOwned<TRV_GenerateObject>();
  ar >> m_nRow >> m_nPosition;
}
