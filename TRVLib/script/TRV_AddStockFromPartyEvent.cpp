// TRV_AddStockFromPartyEvent: registration and the two results it appends.
#include "TRVLib/script/TRV_AddStockFromPartyEvent.h"

#include "TRVLib/results/TRV_AddStockCreResult.h"
#include "TRVLib/results/TRV_DetachMemberResult.h"

// Queues a named creature's move from party to stock as two deferred results, the stock entry
// ahead of the detachment.
IMPLEMENT_SERIAL(TRV_AddStockFromPartyEvent, TRV_Event, 1)

int TRV_AddStockFromPartyEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  TRV_Creature* creature = m_service != nullptr ? FindCreature(locals) : nullptr;
  // A missing stock or creature appends neither result, so half a move is never queued.
  if (creature == nullptr) return 1;
  AppendStockResult<TRV_AddStockCreResult>(results, creature);
  auto* detach = new TRV_DetachMemberResult;
  detach->m_creature = creature;
  results.Add(detach);
  return 1;
}

void TRV_AddStockFromPartyEvent::GetText(CString& strText) const {
  strText = "パーティメンバ削除( " + m_name + " )";
}
