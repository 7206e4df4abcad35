// TRV_RemoveStockCreResult: registration and the change it makes.
#include "TRVLib/TRV_RemoveStockCreResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_Service.h"

// Takes the creature out of the service without deleting it here, and answers 1 whether or not
// anything was removed.
IMPLEMENT_SERIAL(TRV_RemoveStockCreResult, TRV_Result, 1)

int TRV_RemoveStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service != nullptr && m_creature != nullptr) m_service->RemoveCreature(m_creature);
  return 1;
}
