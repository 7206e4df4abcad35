// Filling, emptying and deleting the items of a battle creature's slots by their owner.
#include "TRVLib/rules/TRV_EquipmentOwnership.h"

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"

namespace {

// Whether pObject is pRoot or lies inside it: pRoot is on the chain of its holders.
// Holders never form a cycle; the walk is bounded all the same.
bool IsWithin(const CObject* pObject, const CObject* pRoot) {
  if (pObject == pRoot) return true;
  if (pObject == nullptr || !pObject->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject))) return false;
  auto* holder = const_cast<TRV_GenerateObject*>(static_cast<const TRV_GenerateObject*>(pObject))->GetParent();
  for (int steps = 0; holder != nullptr && steps < 100000; ++steps) {
    if (holder == pRoot) return true;
    holder = holder->GetParent();
  }
  return false;
}

}  // namespace

std::vector<std::pair<CString, CObject*>> TRV_EquipmentSlots(const TRV_BattleCreature& creature) {
  std::vector<std::pair<CString, CObject*>> slots;
  const CMapStringToOb& map = creature.GetEquipmentMap();
  CString key;
  CObject* value = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    map.GetNextAssoc(pos, key, value);
    slots.emplace_back(key, value);
  }
  return slots;
}

void TRV_PutOwnedEquipment(TRV_BattleCreature& creature, CObject* pItem, const CString& strSlot) {
  creature.PutEquipment(pItem, strSlot);
  TRV_HoldShared(pItem, TRUE);
}

void TRV_DropSlotsWithin(TRV_BattleCreature& creature, const CObject* pRoot) {
  if (pRoot == nullptr) return;
  for (const auto& [slot, item] : TRV_EquipmentSlots(creature)) {
    if (IsWithin(item, pRoot)) (void)creature.RemoveEquipment(slot);
  }
}

void TRV_DiscardEquipment(TRV_BattleCreature& creature, const CString& strSlot) {
  CObject* item = creature.GetEquipment(strSlot);
  if (item == nullptr) return;
  const bool inInventory = item->IsKindOf(RUNTIME_CLASS(TRV_Item)) && IsWithin(item, creature.GetInventory());
  const bool ofTheSlots = TRV_SharedCount(item) > 0;
  TRV_DropSlotsWithin(creature, item);
  if (inInventory) TRV_ReleaseFromHolder(static_cast<TRV_Item*>(item));
  // Slots of another creature that still hold shares own it from now on.
  if ((inInventory || ofTheSlots) && TRV_SharedCount(item) == 0) delete item;
}

void TRV_DeleteOldInventory(TRV_BattleCreature& creature, TRV_Container* pOld) {
  if (pOld == nullptr) return;
  TRV_DropSlotsWithin(creature, pOld);
  delete pOld;
}
