// TRV_RemoveStockCreResult: registration and the change it makes.
#include "TRVLib/results/TRV_RemoveStockCreResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_RemoveStockCreResult, TRV_Result, 1)

int TRV_RemoveStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service == nullptr || m_creature == nullptr || m_service->RemoveCreature(m_creature) == 0) return 1;
  // A member of the world party made for the creature takes it over from the stock.
  if (theSpace.m_party != nullptr) theSpace.m_party->SetCreatureOwned(m_creature, TRUE);
  return 1;
}
