// TRV_AddMemberFromStockEvent: registration and the two results it appends.
#include "TRVLib/script/TRV_AddMemberFromStockEvent.h"

#include "TRVLib/results/TRV_AttachMemberResult.h"
#include "TRVLib/results/TRV_RemoveStockCreResult.h"

// Turns a creature's name into two deferred results, joining theSpace's party and then leaving the
// stock; Execute itself moves nothing.
IMPLEMENT_SERIAL(TRV_AddMemberFromStockEvent, TRV_Event, 1)

int TRV_AddMemberFromStockEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  // Without a stock no lookup is made, and either miss answers 1, so the script goes on.
  TRV_Creature* creature = m_service != nullptr ? FindCreature(locals) : nullptr;
  if (creature == nullptr) return 1;
  auto* attach = new TRV_AttachMemberResult;
  attach->m_creature = creature;
  attach->m_party = theSpace.m_party;
  results.Add(attach);
  AppendStockResult<TRV_RemoveStockCreResult>(results, creature);
  return 1;
}

void TRV_AddMemberFromStockEvent::GetText(CString& strText) const {
  strText = "パーティメンバ追加( " + m_name + " )";
}
