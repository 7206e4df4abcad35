// TRV_WarehouseDigger: bands of walled rooms back to back with corridors, cut by straight cross corridors.
#pragma once

#include "TRVLib/diggers/TRV_FieldDigger.h"
#include "TRVLib/maze/TRV_GridPos.h"

// Marks every cell 4 (room area); corridor cells get mark 1. Parameters are clamped at the
// start of Dig: m_minRoomSize at least 1, m_maxRoomSize at least m_minRoomSize.
class TRV_WarehouseDigger : public TRV_FieldDigger {
  DECLARE_SERIAL(TRV_WarehouseDigger)

 public:
  TRV_WarehouseDigger() = default;
  void Dig(TRV_FieldFloor* floor) override;
  // Walls the four sides of the rectangle and opens one entrance on the given side (a
  // heading, 0 for none) at offset position along it, limited to the side's length.
  void BuildRoom(TRV_FieldFloor* floor, const TRV_CellRect& rect, TRV_Heading side, int position,
                 bool door);
  // A straight corridor from the position's cell in its heading to the edge of the floor.
  void BuildCrossCorridor(TRV_FieldFloor* floor, const TRV_GridPos& pos);
  // The cross corridors beyond the start's and the goal's for a floor of the given width,
  // drawn from random (one or two draws): none up to 6 columns, 0 or 1 up to 8, 1 or 2 up
  // to 12, 2 or 3 up to 15, and 2 to 4 beyond.
  static int DrawCrossCorridors(int width, TRV_Random& random);

  int m_startX = 0;  // the start's column (or row) always gets a cross corridor
  int m_startY = 0;
  int m_goalX = 0;   // likewise
  int m_goalY = 0;
  int m_minRoomSize = 1;  // each room extent, along the band and across it
  int m_maxRoomSize = 2;
  int m_doorChance = 10000;  // a band's entrances, and a cross corridor's, are doors
  int m_crossCorridors = 0;  // beyond those through the start and the goal

 private:
  void LayBand(TRV_FieldFloor* floor, const TRV_GridPos& from, int along, int across,
               TRV_Heading entrance, int offset, bool door);
};
