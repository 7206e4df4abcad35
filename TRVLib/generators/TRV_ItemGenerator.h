// TRV_ItemGenerator: a generator of items whose weight, size and value follow from a rolled volume.
#pragma once

#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/generators/TRV_ActionObGenerator.h"
#include "TRVLib/object/TRV_Power.h"

class CMapStringToString;
class TRV_Item;

// The volume that the last item or container generation rolled (0 before any).
extern int LastRolledVolume;

class TRV_ItemGenerator : public TRV_ActionObGenerator {
  DECLARE_SERIAL(TRV_ItemGenerator)

 public:
  TRV_ItemGenerator() = default;
  ~TRV_ItemGenerator() override = default;
  // The action-object generator's form, item code (32-bit), volume dice, first, weight,
  // size and value formulas (each its text), value dice.
  void Serialize(CArchive& ar) override;

  // Makes a TRV_Item; fills any item.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  int m_nItemCode = 0;
  TRV_Power m_volumeDice;
  TRV_Formulate m_firstFormula;  // saved; nothing evaluates it
  TRV_Formulate m_weightFormula;
  TRV_Formulate m_sizeFormula;
  TRV_Formulate m_valueFormula;
  TRV_Power m_valueDice;

 protected:
  // The action-object layer, then the item code; the volume rolled (and kept in
  // LastRolledVolume); weight, size and value from the formulas with "VOLUME" named; the
  // value is the value formula's result times a roll of the value dice, in 64 bits.
  // Draws: capacities, statuses, volume, weight, size, value dice, value formula.
  void FillItem(TRV_Item* pItem, TRV_Random* pRandom);
};

// A name table that maps "VOLUME" to the volume in decimal.
void TRV_SetVolumeName(CMapStringToString& names, int nVolume);
