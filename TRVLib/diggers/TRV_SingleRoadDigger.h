// TRV_SingleRoadDigger: one winding main road from start to goal, dead-end branches and fill-in roads.
#pragma once

#include <vector>

#include "TRVLib/diggers/TRV_FieldDigger.h"
#include "TRVLib/maze/TRV_GridPos.h"

// How a road extension chooses its cells.
enum TRV_RoadMode : int {
  RoadMain = 0,    // enters untouched cells only, steers by the goal
  RoadBranch = 1,  // enters untouched cells only, ends at the branch length
  RoadFillIn = 2,  // enters any cell its own extension has not visited, ends on meeting the maze
};

// Expects a plain field (every edge a wall, every mark 0) and start and goal distinct cells
// inside it. The result is a tree: every cell dug, no two cells joined by two ways.
class TRV_SingleRoadDigger : public TRV_FieldDigger {
  DECLARE_SERIAL(TRV_SingleRoadDigger)

 public:
  TRV_SingleRoadDigger() = default;
  void Dig(TRV_FieldFloor* floor) override;

  // The heading in which a road leaves the position's cell next, or 0; a heading of 0 at the
  // position makes the four roles random.
  TRV_Heading ChooseStep(TRV_FieldFloor* floor, const TRV_GridPos& pos, TRV_Heading avoid,
                         int mode);
  // Carves from the position's cell in its heading (the next cell must be inside the floor).
  // 1 when the road ended properly, 0 when it backed out completely.
  int ExtendRoad(TRV_FieldFloor* floor, const TRV_GridPos& pos, TRV_Heading previous,
                 int stepBase, int mode);

  int m_startX = 0;
  int m_startY = 0;
  int m_goalX = 0;
  int m_goalY = 0;
  int m_sideTurnChance = 3000;  // per step of a branch or fill-in road
  int m_mainTurnChance = 3000;
  int m_awayChance = 3000;      // main road, free to turn either way, turns away from the goal
  int m_sideDoorChance = 1000;  // an edge dug through by a branch or fill-in road becomes a door
  int m_mainDoorChance = 500;
  int m_branchChance = 3000;    // per main-road cell
  int m_branchLength = 10;      // a branch stops once its step number reaches this
  int m_hugAvoidChance = 10000; // keeps a road from running alongside itself

 private:
  // Runs a road from an origin cell in the first heading; with retry, tries the origin's other
  // ways out while attempts back out, so that a road in a strip one cell wide that first
  // heads the wrong way still ends properly.
  void RoadFrom(TRV_FieldFloor* floor, int x, int y, TRV_Heading first, int mode, bool retry);
  void Seal(TRV_FieldFloor* floor);

  // The lays marked visited by the road under way. After the first road of a dig has
  // cleared the bit in the whole floor, only they carry it, so later roads clear just them.
  std::vector<TRV_Lay*> m_visited;
  bool m_visitedOnlyListed = false;
};
