// TRV_DivRoomDigger: opens the floor and divides it recursively by wall lines and corridors into rooms.
#pragma once

#include "TRVLib/diggers/TRV_FieldDigger.h"

enum TRV_SplitOrientation : int {
  SplitHorizontal = 0,  // divides the height by a wall line running west to east
  SplitVertical = 1,    // divides the width
};

// Marks every cell 4 (room area); corridor cells get mark 1, which is how a later corridor
// recognises an earlier one. Parameters are clamped at the start of Dig: m_minSide and
// m_minArea at least 1.
class TRV_DivRoomDigger : public TRV_FieldDigger {
  DECLARE_SERIAL(TRV_DivRoomDigger)

 public:
  TRV_DivRoomDigger() = default;
  void Dig(TRV_FieldFloor* floor) override;
  // Called once for every final room, in the order of the division: at each division the
  // second part's subtree is finished before the first part is reported.
  virtual void OnRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect) {}

  // Divides the rectangle if the rules allow it (and recurses): 1; 0 when it stays a room.
  int TrySplit(TRV_FieldFloor* floor, const TRV_CellRect& rect);
  void Split(TRV_FieldFloor* floor, const TRV_CellRect& rect, int orientation, int offset,
             bool corridor);
  // Walls the north side of the top row (side 1) or the west side of the left column (side 8),
  // leaving one opening: a door with m_openingDoorChance, else an open edge object.
  void BuildWallLine(TRV_FieldFloor* floor, const TRV_CellRect& rect, int side);

  int m_minSide = 2;    // no room side becomes shorter
  int m_keepSide = 3;   // with m_keepArea: small rectangles may stay undivided on a coin toss
  int m_minArea = 4;    // a rectangle below twice this area is never divided
  int m_keepArea = 9;
  int m_corridorChance = 5000;     // a division is a one-cell corridor between two wall lines
  int m_joinChance = 10000;        // tried at each corridor end, to open into a corridor beyond
  int m_openingDoorChance = 10000; // a wall line's opening is a door
  int m_joinDoorChance = 0;        // a north-south corridor's join is a door
};
