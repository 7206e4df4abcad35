// TRV_DestroyStockCreEvent: registration, the result it appends and the references it clears.
#include "TRVLib/script/TRV_DestroyStockCreEvent.h"

#include "TRVLib/results/TRV_DestroyStockCreResult.h"

IMPLEMENT_SERIAL(TRV_DestroyStockCreEvent, TRV_Event, 1)

int TRV_DestroyStockCreEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random*) {
  TRV_Creature* creature = m_service != nullptr ? FindCreature(locals) : nullptr;
  if (creature == nullptr) return 1;
  AppendStockResult<TRV_DestroyStockCreResult>(results, creature);
  // The named references go now as well, not only when the result is applied: a later
  // command of this run must not hand the doomed creature, or anything it carries, to
  // results applied after it.
  TRV_DestroyStockCreResult::ClearReferencesWithin(creature, &locals);
  return 1;
}

void TRV_DestroyStockCreEvent::GetText(CString& strText) const {
  strText = "ストックPC消滅( " + m_name + " )";
}
