// TRV_Position: a grid position with its place and floor, archived with the place as an index.
#pragma once

#include "platform/afx/CObject.h"
#include "TRVLib/maze/TRV_GridPos.h"

class TRV_PlaceObject;

class TRV_Position : public CObject {
  DECLARE_SERIAL(TRV_Position)

 public:
  TRV_Position() = default;

  // Copies heading, x and y; place, tag and floor stay.
  void Set(const TRV_GridPos& pos) { m_gridPos = pos; }
  // The place is written as its index in the world's place list (-1 when absent) and comes
  // back null when the stored index names no entry.
  void Serialize(CArchive& ar) override;

  TRV_GridPos m_gridPos;
  TRV_PlaceObject* m_place = nullptr;  // not owned
  int m_placeTag = 0;                  // travels with the place; never interpreted here
  int m_floor = 0;
};
