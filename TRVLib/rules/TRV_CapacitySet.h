// TRV_CapacitySet: one capacity entry of a generator (declaration, value dice, current dice, formula).
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_Power.h"

class TRV_AccomParam;
class TRV_Capacity;
class TRV_GenerateObject;
class TRV_Random;

class TRV_CapacitySet : public CObject {
  DECLARE_SERIAL(TRV_CapacitySet)

 public:
  // No declaration; value dice all 0; current dice rolling 10000 (bonus 10000, no dice).
  TRV_CapacitySet();
  ~TRV_CapacitySet() override = default;
  // Declaration (an object reference, read as a TRV_AccomParam), value dice, current dice
  // (four 32-bit values each), formula text.  A declaration that the archive holds whole
  // is taken to be theSpace's of the same name: the copy is dropped, and a name that
  // theSpace does not declare raises CArchiveException (generic).
  void Serialize(CArchive& ar) override;

  // A new capacity of the declaration, owned by the caller, or null without one: its value
  // rolled from the value dice with pRandom (or theRandom), its current value set to GetValue x (a roll
  // of the current dice from pRandom, or theRandom) / 10000, the product wrapping at 32
  // bits and the quotient truncated toward zero.  The current dice are hundredths of a
  // percent of the value.
  TRV_Capacity* MakeCapacity(TRV_Random* pRandom) const;
  // MakeCapacity, added to the object with AddCapacity; a capacity that the object does
  // not keep is deleted.  Answers the object's capacity or null.
  TRV_Capacity* AddTo(TRV_GenerateObject* pObject, TRV_Random* pRandom) const;

  TRV_AccomParam* m_pDeclaration = nullptr;  // theSpace's, not owned
  TRV_Power m_valueDice;
  TRV_Power m_currentDice;
  TRV_StatusObForm m_formula;  // saved; nothing evaluates it
};
