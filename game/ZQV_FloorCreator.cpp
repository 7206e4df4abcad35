// ZQV_FloorCreator: archive form and CreateFloor, which carves, marks and fills a new floor.
#include "game/ZQV_FloorCreator.h"

#include <cstdint>
#include <memory>

#include "TRVLib/diggers/TRV_ComplexDigger.h"
#include "TRVLib/diggers/TRV_DivRoomDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/WeightedRandom.h"
#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(ZQV_FloorCreator, CObject, 1)

int ZQV_FloorCreator::s_gameFileVersion = 0;

// The version is shared by all creators and has to be set before one is loaded; at the initial 0,
// Serialize reads no m_extra.
void ZQV_FloorCreator::SetGameFileVersion(int version) { s_gameFileVersion = version; }

int ZQV_FloorCreator::GetGameFileVersion() { return s_gameFileVersion; }

// Copies the same fields that Serialize stores, so a new field belongs in both.
void ZQV_FloorCreator::CopyFrom(const ZQV_FloorCreator& other) {
  m_width = other.m_width;
  m_height = other.m_height;
  m_digger = other.m_digger;
  m_reserved = other.m_reserved;
  m_variety = other.m_variety;
  m_enemyClass = other.m_enemyClass;
  m_enemyDensity = other.m_enemyDensity;
  m_floorNumber = other.m_floorNumber;
  m_returnPoint = other.m_returnPoint;
  m_extra = other.m_extra;
  m_startX = other.m_startX;
  m_startY = other.m_startY;
  m_goalX = other.m_goalX;
  m_goalY = other.m_goalY;
}

// Loading must read the fields in exactly the order they are stored. Storing always writes
// m_extra, whatever the version is set to.
void ZQV_FloorCreator::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_digger << m_width << m_height;
    ar << m_reserved << m_variety << m_enemyClass << m_enemyDensity;
    ar << m_startX << m_startY << m_goalX << m_goalY;
    ar << m_floorNumber << m_returnPoint << m_extra;
  } else {
    ar >> m_digger >> m_width >> m_height;
    ar >> m_reserved >> m_variety >> m_enemyClass >> m_enemyDensity;
    ar >> m_startX >> m_startY >> m_goalX >> m_goalY;
    ar >> m_floorNumber >> m_returnPoint;
    if (s_gameFileVersion >= 3) {
      ar >> m_extra;
    } else {
      // Clears any value the object held before, since a file below version 3 carries none to
      // replace it.
      m_extra = 0;
    }
  }
}

namespace {

// Every draw of floor creation is Next of theRandom taken modulo a range, in the order
// the steps below take them.
int Draw(int range) { return theRandom.Next() % range; }
bool Coin() { return Draw(2) == 0; }

TRV_DLay* DLayAt(const TRV_FieldFloor* floor, int index) {
  return AsDLay(floor->m_cells[index].m_lay);
}

// The statement order is part of the result: moving a draw, or adding one, changes each later draw
// and so the whole floor for a given generator state.
std::unique_ptr<TRV_FieldDigger> MakeSingleRoadDigger(const ZQV_FloorCreator& c) {
  auto digger = std::make_unique<TRV_SingleRoadDigger>();
  digger->m_startX = c.m_startX;
  digger->m_startY = c.m_startY;
  digger->m_goalX = c.m_goalX;
  digger->m_goalY = c.m_goalY;
  Draw(6);  // advances the generator only; the dig never reads it
  digger->m_branchChance = 1000 + Draw(4000);
  // Gives 2 up to width + height + 1, so longer branches become possible on larger floors.
  digger->m_branchLength = 2 + Draw(c.m_width + c.m_height);
  digger->m_hugAvoidChance = Draw(10000);
  digger->m_sideTurnChance = 1000 + Draw(8000);
  digger->m_mainTurnChance = 1000 + Draw(8000);
  // The halving coins come after both base draws. A turn chance of 1000 to 8999 thus ends up
  // between 500 and 8999.
  if (Coin()) digger->m_sideTurnChance /= 2;
  if (Coin()) digger->m_mainTurnChance /= 2;
  // Without variety these chances are zero and no draws are taken, so the generator also stands at
  // a different point afterwards.
  if (c.m_variety > 0) {
    digger->m_awayChance = 1000 + Draw(7000);
    digger->m_sideDoorChance = Draw(9000);
    digger->m_mainDoorChance = Draw(9000);
    if (Coin()) digger->m_sideDoorChance /= 2;
    if (Coin()) digger->m_mainDoorChance /= 2;
  } else {
    digger->m_awayChance = 0;
    digger->m_sideDoorChance = 0;
    digger->m_mainDoorChance = 0;
  }
  return digger;
}

const int kPresetWeights[4] = {1, 1, 1, 1};

std::unique_ptr<TRV_FieldDigger> MakeDivRoomDigger(const ZQV_FloorCreator& c) {
  static const int kRows[4][4] = {{1, 2, 1, 2}, {1, 2, 2, 4}, {2, 4, 4, 12}, {2, 6, 8, 25}};
  auto digger = std::make_unique<TRV_DivRoomDigger>();
  // The number of leading rows of kRows on offer, with equal weights: a width of 7 offers the
  // first two, 10 the first three and 12 all four. The coarser presets are thus kept for wider
  // floors.
  const int n = c.m_width < 8 ? 2 : c.m_width < 12 ? 3 : 4;
  const int* row = kRows[WeightedRandomIndex(kPresetWeights, n)];
  digger->m_minSide = row[0];
  digger->m_keepSide = row[1];
  digger->m_minArea = row[2];
  digger->m_keepArea = row[3];
  if (c.m_variety > 0) {
    // The range is 10001 so that 10000, the full chance, can be drawn too.
    digger->m_corridorChance = Draw(10001);
    digger->m_joinChance = Draw(10001);
    digger->m_openingDoorChance = Draw(10001);
    digger->m_joinDoorChance = Draw(10001);
    // The cap keeps a doubled chance within ten-thousandths: 3000 becomes 6000, but 7000 becomes
    // 10000.
    if (Coin()) digger->m_openingDoorChance = std::min(digger->m_openingDoorChance * 2, 10000);
    if (Coin()) digger->m_joinDoorChance = std::min(digger->m_joinDoorChance * 2, 10000);
  } else {
    digger->m_corridorChance = 10000;
    digger->m_joinChance = 10000;
    digger->m_openingDoorChance = 0;
    digger->m_joinDoorChance = 10000;
  }
  return digger;
}

std::unique_ptr<TRV_FieldDigger> MakeWarehouseDigger(const ZQV_FloorCreator& c) {
  static const int kRows[4][2] = {{1, 2}, {1, 2}, {2, 4}, {2, 5}};
  auto digger = std::make_unique<TRV_WarehouseDigger>();
  digger->m_startX = c.m_startX;
  digger->m_startY = c.m_startY;
  digger->m_goalX = c.m_goalX;
  digger->m_goalY = c.m_goalY;
  const int w = c.m_width;
  const int n = w < 9 ? 2 : w <= 12 ? 3 : 4;
  const int* row = kRows[WeightedRandomIndex(kPresetWeights, n)];
  digger->m_minRoomSize = row[0];
  digger->m_maxRoomSize = row[1];
  // This call is handed the generator, so it has to stay between the preset draw and the door
  // draws.
  digger->m_crossCorridors = TRV_WarehouseDigger::DrawCrossCorridors(w, theRandom);
  if (c.m_variety > 0) {
    // The sum of two draws covers 0 to 10000 but favours middling values. They are separate
    // statements because the operands of one + may be evaluated in either order.
    const int first = Draw(5001);
    digger->m_doorChance = first + Draw(5001);
  } else {
    digger->m_doorChance = 0;
  }
  return digger;
}

// All settings are fixed, so unlike the other makers this one leaves the generator untouched.
std::unique_ptr<TRV_FieldDigger> MakeComplexDigger() {
  auto digger = std::make_unique<TRV_ComplexDigger>();
  digger->m_minSide = 5;
  digger->m_keepSide = 15;
  digger->m_minArea = 50;
  digger->m_keepArea = 150;
  digger->m_corridorChance = 0;
  digger->m_joinChance = 0;
  digger->m_openingDoorChance = 10000;
  digger->m_joinDoorChance = 0;
  return digger;
}

// The enemy request and the class rate of a floor, drawn in that order.
void MakeEnemyRequest(const ZQV_FloorCreator& c, bool complex, ZQV_EnemyRequest& request, int& classRate,
                      int& enemyShare) {
  const int cells = c.m_width * c.m_height;
  request = ZQV_EnemyRequest();
  if (complex) {
    request.classCode = 7;
    // One monster per eight cells, rounded down, without a draw: a 16 by 16 floor asks for 32.
    request.count = cells / 8;
    classRate = 10000;
    enemyShare = 10000;
  } else {
    switch (c.m_enemyClass) {
      case 0: request.classCode = 0, classRate = 1000; break;
      case 1: request.classCode = 1, classRate = 3000; break;
      // The index 0 to 3 becomes class code 2 to 5, the range in which PlaceEnemies mixes in mild
      // kinds.
      case 2: request.classCode = 2 + WeightedRandomIndex(kPresetWeights, 4), classRate = 5000; break;
      case 3:
        request.classCode = 2 + WeightedRandomIndex(kPresetWeights, 4), classRate = 7000;
        // Limits the class and mild kinds alike to those with this bit in their moveFlags.
        request.moveMask = 4;
        break;
      case 4: request.classCode = 6, classRate = 9000; break;
      default: request.classCode = 0, classRate = 0; break;
    }
    enemyShare = 0;
    if (c.m_enemyDensity > 0) {
      // The divisor falls from 20 at density 1 to 5 at density 4. Density 5 would make it zero,
      // which is why CreateFloor refuses anything above 4.
      const int q = cells / (25 - 5 * c.m_enemyDensity);
      request.count = (q + 1) / 2 + Draw(q + 2);
      // The divisor is the largest count the line above can give, so the share never passes 10000.
      // With 100 cells and density 3, q is 10, the count is 5 to 16, and a count of 8 gives 8 *
      // 10000 / 16 = 5000.
      enemyShare = request.count * 10000 / (q + 1 + (q + 1) / 2);
    }
  }
  // A small floor can draw a count of 0; the rates are then cleared so that PopulateFloor is not
  // told of enemies that do not exist.
  if (request.count < 1) {
    request.count = 0;
    classRate = 0;
    enemyShare = 0;
  }
}

int Clamp10000(int v) { return v < 0 ? 0 : v > 10000 ? 10000 : v; }

// Bend share and wall share of a carved floor, in ten-thousandths.
void MeasureFloor(const TRV_FieldFloor& floor, int& bendShare, int& wallShare) {
  static const TRV_Heading kSides[4] = {HeadingNorth, HeadingWest, HeadingSouth, HeadingEast};
  const int w = floor.GetWidth(), h = floor.GetHeight();
  int closedSides = 0, bends = 0;
  for (int y = 0; y < h; ++y) {
    const TRV_Block* row = &floor.m_cells[w * y];
    // Below the last row comes row 0 again, so the bottom cells find their south edge in the top
    // row's north edges.
    const TRV_Block* below = &floor.m_cells[w * (y + 1 < h ? y + 1 : 0)];
    for (int x = 0; x < w; ++x) {
      // The cell's four edges as GetThresholdSlot finds them: the east and south edges
      // belong to the neighbours, wrapped.
      const TRV_Threshold* edges[4] = {row[x].m_north, row[x].m_west, below[x].m_north,
                                       row[x + 1 < w ? x + 1 : 0].m_west};
      bool blockedSide[4];
      for (int k = 0; k < 4; ++k) {
        const int kind = edges[k] ? edges[k]->GetKind(kSides[k]) : ThresholdNothing;
        // Counts sides, not edges: a wall between two cells is met once from each of them. Doors
        // count as closed here even when they can be passed, while the bend test below asks
        // IsBlocked.
        if (kind == ThresholdWall || kind == ThresholdDoor) ++closedSides;
        blockedSide[k] = edges[k] && edges[k]->IsBlocked(kSides[k]);
      }
      const bool n = blockedSide[0], wb = blockedSide[1], s = blockedSide[2], e = blockedSide[3];
      const int blocked = n + e + s + wb;
      // A bend is a dead end or a corner. With two sides blocked, n != s means one of them is
      // north or south and the other east or west; a straight corridor has n == s and is not
      // counted.
      if (blocked == 3 || (blocked == 2 && n != s)) ++bends;
    }
  }
  // 64-bit products: a floor of the largest size has more than 200000 sides.
  const std::int64_t edges = std::int64_t{2} * w * h - w - h;
  // The subtracted value is the number of inner edges, and sides beyond it make up the share: a 10
  // by 10 floor has 180, so 270 closed sides give 90 * 10000 / 180 = 5000. The divisor is at least
  // 1 because CreateFloor refuses floors of fewer than two cells.
  wallShare = Clamp10000(static_cast<int>((closedSides - edges) * 10000 / edges));
  bendShare = Clamp10000(static_cast<int>(std::int64_t{bends} * 10000 / (w * h)));
}

}  // namespace

// The caller owns the returned floor and the map put in *outMap; on refusal both are null. The
// call also rewrites m_digger, may rewrite the start and goal, and changes the refiner cells of
// previous.
TRV_FieldFloor* ZQV_FloorCreator::CreateFloor(TRV_FieldFloor* previous, TRV_RecordField** outMap) {
  if (outMap) *outMap = nullptr;
  const int w = m_width, h = m_height;
  if (w < 1 || h < 1 || w > TRV_FieldFloor::kMaxSide || h > TRV_FieldFloor::kMaxSide || w * h < 2 ||
      m_enemyDensity > 4) {
    return nullptr;
  }

  auto floor = std::make_unique<TRV_FieldFloor>();
  const int floorId = static_cast<int>(~static_cast<unsigned>(m_floorNumber));  // -1 - floor number
  floor->SetSize(w, h, floorId);

  if (previous && previous->HasCells()) {
    const int cells = previous->GetWidth() * previous->GetHeight();
    for (int i = 0; i < cells; ++i) {
      const TRV_DLay* lay = DLayAt(previous, i);
      // The previous floor's exit is still a refiner if no floor has been made from it yet, and
      // down stairs otherwise, so both are accepted. The first match in row-major order sets the
      // start, placing the new up stairs at the same x and y.
      if (lay && (lay->GetCellKind() == CellDownStairs || lay->GetCellKind() == CellRefiner)) {
        m_startX = i % previous->GetWidth();
        m_startY = i / previous->GetWidth();
        break;
      }
    }
  }
  // Also catches an exit of a larger previous floor that lies outside this one.
  if (!floor->IsInside(m_startX, m_startY)) {
    m_startX = Draw(w);
    m_startY = Draw(h);
  }
  // A goal that is already valid is kept without a draw. The loop can end because the size check
  // guarantees a second cell besides the start.
  while (!floor->IsInside(m_goalX, m_goalY) || (m_goalX == m_startX && m_goalY == m_startY)) {
    m_goalX = Draw(w);
    m_goalY = Draw(h);
  }

  std::unique_ptr<TRV_FieldDigger> digger;
  // Only the width decides this, and no draw is spent on choosing the digger.
  if (w >= 16) {
    m_digger = ZQV_DiggerComplex;
    digger = MakeComplexDigger();
  } else {
    m_digger = Draw(3);
    switch (m_digger) {
      case ZQV_DiggerSingleRoad: digger = MakeSingleRoadDigger(*this); break;
      case ZQV_DiggerDivRoom: digger = MakeDivRoomDigger(*this); break;
      default: digger = MakeWarehouseDigger(*this); break;
    }
  }
  const bool complex = m_digger == ZQV_DiggerComplex;

  {
    // The digger works on a separate field, which is copied over once carved. The cells of plain
    // are detached before it is destroyed at the end of this block.
    std::unique_ptr<TRV_FieldFloor> plain(TRV_FieldDigger::MakePlainField(w, h));
    digger->Dig(plain.get());
    floor->BlitWrapped(0, 0, *plain);
    for (int i = 0; i < w * h; ++i) plain->m_cells[i].Detach();
  }

  for (int i = 0; i < w * h; ++i) {
    TRV_Block& cell = floor->m_cells[i];
    // Each cell gets a TRV_DLay that takes over the mark and number of the lay it replaces, which
    // is deleted only after they are read. From here on DLayAt on this floor can be used without a
    // null check.
    auto* lay = new TRV_DLay;
    if (cell.m_lay) {
      lay->m_mark = cell.m_lay->m_mark;
      lay->m_number = cell.m_lay->m_number;
      delete cell.m_lay;
    }
    cell.m_lay = lay;
  }
  if (complex) {
    // One coin per cell in row-major order.
    for (int i = 0; i < w * h; ++i) {
      TRV_DLay* lay = DLayAt(floor.get(), i);
      // Heads gives tint 2 to 7 from the lay's number, so 8 becomes 8 % 6 + 2 = 4; tails gives 1.
      // The unsigned cast keeps a negative number from yielding a negative remainder.
      lay->SetTint(Coin() ? static_cast<int>(static_cast<unsigned>(lay->m_number) % 6u) + 2 : 1);
    }
  }
  // Has to follow the replacement of the lays, which would discard the cell kinds, and precede
  // PlaceEnemies, which looks for the up stairs.
  DLayAt(floor.get(), m_startX + w * m_startY)->SetCellKind(CellUpStairs);
  DLayAt(floor.get(), m_goalX + w * m_goalY)->SetCellKind(CellRefiner);

  if (previous && previous->HasCells()) {
    const int cells = previous->GetWidth() * previous->GetHeight();
    for (int i = 0; i < cells; ++i) {
      TRV_DLay* lay = DLayAt(previous, i);
      // Now that a floor lies beyond it, the refiner turns into stairs. This waits until the size
      // check has passed, so a refused call leaves previous unchanged.
      if (lay && lay->GetCellKind() == CellRefiner) lay->SetCellKind(CellDownStairs);
    }
  }

  auto map = std::make_unique<TRV_RecordField>();
  map->SetSize(w, h, floor->m_floorNumber);
  map->FillEmptyLays();

  ZQV_EnemyRequest enemies;
  ZQV_PopulationRequest population;
  MakeEnemyRequest(*this, complex, enemies, population.classRate, population.enemyShare);
  // Runs before PopulateFloor, which thus receives a floor with its monsters already standing on
  // it.
  PlaceEnemies(floor.get(), enemies);

  population.width = w;
  population.height = h;
  population.digger = m_digger;
  MeasureFloor(*floor, population.bendShare, population.wallShare);
  population.returnPoints = m_returnPoint;
  population.extra = m_extra;
  PopulateFloor(floor.get(), m_floorNumber, population);

  // Without outMap the map is simply freed on return.
  if (outMap) *outMap = map.release();
  return floor.release();
}
