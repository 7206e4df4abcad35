// Who owns what a battle creature's slots hold, for the generators that fill slots and move them.
#pragma once

#include <utility>
#include <vector>

#include "platform/afx/CString.h"

class CObject;
class TRV_BattleCreature;
class TRV_Container;

// A slot's item belongs either to the creature's inventory (it lies inside it, the usual
// case), to the slots that hold it (a generator made it for them, or an archive stored it
// whole: the keeper of TRV_SharedObjects.h counts their shares), or to someone else
// (neither of the two: the slots only refer to it).

// The creature's slots with their items, in the map's order: a copy to walk while the
// slots change.
std::vector<std::pair<CString, CObject*>> TRV_EquipmentSlots(const TRV_BattleCreature& creature);

// Puts a new item, owned by nobody yet, into the slot, which owns it from then on (the
// slot's earlier item is let go as PutEquipment does).  A null item empties the slot.
void TRV_PutOwnedEquipment(TRV_BattleCreature& creature, CObject* pItem, const CString& strSlot);

// Empties every slot whose item is pRoot or lies inside it (through its holders), handing
// back the slots' shares; deletes nothing.  Call it before pRoot is deleted.
void TRV_DropSlotsWithin(TRV_BattleCreature& creature, const CObject* pRoot);

// Empties every slot of the creature that holds the slot's item, or anything inside it,
// and deletes the item when the creature owned it (an item inside its inventory is taken
// out of its holder first) and no slot of another creature holds a share of it.  An item
// owned by someone else is only dropped from the slots.
void TRV_DiscardEquipment(TRV_BattleCreature& creature, const CString& strSlot);

// Deletes an inventory that SetInventory handed back, after emptying the slots that held
// it or anything inside it.  Null is ignored.
void TRV_DeleteOldInventory(TRV_BattleCreature& creature, TRV_Container* pOld);
