// TRV_Creature: the inventory, the searches it answers, and the archive form.
#include "TRVLib/rules/TRV_Creature.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Container.h"

// Ties one inventory container to its creature, with the creature's pointer and the container's
// holder kept in step. Loading and SetInventory set both sides, and the searches pass straight
// through to the container. TRV_ReleaseFromHolder undoes the tie from the item's side.
IMPLEMENT_SERIAL(TRV_Creature, TRV_ActionObject, 1)

TRV_Creature::~TRV_Creature() { delete m_pInventory; }

void TRV_Creature::Serialize(CArchive& ar) {
  TRV_ActionObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_pInventory);
    return;
  }
  delete m_pInventory;
  // Cleared before the read, so that an exception there does not leave the destructor a pointer
  // already deleted.
  m_pInventory = nullptr;
  m_pInventory = ar.ReadOwned<TRV_Container>();
  if (m_pInventory != nullptr) m_pInventory->SetParent(this);
}

CObject* TRV_Creature::FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) {
  return m_pInventory != nullptr ? m_pInventory->FindContentByClass(pClass, pAfter) : nullptr;
}

CObject* TRV_Creature::FindContentWithStatus(const CString& strName, CObject* pAfter) {
  return m_pInventory != nullptr ? m_pInventory->FindContentWithStatus(strName, pAfter) : nullptr;
}

CObject* TRV_Creature::FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                              CObject* pAfter) {
  return m_pInventory != nullptr ? m_pInventory->FindContentDeepByClass(pClass, ppHolder, pAfter) : nullptr;
}

CObject* TRV_Creature::FindMoneyAtLeast(LONGLONG nAmount) {
  return m_pInventory != nullptr ? m_pInventory->FindMoneyAtLeast(nAmount) : nullptr;
}

TRV_Container* TRV_Creature::SetInventory(TRV_Container* pInventory) {
  // Without this the current inventory would be handed back for the caller to delete while the
  // creature still uses it.
  if (pInventory == m_pInventory) return nullptr;
  TRV_Container* old = m_pInventory;
  if (old != nullptr) old->SetParent(nullptr);
  if (pInventory != nullptr) {
    // If the new container lies inside the old inventory, this takes it out, so deleting the old
    // one does not delete it too.
    TRV_ReleaseFromHolder(pInventory);
    pInventory->SetParent(this);
  }
  m_pInventory = pInventory;
  return old;
}

void TRV_ReleaseFromHolder(TRV_Item* pItem) {
  TRV_GenerateObject* holder = pItem->GetParent();
  if (holder == nullptr) return;
  // An inventory is not in the creature's content list, so RemoveContent would not reach it;
  // SetInventory clears the pointer and the holder together.
  if (holder->IsKindOf(RUNTIME_CLASS(TRV_Creature)) &&
      static_cast<TRV_Creature*>(holder)->GetInventory() == pItem) {
    TRV_Container* released = static_cast<TRV_Creature*>(holder)->SetInventory(nullptr);
    (void)released;  // the caller takes it
    return;
  }
  holder->RemoveContent(pItem);
  pItem->SetParent(nullptr);
}
