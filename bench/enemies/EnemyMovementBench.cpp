// Speed of ZQV_Enemy::TakeTurn for a hunter of territory 4 on 12 x 12 floors, easy to worst.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"

namespace {

constexpr int kFarHunter = 19;  // hunts, passes nothing, territory 4

std::unique_ptr<TRV_FieldFloor> OpenFloor() {
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(12, 12, -1);
  for (int i = 0; i < 144; ++i) floor->m_cells[i].m_lay = new TRV_DLay;
  return floor;
}

void Wall(TRV_FieldFloor& floor, int x, int y, TRV_Heading side) {
  TRV_Threshold** slot = floor.GetThresholdSlot(x, y, side);
  delete *slot;
  *slot = new TRV_Wall;
}

ZQV_Enemy* PutHunter(TRV_FieldFloor& floor, int x, int y) {
  auto* enemy = new ZQV_Enemy;
  enemy->m_monsterKind = kFarHunter;
  enemy->m_position.Set(x, y, HeadingNorth);
  static_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay)->SetEnemy(enemy);
  return enemy;
}

TRV_GridPos Player(int x, int y) {
  TRV_GridPos pos;
  pos.Set(x, y, HeadingNorth);
  return pos;
}

void RunTurns(benchmark::State& state, TRV_FieldFloor& floor, ZQV_Enemy& enemy, const TRV_GridPos& player) {
  theRandom.SetSeed(1);
  for (auto _ : state) benchmark::DoNotOptimize(enemy.TakeTurn(floor, player));
}

// The player four cells off, across an open floor.
void BM_HuntAcrossAnOpenFloor(benchmark::State& state) {
  auto floor = OpenFloor();
  ZQV_Enemy* enemy = PutHunter(*floor, 5, 5);
  RunTurns(state, *floor, *enemy, Player(9, 9));
}
BENCHMARK(BM_HuntAcrossAnOpenFloor);

// The player walled into his cell: no path exists, and every path of the territory fails.
void BM_HuntThePlayerWalledIn(benchmark::State& state) {
  auto floor = OpenFloor();
  for (TRV_Heading side : {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest}) Wall(*floor, 6, 6, side);
  ZQV_Enemy* enemy = PutHunter(*floor, 5, 5);
  RunTurns(state, *floor, *enemy, Player(6, 6));
}
BENCHMARK(BM_HuntThePlayerWalledIn);

// The worst floor found: the one way to the player (5, 3) passes (1, 3), which the search
// may only leave toward him through the cell it came from, so every path of the open room
// below row 4 ends there and fails. The search gives up at its step limit.
void BM_HuntThroughADeadEndTurn(benchmark::State& state) {
  auto floor = OpenFloor();
  for (int x = 0; x < 12; ++x) {
    if (x != 2) Wall(*floor, x, 4, HeadingNorth);
  }
  Wall(*floor, 2, 3, HeadingNorth);
  Wall(*floor, 3, 3, HeadingNorth);
  Wall(*floor, 3, 3, HeadingEast);
  Wall(*floor, 1, 3, HeadingWest);
  Wall(*floor, 5, 3, HeadingWest);
  Wall(*floor, 5, 3, HeadingEast);
  ZQV_Enemy* enemy = PutHunter(*floor, 5, 6);
  RunTurns(state, *floor, *enemy, Player(5, 3));
}
BENCHMARK(BM_HuntThroughADeadEndTurn)->Unit(benchmark::kMillisecond);

// Created 12 x 12 floors, the hunter on every fifth free cell, the player on every cell of
// its territory; one iteration is one turn of one of those pairs.
void BM_HuntOnCreatedFloors(benchmark::State& state) {
  struct Pair {
    TRV_FieldFloor* floor;
    ZQV_Enemy* enemy;
    TRV_GridPos player;
  };
  std::vector<std::unique_ptr<TRV_FieldFloor>> floors;
  std::vector<Pair> pairs;
  for (int seed = 1; seed <= 16; ++seed) {
    theRandom.SetSeed(seed);
    ZQV_FloorCreator creator;
    creator.m_width = creator.m_height = 12;
    creator.m_variety = seed % 2;
    creator.m_enemyClass = seed % 5;
    creator.m_enemyDensity = 1 + seed % 4;
    TRV_RecordField* map = nullptr;
    floors.emplace_back(creator.CreateFloor(nullptr, &map));
    delete map;
    TRV_FieldFloor& floor = *floors.back();
    for (int i = seed % 5; i < 144; i += 5) {
      auto* lay = static_cast<TRV_DLay*>(floor.m_cells[i].m_lay);
      if (lay->m_enemy) continue;
      ZQV_Enemy* enemy = PutHunter(floor, i % 12, i / 12);
      for (int y = i / 12 - 4; y <= i / 12 + 4; ++y) {
        for (int x = i % 12 - 4; x <= i % 12 + 4; ++x) {
          if (floor.IsInside(x, y)) pairs.push_back({&floor, enemy, Player(x, y)});
        }
      }
      i += 5;  // leave the neighbours free
    }
  }
  theRandom.SetSeed(1);
  std::size_t next = 0;
  for (auto _ : state) {
    const Pair& pair = pairs[next++ % pairs.size()];
    benchmark::DoNotOptimize(pair.enemy->TakeTurn(*pair.floor, pair.player));
  }
}
BENCHMARK(BM_HuntOnCreatedFloors);

}  // namespace
