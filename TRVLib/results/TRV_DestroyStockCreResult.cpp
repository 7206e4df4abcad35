// TRV_DestroyStockCreResult: registration and the change it makes.
#include "TRVLib/results/TRV_DestroyStockCreResult.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CStringArray.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyFormation.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_DestroyStockCreResult, TRV_Result, 1)

namespace {

// Adds pRoot and everything inside it (containers' contents, nested) to the set.
void CollectWithin(CObject* pRoot, std::unordered_set<const CObject*>& doomed) {
  std::vector<CObject*> pending{pRoot};
  while (!pending.empty()) {
    CObject* object = pending.back();
    pending.pop_back();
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
    for (const auto& [item, count] : slots)
      if (TRV_SharedCount(item) == count) CollectWithin(item, doomed);
  }
  return doomed;
}

// Takes every member of the world party made for the creature out, leaving the creature to
// its stock; answers whether any went.
bool DetachWorldMembersOf(const CObject* pCreature) {
  TRV_Party* party = theSpace.m_party;
  if (party == nullptr) return false;
  bool detached = false;
  for (INT_PTR i = party->m_members.GetSize() - 1; i >= 0; --i) {
    auto* member = static_cast<TRV_PartyMember*>(party->m_members[i]);
    if (static_cast<const CObject*>(member->m_creature) != pCreature) continue;
    party->RemoveContentAt(static_cast<int>(i));
    member->m_creature = nullptr;
    delete member;
    detached = true;
  }
  return detached;
}

// The creature and everything deleted with it.
std::unordered_set<const CObject*> DoomedWith(CObject* pCreature) {
  std::unordered_set<const CObject*> doomed;
  if (pCreature != nullptr && pCreature->IsKindOf(RUNTIME_CLASS(TRV_Creature)))
    doomed = DeletedWith(*static_cast<TRV_Creature*>(pCreature));
  doomed.insert(pCreature);
  return doomed;
}

// Sets every variable naming one of the objects by reference number to "#0".
void ClearNumbersOf(const std::unordered_set<const CObject*>& doomed, CMapStringToString& variables) {
  CStringArray names;
  CString name, value;
  for (POSITION pos = variables.GetStartPosition(); pos != nullptr;) {
    variables.GetNextAssoc(pos, name, value);
    if (!value.IsEmpty() && value[0] == '#' && doomed.count(theSpace.FindObject(value, nullptr)) != 0) names.Add(name);
  }
  for (INT_PTR i = 0; i < names.GetSize(); ++i) variables.SetAt(names[i], "#0");
}

void ClearNamesOf(const std::unordered_set<const CObject*>& doomed, CMapStringToString* pLocals) {
  if (pLocals != nullptr) ClearNumbersOf(doomed, *pLocals);
  CStringArray names;
  CString name;
  CObject* object = nullptr;
  for (POSITION pos = theSpace.m_references.GetStartPosition(); pos != nullptr;) {
    theSpace.m_references.GetNextAssoc(pos, name, object);
    if (doomed.count(object) != 0) names.Add(name);
  }
  for (INT_PTR i = 0; i < names.GetSize(); ++i) theSpace.m_references.CMapStringToOb::SetAt(names[i], nullptr);
}

}  // namespace

void TRV_DestroyStockCreResult::ClearReferencesWithin(CObject* pCreature, CMapStringToString* pLocals) {
  if (pCreature == nullptr) return;
  ClearNamesOf(DoomedWith(pCreature), pLocals);
}

int TRV_DestroyStockCreResult::Apply(TRV_ResultSet* pResults) {
  if (m_service == nullptr || m_creature == nullptr) return 1;
  if (m_service->RemoveCreature(m_creature) == 0) return 1;
  const std::unordered_set<const CObject*> doomed = DoomedWith(m_creature);
  // Commands run after the destroying one, before this was applied, may still have found
  // the creature (a list pick's SELECTED names it until now): their results come later in
  // the set, and leave the creature and what goes with it alone.
  if (pResults != nullptr) {
    INT_PTR first = 0;
    for (INT_PTR i = 0; i < pResults->GetSize(); ++i)
      if (pResults->GetAt(i) == this) first = i + 1;
    for (INT_PTR i = first; i < pResults->GetSize(); ++i)
      if (pResults->GetAt(i) != this) static_cast<TRV_Result*>(pResults->GetAt(i))->ForgetObjects(doomed);
  }
  ClearNamesOf(doomed, &theSpace.m_systemVariables);
  // A member made for the creature while it stayed in the stock goes with it.
  if (DetachWorldMembersOf(m_creature)) ArrangeWorldFormation();
  delete m_creature;
  m_creature = nullptr;
  return 1;
}
