// TRV_DestroyStockCreResult: registration and the change it makes.
#include "TRVLib/TRV_DestroyStockCreResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/TRV_Service.h"
#include "TRVLib/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_DestroyStockCreResult, TRV_Result, 1)

int TRV_DestroyStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service == nullptr || m_creature == nullptr) return 1;
  if (m_service->RemoveCreature(m_creature) == 0) return 1;
  theSpace.ClearReferences(m_creature, nullptr);
  delete m_creature;
  m_creature = nullptr;
  return 1;
}
