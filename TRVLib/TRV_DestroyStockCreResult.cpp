// TRV_DestroyStockCreResult: registration and the change it makes.
#include "TRVLib/TRV_DestroyStockCreResult.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CStringArray.h"
#include "TRVLib/TRV_BattleCreature.h"
#include "TRVLib/TRV_Container.h"
#include "TRVLib/TRV_EquipmentOwnership.h"
#include "TRVLib/TRV_Service.h"
#include "TRVLib/TRV_SharedObjects.h"
#include "TRVLib/TRV_Space.h"

// Takes a creature out of a service and deletes it, after clearing the names that refer to it or
// to objects that go with it. Apply removes first, and only a successful removal leads to
// ClearReferencesWithin and the delete. DeletedWith gathers the doomed objects from the inventory
// and the equipment, with CollectWithin walking nested containers.
IMPLEMENT_SERIAL(TRV_DestroyStockCreResult, TRV_Result, 1)

namespace {

// Adds pRoot and everything inside it (containers' contents, nested) to the set.
void CollectWithin(CObject* pRoot, std::unordered_set<const CObject*>& doomed) {
  std::vector<CObject*> pending{pRoot};
  while (!pending.empty()) {
    CObject* object = pending.back();
    pending.pop_back();
    // The insert fails for an object already in the set, so one reached twice is expanded once and
    // containers that hold each other cannot loop forever.
    if (object == nullptr || !doomed.insert(object).second) continue;
    if (!object->IsKindOf(RUNTIME_CLASS(TRV_Container))) continue;
    auto* container = static_cast<TRV_Container*>(object);
    for (int i = 0; i < container->GetContentCount(); ++i) pending.push_back(container->GetContent(i));
  }
}

// What is deleted with the creature, the creature itself left out.
std::unordered_set<const CObject*> DeletedWith(TRV_Creature& creature) {
  std::unordered_set<const CObject*> doomed;
  CollectWithin(creature.GetInventory(), doomed);
  if (creature.IsKindOf(RUNTIME_CLASS(TRV_BattleCreature))) {
    // An equipped item goes with the creature when its slots hold every share of it.
    std::unordered_map<CObject*, int> slots;
    for (const auto& slot : TRV_EquipmentSlots(static_cast<TRV_BattleCreature&>(creature)))
      if (slot.second != nullptr) ++slots[slot.second];
    // An item in two slots with a share count of 2 is doomed; with a count of 3 another holder
    // remains, so names for it are kept.
    for (const auto& [item, count] : slots)
      if (TRV_SharedCount(item) == count) CollectWithin(item, doomed);
  }
  return doomed;
}

}  // namespace

void TRV_DestroyStockCreResult::ClearReferencesWithin(CObject* pCreature, CMapStringToString* pLocals) {
  theSpace.ClearReferences(pCreature, pLocals);
  if (pCreature == nullptr || !pCreature->IsKindOf(RUNTIME_CLASS(TRV_Creature))) return;
  const std::unordered_set<const CObject*> doomed = DeletedWith(*static_cast<TRV_Creature*>(pCreature));
  if (doomed.empty()) return;
  CStringArray names;
  CString name;
  if (pLocals != nullptr) {
    CString value;
    for (POSITION pos = pLocals->GetStartPosition(); pos != nullptr;) {
      pLocals->GetNextAssoc(pos, name, value);
      // Locals hold references as text starting with '#'. Matching names are only gathered here
      // and changed after the walk, so the map is not altered while it is being iterated.
      if (!value.IsEmpty() && value[0] == '#' && doomed.count(theSpace.FindObject(value, nullptr)) != 0) names.Add(name);
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i) pLocals->SetAt(names[i], "#0");
    names.RemoveAll();
  }
  CObject* object = nullptr;
  for (POSITION pos = theSpace.m_references.GetStartPosition(); pos != nullptr;) {
    theSpace.m_references.GetNextAssoc(pos, name, object);
    if (doomed.count(object) != 0) names.Add(name);
  }
  // The qualified call picks the base map's SetAt, whatever the type of m_references defines
  // itself. The names stay in the map with a null value.
  for (INT_PTR i = 0; i < names.GetSize(); ++i) theSpace.m_references.CMapStringToOb::SetAt(names[i], nullptr);
}

int TRV_DestroyStockCreResult::Apply(TRV_ResultSet*) {
  if (m_service == nullptr || m_creature == nullptr) return 1;
  if (m_service->RemoveCreature(m_creature) == 0) return 1;
  // This must precede the delete, because it reads the creature's inventory and equipment slots.
  ClearReferencesWithin(m_creature, nullptr);
  delete m_creature;
  m_creature = nullptr;
  return 1;
}
