// TRV_ComplexDigger: a divided-room digger that digs each room as a sub-maze of a random kind.
#pragma once

#include "TRVLib/diggers/TRV_DivRoomDigger.h"

// Rooms are numbered 0, 1, 2, ... in the order the division reports them; every lay of a
// room carries its number. A room of fewer than two cells has no distinct start and goal and
// is only numbered.
class TRV_ComplexDigger : public TRV_DivRoomDigger {
  DECLARE_SERIAL(TRV_ComplexDigger)

 public:
  TRV_ComplexDigger() = default;
  void Dig(TRV_FieldFloor* floor) override;
  void OnRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect) override;

  int m_roomCount = 0;  // rooms dug so far in the current dig

 private:
  TRV_FieldDigger* MakeSubDigger(int w, int h, int startX, int startY, int goalX, int goalY);
};
