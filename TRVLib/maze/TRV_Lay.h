// TRV_Lay: the base of cell contents, with the diggers' mark bits and the step or room number.
#pragma once

#include "TRVLib/object/TRV_SmallObject.h"

class CDC;
class CRect;
struct POINT;

// Mark bits written by the diggers.
enum TRV_LayMark : int {
  LayMarkDug = 1,       // part of the maze
  LayMarkMainRoad = 2,  // on the single-road digger's main road
  LayMarkRoom = 4,      // set on every cell by the room-building diggers before they start
  LayMarkVisited = 8,   // visited by the road extension under way
};

class TRV_Lay : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Lay)

 public:
  TRV_Lay() = default;
  void Serialize(CArchive& ar) override;
  // Drawing hooks for the game's cell contents; the base draws nothing.
  virtual void DrawCell(CDC* dc, const CRect& rect, int flag) {}
  virtual void DrawMapCell(CDC* dc, const CRect& rect, int flag) {}
  virtual void DrawTint(CDC* dc, const POINT* corners) {}  // four corner points

  int m_mark = 0;
  // Step number along a road, or room number; the game keeps its map check mark in bits 28-30.
  int m_number = 0;
};
