// SaveFileBounds: values a loaded game or floor may hold only in range, brought into it.
#pragma once

class TRV_FieldFloor;
class ZQV_Data;
struct TRV_GridPos;

// What SaveFileCheck accepts may still hold values that no game writes and that would
// overflow, loop or index outside a floor in play. These are brought into the range the
// game itself keeps them in, when the file is read; nothing else is changed, so a file the
// game wrote loads exactly as it was.
class SaveFileBounds {
 public:
  // The counters, supplies, 64-bit totals and last maze of a game read from its file.
  static void BoundGame(ZQV_Data& data);
  // Every cell of a walking floor read from its file: its monster stands in that cell with
  // no more actions than one enemy phase gives its kind; depths, fuses and stamps in range.
  static void BoundFloor(TRV_FieldFloor& floor);
  // A position wrapped onto the floor it is on.
  static void PlaceOnFloor(TRV_GridPos& pos, const TRV_FieldFloor& floor);
};
