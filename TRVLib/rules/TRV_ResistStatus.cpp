// TRV_ResistStatus and TRV_ResistPowerStatus: registration, archive form and the rolls.
#include "TRVLib/rules/TRV_ResistStatus.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Random.h"

// Archives the resistance and power dice of a status behind its inherited fields, base first in
// both directions, and rolls them afresh on each request from theRandom, so two calls can give
// different answers.
IMPLEMENT_SERIAL(TRV_ResistStatus, TRV_OverrideStatus, 1)
IMPLEMENT_SERIAL(TRV_ResistPowerStatus, TRV_ResistStatus, 1)

void TRV_ResistStatus::Serialize(CArchive& ar) {
  TRV_OverrideStatus::Serialize(ar);
  m_resist.Serialize(ar);
}

int TRV_ResistStatus::RollResist() { return m_resist.Roll(&theRandom); }

void TRV_ResistPowerStatus::Serialize(CArchive& ar) {
  TRV_ResistStatus::Serialize(ar);
  m_power.Serialize(ar);
}

int TRV_ResistPowerStatus::RollPower() { return m_power.Roll(&theRandom); }
