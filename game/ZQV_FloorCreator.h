// ZQV_FloorCreator: the parameters of one maze floor and the operations that build and fill it.
#pragma once

#include "platform/afx/CObject.h"

class TRV_FieldFloor;
class TRV_RecordField;
class TRV_Threshold;

// The digger that carved a floor, as kept in ZQV_FloorCreator::m_digger.
enum ZQV_DiggerKind {
  ZQV_DiggerSingleRoad = 0,
  ZQV_DiggerDivRoom = 1,
  ZQV_DiggerWarehouse = 2,
  ZQV_DiggerComplex = 6,
};

// What enemy placement is asked for.
struct ZQV_EnemyRequest {
  int classCode = 0;  // 0 to 7, which monster kinds may appear
  int count = 0;
  int reserved = 0;
  int moveMask = 0;   // movement bits a kind must share; 0 any
};

// What floor population is asked for; rates and shares in ten-thousandths.
struct ZQV_PopulationRequest {
  int width = 0;
  int height = 0;
  int digger = 0;      // ZQV_DiggerKind
  int classRate = 0;   // D: strength of the floor
  int enemyShare = 0;  // E: how full of monsters it is
  int bendShare = 0;   // B: share of cells that are bends
  int wallShare = 0;   // W: share of inner edges that are walls or doors
  int reserved = 0;
  int returnPoints = 0;  // cells that become return points, 0 or 1
  int extra = 0;         // not read
};

class ZQV_FloorCreator : public CObject {
  DECLARE_SERIAL(ZQV_FloorCreator)

 public:
  ZQV_FloorCreator() = default;
  // Copies every parameter (the candidates of the maze choice start from the last maze).
  void CopyFrom(const ZQV_FloorCreator& other);

  // The version of the game file being loaded, set by the game file's loading (0 before
  // any load); below 3, a creator is read without m_extra (52 bytes, not 56).
  static void SetGameFileVersion(int version);
  static int GetGameFileVersion();

  // Embedded in the game file without an object tag.
  void Serialize(CArchive& ar) override;

  // Builds a new floor (owned by the caller) with its map memory (stored in *outMap, also
  // owned by the caller), writing back m_digger and the start and goal used; the old
  // refiner of the previous floor, if any, becomes the down stairs. Null, with *outMap
  // null, when the creator cannot give a floor: a side below 1 or above the largest
  // floor, a single cell (no goal apart from the start), or an enemy density above 4.
  TRV_FieldFloor* CreateFloor(TRV_FieldFloor* previous, TRV_RecordField** outMap);

  // Puts the requested monsters on the floor, never on the up stairs; every cell must
  // hold a TRV_DLay.
  void PlaceEnemies(TRV_FieldFloor* floor, const ZQV_EnemyRequest& request);
  // Buries the floor's finds, makes and lays their hints and marks the return points;
  // every cell must hold a TRV_DLay and the stairs and refiner be marked.
  void PopulateFloor(TRV_FieldFloor* floor, int floorNumber, const ZQV_PopulationRequest& request);

  // How the place hints' small maps copy the floor's edges: a new edge owned by the
  // caller, null for null. TRV_Threshold::Duplicate unless a test sets the archive
  // round trip (CloneBySerialization) to compare the two; null restores the default.
  // GUI thread only.
  using EdgeCopy = TRV_Threshold* (*)(const TRV_Threshold*);
  static void SetEdgeCopy(EdgeCopy copy);

  int m_width = -1;
  int m_height = -1;
  int m_digger = 0;        // ZQV_DiggerKind, written by CreateFloor
  int m_reserved = 0;      // kept and saved, never read
  int m_variety = 0;       // above 0 lets the diggers draw doors, corridors and detours
  int m_enemyClass = 0;    // 0 to 4
  int m_enemyDensity = 0;  // 0 (no monsters) to 4
  int m_floorNumber = 0;   // index of the floor to build; 0 is the first under the town
  int m_returnPoint = 0;   // 1: the floor gets a return point
  int m_extra = 0;         // saved from game-file version 3 on; handed on, never read
  int m_startX = -1;       // the up stairs
  int m_startY = -1;
  int m_goalX = -1;        // the refiner
  int m_goalY = -1;

 private:
  static int s_gameFileVersion;
  static EdgeCopy s_edgeCopy;
};
