// SaveFileBounds: the ranges that loading brings a game's and a floor's values into.
#include "game/SaveFileBounds.h"

#include <algorithm>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Far beyond anything a game reaches, and far enough from the ends of the types that the
// rules' sums, and the percentages the status dialog takes of counts, cannot overflow.
constexpr int kLargeInt = 1 << 30;
constexpr int kMaxCount = 1000000;
constexpr LONGLONG kLargeTotal = LONGLONG{1} << 62;

template <class T>
void Bound(T& value, T low, T high) {
  value = std::clamp(value, low, high);
}

// The refiner derives its candidates from the last maze by steps of one or two; these are
// the values its floors and the town's added floor are built with.
constexpr int kLeastMazeSide = 5;
constexpr int kLargestMazeSide = 12;
constexpr int kMostEnemyClass = 4;
constexpr int kMostEnemyDensity = 4;

void BoundLastMaze(ZQV_FloorCreator& maze) {
  Bound(maze.m_width, kLeastMazeSide, kLargestMazeSide);
  Bound(maze.m_height, kLeastMazeSide, kLargestMazeSide);
  if (maze.m_digger != ZQV_DiggerSingleRoad && maze.m_digger != ZQV_DiggerDivRoom &&
      maze.m_digger != ZQV_DiggerWarehouse && maze.m_digger != ZQV_DiggerComplex) {
    maze.m_digger = ZQV_DiggerSingleRoad;
  }
  Bound(maze.m_variety, -1, 1);  // -1 the town's added floor
  Bound(maze.m_enemyClass, 0, kMostEnemyClass);
  Bound(maze.m_enemyDensity, 0, kMostEnemyDensity);
  Bound(maze.m_floorNumber, 0, kLargeInt);
  Bound(maze.m_returnPoint, 0, 1);
  // -1: not chosen yet; the floor's creation draws a cell for a point outside it.
  for (int* x : {&maze.m_startX, &maze.m_goalX}) Bound(*x, -1, maze.m_width - 1);
  for (int* y : {&maze.m_startY, &maze.m_goalY}) Bound(*y, -1, maze.m_height - 1);
}

}  // namespace

void SaveFileBounds::PlaceOnFloor(TRV_GridPos& pos, const TRV_FieldFloor& floor) {
  if (floor.HasCells()) floor.WrapPos(pos);
}

void SaveFileBounds::BoundGame(ZQV_Data& data) {
  // Percentages are taken of hit points below the maximum and of fuel below a full lantern.
  Bound(data.m_hitPoints, -kMaxCount, kLargeInt);
  Bound(data.m_lanternFuel, 0, kLargeInt);
  for (int* count : {&data.m_spareFuel, &data.m_arrows, &data.m_bombs, &data.m_pickaxeUses, &data.m_diggerFuel,
                     &data.m_acid, &data.m_food, &data.m_herbs, &data.m_purpleMushrooms, &data.m_blueMushrooms,
                     &data.m_birdLime, &data.m_mealPressesLeft, &data.m_reliefPressesLeft, &data.m_airGuardTurns}) {
    Bound(*count, 0, kMaxCount);
  }
  for (int& count : data.m_supplyCounts) Bound(count, 0, kMaxCount);
  // A treasure held is held at least once (the game drops one whose count reaches 0); a
  // weapon's, bow's or armour's count is its wear.
  for (ZQV_ItemArray* treasures : {&data.m_pendingJewels, &data.m_pendingAntiques, &data.m_refiningJewels,
                                   &data.m_refiningAntiques, &data.m_ownedJewels, &data.m_ownedAntiques}) {
    for (INT_PTR i = 0; i < treasures->GetSize(); ++i) Bound(treasures->GetItem(i)->m_count, 1, kMaxCount);
  }
  for (ZQV_ItemArray* equipment : {&data.m_weapons, &data.m_bows}) {
    for (INT_PTR i = 0; i < equipment->GetSize(); ++i) Bound(equipment->GetItem(i)->m_count, 0, kLargeInt);
  }
  Bound(data.m_armour.m_count, 0, kLargeInt);
  Bound(data.m_fame, -kLargeInt, kLargeInt);
  BoundLastMaze(data.m_lastMaze);
  Bound(data.m_killReward, -kLargeInt, kLargeInt);
  for (LONGLONG* total : {&data.m_money, &data.m_turn, &data.m_lastMealTurn, &data.m_urgeTurn, &data.m_wallBumps})
    Bound(*total, -kLargeTotal, kLargeTotal);
}

void SaveFileBounds::BoundFloor(TRV_FieldFloor& floor) {
  if (!floor.HasCells()) return;
  for (int y = 0; y < floor.GetHeight(); ++y) {
    for (int x = 0; x < floor.GetWidth(); ++x) {
      auto* cell = dynamic_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
      if (!cell || !cell->m_enemy) continue;
      ZQV_Enemy& enemy = *cell->m_enemy;
      // A monster is where its cell is; the game writes nothing else.
      enemy.m_position.m_x = x;
      enemy.m_position.m_y = y;
      if (!IsHeading(enemy.m_position.m_heading)) enemy.m_position.m_heading = HeadingNorth;
      if (enemy.m_ambushGoal.m_x != -1 || enemy.m_ambushGoal.m_y != -1) floor.WrapPos(enemy.m_ambushGoal);
      // One enemy phase gives a kind at most ceil(actions / period) actions; a budget is
      // never topped up above that, so no saved budget can be larger.
      const ZQV_MonsterKind& kind = GetMonsterKind(enemy.m_monsterKind);
      const int most = kind.period > 0 ? (kind.actions + kind.period - 1) / kind.period : 0;
      Bound(enemy.m_budget, 0, std::max(0, most));
    }
  }
}
