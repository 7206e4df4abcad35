// TRV_SetHarRefEvent: registration, Execute and display text.
#include "TRVLib/script/TRV_SetHarRefEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

// Looks only at the first party member and at most defers the clearing of the second name; neither
// the formula nor the locals are consulted.
IMPLEMENT_SERIAL(TRV_SetHarRefEvent, TRV_NameNameFormEvent, 1)

int TRV_SetHarRefEvent::Execute(CMapStringToString&, TRV_ResultSet& results, TRV_Random*) {
  TRV_Party* party = theSpace.m_party;
  // The size check must come before GetAt(0), which needs at least one element.
  if (party == nullptr || party->m_members.GetSize() == 0) return 1;
  auto* first = static_cast<TRV_PartyMember*>(party->m_members.GetAt(0));
  TRV_Creature* creature = first != nullptr ? first->m_creature : nullptr;
  // A null member or a null creature counts as no battle creature, so the name is cleared in those
  // cases too.
  if (creature == nullptr || !creature->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature)))
    AppendSetRef(results, m_secondName, nullptr);
  return 1;
}

void TRV_SetHarRefEvent::GetText(CString& strText) const { strText = "装備アイテム参照取得( " + m_name + " )"; }
