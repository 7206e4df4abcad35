// TRV_BattleCreature: a creature with named equipment slots.
#pragma once

#include "TRVLib/object/TRV_NameMap.h"
#include "TRVLib/rules/TRV_Creature.h"

// The slots refer to items owned elsewhere, normally by the inventory; equipping neither
// checks nor changes an item's holder.  An item that an archive made for a slot (not a
// back-reference into the inventory) belongs to the slots that hold it (TRV_SharedObjects.h).
class TRV_BattleCreature : public TRV_Creature {
  DECLARE_SERIAL(TRV_BattleCreature)

 public:
  TRV_BattleCreature() = default;
  // Empties the slots, deleting only items that belong to them through loading.
  ~TRV_BattleCreature() override;
  // The creature's form, then the slots (count, then each slot name and item reference).
  void Serialize(CArchive& ar) override;

  CObject* GetEquipment(const CString& strSlot) override;
  // The same lookup; the integer is not used.
  CObject* GetEquipmentAt(const CString& strSlot, int nIndex) override;
  // Stores the item under the slot, in place of whatever was there (not deleted); answers
  // the number of occupied slots.  A null item empties the slot.
  int PutEquipment(CObject* pItem, const CString& strSlot) override;
  // Takes the item out of the slot and hands it back (not deleted); null for an empty slot.
  CObject* RemoveEquipment(const CString& strSlot) override;
  // Empties the array, then fills it in the map's iteration order (MFC's hash order).
  void GetEquipmentItems(CObArray& items) override;
  // The slots by upper-cased name, for walking them with their names.
  const CMapStringToOb& GetEquipmentMap() const { return m_equipment; }

 protected:
  TRV_NameMap<CObject> m_equipment;

 private:
  void ReleaseEquipment();
};
