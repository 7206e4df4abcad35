// TRV_RecordField: the player's map memory of a floor, filled cell by cell as the player walks.
#pragma once

#include "TRVLib/maze/TRV_FieldFloor.h"

// Has the size of its walking floor. Its edges are plain TRV_Wall or TRV_Door objects of
// its own and its cell objects TRV_DLay copies holding only depth, bonus and kind word.
class TRV_RecordField : public TRV_FieldFloor {
  DECLARE_SERIAL(TRV_RecordField)

 public:
  TRV_RecordField() = default;

  // Records the four edges of the cell at the position's x and y as the walking floor
  // shows them, and its dig depth, loosened-ground bonus and kind word unless all are 0
  // (the memory then keeps what it had). The cell's lay on the walking floor must be a
  // TRV_DLay when it has one.
  virtual void Record(const TRV_FieldFloor& floor, const TRV_GridPos& pos);
  // Gives every cell that has no cell object an empty TRV_DLay.
  void FillEmptyLays();
};
