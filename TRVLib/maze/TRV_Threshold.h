// TRV_Threshold and its family: cell edges that answer, per direction, what they show and whether they block.
#pragma once

#include "TRVLib/maze/TRV_Heading.h"
#include "TRVLib/object/TRV_SmallObject.h"

// What an edge shows toward a direction.
enum TRV_ThresholdKind : int {
  ThresholdNothing = 0,
  ThresholdWall = 1,
  ThresholdDoor = 2,
};

// The open edge. Edges hold no data: an edge is archived as its class alone. The direction
// asked is the heading of whoever meets the edge; a value that is none of the four counts as
// "any other direction" in the one-way classes.
class TRV_Threshold : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Threshold)

 public:
  void Serialize(CArchive&) override {}
  // A new edge of this edge's class, owned by the caller: what a copy through an archive
  // gives, since no edge class holds data.
  TRV_Threshold* Duplicate() const;
  virtual int GetKind(TRV_Heading direction) const { return ThresholdNothing; }
  virtual int IsBlocked(TRV_Heading direction) const { return 0; }
};

class TRV_Wall : public TRV_Threshold {
  DECLARE_SERIAL(TRV_Wall)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdWall; }
  int IsBlocked(TRV_Heading) const override { return 1; }
};

// A door never blocks here; the game's rules decide how one is passed.
class TRV_Door : public TRV_Threshold {
  DECLARE_SERIAL(TRV_Door)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdDoor; }
};

// Shows a wall that lets everyone through.
class TRV_WallDoor : public TRV_Threshold {
  DECLARE_SERIAL(TRV_WallDoor)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdWall; }
};

// One-way: passable moving north or west, a wall the other way.
class TRV_OneAwayWall : public TRV_Threshold {
  DECLARE_SERIAL(TRV_OneAwayWall)

 public:
  int GetKind(TRV_Heading d) const override { return Passes(d) ? ThresholdNothing : ThresholdWall; }
  int IsBlocked(TRV_Heading d) const override { return Passes(d) ? 0 : 1; }

 protected:
  static bool Passes(TRV_Heading d) { return d == HeadingNorth || d == HeadingWest; }
};

class TRV_OneAwayBothWall : public TRV_OneAwayWall {
  DECLARE_SERIAL(TRV_OneAwayBothWall)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdWall; }
};

class TRV_OneAwayDoor : public TRV_OneAwayWall {
  DECLARE_SERIAL(TRV_OneAwayDoor)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdDoor; }
};

// One-way the other way round: passable moving south or east.
class TRV_OneAwayRevWall : public TRV_Threshold {
  DECLARE_SERIAL(TRV_OneAwayRevWall)

 public:
  int GetKind(TRV_Heading d) const override { return Passes(d) ? ThresholdNothing : ThresholdWall; }
  int IsBlocked(TRV_Heading d) const override { return Passes(d) ? 0 : 1; }

 protected:
  static bool Passes(TRV_Heading d) { return d == HeadingEast || d == HeadingSouth; }
};

class TRV_OneAwayRevBothWall : public TRV_OneAwayRevWall {
  DECLARE_SERIAL(TRV_OneAwayRevBothWall)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdWall; }
};

class TRV_OneAwayRevDoor : public TRV_OneAwayRevWall {
  DECLARE_SERIAL(TRV_OneAwayRevDoor)

 public:
  int GetKind(TRV_Heading) const override { return ThresholdDoor; }
};
