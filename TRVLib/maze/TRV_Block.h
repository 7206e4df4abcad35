// TRV_Block: one floor cell with its north and west edges, its content and an event-point reference.
#pragma once

#include "platform/afx/CObject.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_Threshold;
class TRV_Lay;
class TRV_EventPoint;

class TRV_Block : public CObject {
  DECLARE_SERIAL(TRV_Block)

 public:
  TRV_Block() = default;
  ~TRV_Block() override;

  // Copies the four references: both cells then share the objects, so the caller clears one
  // side before either is destroyed.
  void Assign(const TRV_Block& other);
  // Sets all four references to null without deleting anything.
  void Detach();
  // Writes north edge, west edge, lay and event point as object references. Loading refuses
  // an edge or lay tag that points back at an object already read: each has one owner, and
  // an event point of any class but TRV_EventPoint.
  void Serialize(CArchive& ar) override;

  TRV_Threshold* m_north = nullptr;  // owned; null is an open side
  TRV_Threshold* m_west = nullptr;   // owned
  TRV_Lay* m_lay = nullptr;          // owned
  // Event point, referenced only: one set by code belongs to its maker; one a load made is
  // held through the shared-object keeper and released with the cell. Nothing in the maze
  // world sets one.
  TRV_SharedRef<TRV_EventPoint> m_eventPoint;
};
