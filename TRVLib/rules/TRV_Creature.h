// TRV_Creature: an action object that carries an inventory container.
#pragma once

#include "TRVLib/rules/TRV_ActionObject.h"

class TRV_Container;
class TRV_Item;

// Owns its inventory (the destructor deletes it) and is its holder.  A creature is not a
// container itself: only the four searches below go to the inventory, the content
// operations keep their defaults.
class TRV_Creature : public TRV_ActionObject {
  DECLARE_SERIAL(TRV_Creature)

 public:
  TRV_Creature() = default;
  // Deletes the inventory.
  ~TRV_Creature() override;
  // The action object's form, then the inventory (an owned object, read as a
  // TRV_Container, whose holder becomes this creature).
  void Serialize(CArchive& ar) override;

  // The inventory's answers; null without an inventory.
  CObject* FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) override;
  CObject* FindContentWithStatus(const CString& strName, CObject* pAfter) override;
  CObject* FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                  CObject* pAfter) override;
  CObject* FindMoneyAtLeast(LONGLONG nAmount) override;

  // Makes the container the inventory, taking it out of an earlier holder and becoming its
  // holder.  The old inventory is handed back to the caller, who owns it from then on, with
  // its holder cleared; null when there was none (or the container was the inventory already).
  [[nodiscard]] TRV_Container* SetInventory(TRV_Container* pInventory);
  TRV_Container* GetInventory() const { return m_pInventory; }

 protected:
  TRV_Container* m_pInventory = nullptr;  // owned
};

// Takes the item out of whatever holds it now, handing it to the caller: out of a
// container's or party's list, or, for a creature's inventory, out of the creature.  The
// item's holder is cleared; an item without holder is left as it is.
void TRV_ReleaseFromHolder(TRV_Item* pItem);
