// TRV_Action: a saved action record (four numbers, eight formulas, an event point) shared by the objects that list it.
#pragma once

#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_EventPoint;

// The framework stores and saves the numbers and formulas and gives them no meaning.
// An action belongs to whoever made it; the objects and generators that list it share it
// and never delete it, except that an action an archive made while loading them belongs
// to them together (TRV_SharedObjects.h): the last to let it go deletes it.
class TRV_Action : public TRV_Object {
  DECLARE_SERIAL(TRV_Action)

 public:
  static constexpr int kValueCount = 4;
  static constexpr int kFormulaCount = 8;

  // The four numbers 0; formulas 1 to 4 are "1", formulas 5 to 8 empty; no event point.
  TRV_Action();
  // Leaves the event point to its owner (or drops the share an archive gave it).
  ~TRV_Action() override;
  // Name, the four numbers (32-bit each), the event point (an object reference, read as a
  // TRV_EventPoint), then the eight formulas' texts.
  void Serialize(CArchive& ar) override;

  int m_nValues[kValueCount] = {0, 0, 0, 0};
  TRV_StatusObForm m_formulas[kFormulaCount];
  TRV_SharedRef<TRV_EventPoint> m_pEventPoint;  // not owned; holds a keeper share
};
