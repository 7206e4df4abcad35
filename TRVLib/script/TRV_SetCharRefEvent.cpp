// TRV_SetCharRefEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_SetCharRefEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

// Tests the formula against the creatures of theSpace's party and defers one reference result for
// each it accepts.
IMPLEMENT_SERIAL(TRV_SetCharRefEvent, TRV_NameFormEvent, 1)

int TRV_SetCharRefEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  TRV_Party* party = theSpace.m_party;
  if (m_name.IsEmpty() || party == nullptr) return 1;
  for (INT_PTR i = 0; i < party->m_members.GetSize(); ++i) {
    auto* member = static_cast<TRV_PartyMember*>(party->m_members.GetAt(i));
    TRV_Creature* creature = member != nullptr ? member->m_creature : nullptr;
    // The loop does not stop at a match: if the first and third of three members pass, two results
    // are appended and the third creature's is applied last. A slot without a creature is tested
    // with null as the current object.
    if (Calculate(creature, locals, pRandom) != 0) AppendSetRef(results, m_name, creature);
  }
  return 1;
}

void TRV_SetCharRefEvent::GetText(CString& strText) const { strText = "パーティメンバ参照取得( " + m_name + " )"; }
