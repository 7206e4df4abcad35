// TRV_CharacterGenerator: a battle creature generator that makes player characters and rolls named capacities from fixed dice.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/generators/TRV_BattleCreGenerator.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_CharacterGenerator : public TRV_BattleCreGenerator {
  DECLARE_SERIAL(TRV_CharacterGenerator)

 public:
  TRV_CharacterGenerator() = default;
  // Releases the objects of the array that belong to it through loading.
  ~TRV_CharacterGenerator() override;
  // The battle creature generator's form, the object array (count, then each object,
  // back-references allowed), the capacity dice.
  void Serialize(CArchive& ar) override;

  // Makes a TRV_Character; fills any character.  The battle creature layer, then the
  // capacity dice, whose capacities take the place of those of the same names.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  // Saved and loaded; Generate does not use it.  It refers to objects owned elsewhere,
  // except those that an archive made for it (TRV_SharedObjects.h).
  TRV_SharedArray m_objects;
  TRV_CapacityDice m_capacityDice;

 private:
  void ReleaseObjects();
};
