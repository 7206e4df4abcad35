// TRV_AddStockCreResult: registration and the change it makes.
#include "TRVLib/results/TRV_AddStockCreResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_AddStockCreResult, TRV_Result, 1)

int TRV_AddStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service == nullptr || m_creature == nullptr || !m_creature->IsKindOf(RUNTIME_CLASS(TRV_Creature))) return 1;
  if (m_service->AddCreature(static_cast<TRV_Creature*>(m_creature)) < 0) return 1;
  // The stock owns it now; a member of the world party only refers to it.
  if (theSpace.m_party != nullptr) theSpace.m_party->SetCreatureOwned(m_creature, FALSE);
  return 1;
}
