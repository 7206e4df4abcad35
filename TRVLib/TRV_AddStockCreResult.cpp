// TRV_AddStockCreResult: registration and the change it makes.
#include "TRVLib/TRV_AddStockCreResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_Creature.h"
#include "TRVLib/TRV_Service.h"

// Adds a creature to a service when applied. A missing service, a missing creature or an object of
// another class changes nothing, and the answer is still 1.
IMPLEMENT_SERIAL(TRV_AddStockCreResult, TRV_Result, 1)

int TRV_AddStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service != nullptr && m_creature != nullptr && m_creature->IsKindOf(RUNTIME_CLASS(TRV_Creature)))
    m_service->AddCreature(static_cast<TRV_Creature*>(m_creature));
  return 1;
}
