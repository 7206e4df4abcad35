// TRV_BattleCreature: the equipment slots and their archive form.
#include "TRVLib/rules/TRV_BattleCreature.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_ParamObject.h"

// Maps slot names to item references and leaves the question of who deletes an item to the
// shared-object helpers. Filling, loading and emptying the slots go through those helpers, so that
// the map and the ownership records stay in step.
IMPLEMENT_SERIAL(TRV_BattleCreature, TRV_Creature, 1)

TRV_BattleCreature::~TRV_BattleCreature() { ReleaseEquipment(); }

void TRV_BattleCreature::ReleaseEquipment() { TRV_ReleaseSharedMap(m_equipment); }

void TRV_BattleCreature::Serialize(CArchive& ar) {
  TRV_Creature::Serialize(ar);
  if (ar.IsStoring()) {
    m_equipment.Serialize(ar);
    return;
  }
  // The old slots are let go before loading refills the map.
  ReleaseEquipment();
  TRV_LoadSharedMap(ar, m_equipment, RUNTIME_CLASS(CObject), TRUE);
}

CObject* TRV_BattleCreature::GetEquipment(const CString& strSlot) { return m_equipment.Lookup(strSlot); }

CObject* TRV_BattleCreature::GetEquipmentAt(const CString& strSlot, int) { return m_equipment.Lookup(strSlot); }

int TRV_BattleCreature::PutEquipment(CObject* pItem, const CString& strSlot) {
  // KeyOf gives the map's upper-cased key, so "Head" and "HEAD" are one slot.
  TRV_SetSharedAt(m_equipment, m_equipment.KeyOf(strSlot), pItem);
  return static_cast<int>(m_equipment.GetCount());
}

CObject* TRV_BattleCreature::RemoveEquipment(const CString& strSlot) {
  CObject* item = m_equipment.Lookup(strSlot);
  if (item == nullptr) return nullptr;
  m_equipment.RemoveKey(strSlot);
  // Ends any claim the slots had through loading, so the item is now the caller's.
  TRV_HandOverShared(item);
  return item;
}

void TRV_BattleCreature::GetEquipmentItems(CObArray& items) { CopyMapValues(m_equipment, items); }
