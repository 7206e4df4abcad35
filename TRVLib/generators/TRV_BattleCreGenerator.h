// TRV_BattleCreGenerator: a generator of battle creatures with generated equipment and a generated inventory.
#pragma once

#include "platform/afx/CMapStringToOb.h"
#include "TRVLib/generators/TRV_ActionObGenerator.h"
#include "TRVLib/generators/TRV_CapacityDice.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_BattleCreature;
class TRV_ContainerGenerator;

class TRV_BattleCreGenerator : public TRV_ActionObGenerator {
  DECLARE_SERIAL(TRV_BattleCreGenerator)

 public:
  TRV_BattleCreGenerator() = default;
  // Deletes the entries; the inventory and equipment generators are shared and only
  // released (TRV_SharedObjects.h).
  ~TRV_BattleCreGenerator() override;
  // The action-object generator's form, the inventory generator (a reference, read as a
  // TRV_ContainerGenerator), the equipment generators (count, then each slot name and
  // generator reference).  A reference to a generator still being read (a cycle) raises
  // CArchiveException (badIndex).
  void Serialize(CArchive& ar) override;

  // Makes a TRV_BattleCreature; fills any battle creature.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  // Shared references (null: none / the slot is left out).
  void SetInventoryGenerator(TRV_ContainerGenerator* pGenerator);
  void SetEquipmentGenerator(const CString& strSlot, TRV_Generator* pGenerator);
  TRV_ContainerGenerator* GetInventoryGenerator() const { return m_pInventoryGenerator; }
  const CMapStringToOb& GetEquipmentGenerators() const { return m_equipmentGenerators; }

 protected:
  // The action-object layer; then, for each slot in the map's order, what its generator
  // makes is put into the creature's slot, which owns it (it is not added to the
  // inventory; what the slot held before is let go as PutEquipment does); then, with an
  // inventory generator, what it makes becomes the inventory.  The inventory that
  // SetInventory hands back is deleted here, after its items are taken out of the slots;
  // an inventory generator that makes nothing leaves the creature without one.  Past
  // TRV_GenerationLevel's depth neither equipment nor inventory is made.
  void FillCreature(TRV_BattleCreature* pCreature, TRV_Random* pRandom);
  // Generate of the generators that also roll capacity dice: a T is taken or made (else
  // null), filled, and given the dice's capacities in place of those of the same names.
  template <class T>
  CObject* GenerateRolled(TRV_Random* pRandom, CObject* pObject, const TRV_CapacityDice& dice) {
    T* creature = TakeOrMake<T>(pObject);
    if (creature == nullptr) return nullptr;
    FillCreature(creature, pRandom);
    dice.RollInto(creature, pRandom);
    return creature;
  }

  TRV_SharedRef<TRV_ContainerGenerator> m_pInventoryGenerator;
  CMapStringToOb m_equipmentGenerators{10};                 // slot name -> TRV_Generator, shared

 private:
  void ReleaseGenerators();
};
