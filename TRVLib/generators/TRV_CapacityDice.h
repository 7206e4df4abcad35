// TRV_CapacityDice: a creature generator's fixed dice by declaration name, and rolling them into capacities.
#pragma once

#include "platform/afx/CMapStringToOb.h"

class CArchive;
class TRV_GenerateObject;
class TRV_Power;
class TRV_Random;

// Owns its dice.  Keys are kept as given; they are upper-cased only to find the
// declaration.  No class record of its own; CMapStringToOb's archive form.
class TRV_CapacityDice : public CMapStringToOb {
 public:
  TRV_CapacityDice() : CMapStringToOb(10) {}
  // Deletes the dice.
  ~TRV_CapacityDice() override;
  TRV_CapacityDice(const TRV_CapacityDice&) = delete;
  TRV_CapacityDice& operator=(const TRV_CapacityDice&) = delete;

  // Count, then each name and dice object (TRV_Power).  Loading replaces every entry; a
  // back-reference or an object of another class raises CArchiveException.
  void Serialize(CArchive& ar) override;

  // Stores the dice under the name, owned, deleting dice it displaces.
  void SetDice(const CString& strName, TRV_Power* pDice);
  void DeleteAll();

  // For each entry in the map's order whose name theSpace declares: a new capacity of the
  // declaration, its base value a roll of the dice from pRandom (null: theRandom) lowered
  // to the declaration's maximum base value, then raised to its minimum (bonus 0, current
  // value left as made), added to the object in place of a capacity of the same name.
  // Entries whose name is not declared, or whose declaration makes no capacity, add nothing.
  void RollInto(TRV_GenerateObject* pObject, TRV_Random* pRandom) const;
};
