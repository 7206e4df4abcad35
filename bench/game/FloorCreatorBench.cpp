// Speed of ZQV_FloorCreator::CreateFloor: one floor of each digger kind, and the refiner's 20 candidates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "TRVLib/TRV_FieldFloor.h"
#include "TRVLib/TRV_Random.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"

namespace {

void FillCreator(ZQV_FloorCreator& c, int w, int h, int i) {
  c.m_width = w;
  c.m_height = h;
  c.m_variety = 1;
  c.m_enemyClass = i % 5;
  c.m_enemyDensity = 1 + i % 4;
  c.m_returnPoint = i % 2;
  c.m_floorNumber = 3;
  c.m_startX = c.m_startY = c.m_goalX = c.m_goalY = -1;
}

void Create(ZQV_FloorCreator& c) {
  TRV_RecordField* map = nullptr;
  std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
  delete map;
  benchmark::DoNotOptimize(floor.get());
}

// Seeds whose floor the digger kind of that number carves (the kind is drawn inside).
std::vector<int> SeedsFor(int kind, int w, int h) {
  std::vector<int> seeds;
  for (int seed = 1; seeds.size() < 64; ++seed) {
    theRandom.SetSeed(seed);
    ZQV_FloorCreator c;
    FillCreator(c, w, h, seed);
    Create(c);
    if (c.m_digger == kind) seeds.push_back(seed);
  }
  return seeds;
}

void BM_CreateFloor(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int w = kind == ZQV_DiggerComplex ? 16 : 12, h = kind == ZQV_DiggerComplex ? 16 : 12;
  const std::vector<int> seeds = SeedsFor(kind, w, h);
  std::size_t i = 0;
  for (auto _ : state) {
    const int seed = seeds[i++ % seeds.size()];
    theRandom.SetSeed(seed);
    ZQV_FloorCreator c;
    FillCreator(c, w, h, seed);
    Create(c);
  }
  state.SetLabel(kind == ZQV_DiggerComplex ? "16 x 16 (complex needs 16 columns)" : "12 x 12");
}
BENCHMARK(BM_CreateFloor)->Arg(ZQV_DiggerSingleRoad)->Arg(ZQV_DiggerDivRoom)->Arg(ZQV_DiggerWarehouse)
    ->Arg(ZQV_DiggerComplex)->Unit(benchmark::kMicrosecond);

// The most candidates the refiner offers at once; one frame is 16 ms.
void BM_TwentyCandidates(benchmark::State& state) {
  int seed = 1;
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    theRandom.SetSeed(seed++);
    for (int i = 0; i < 20; ++i) {
      ZQV_FloorCreator c;
      FillCreator(c, 5 + i % 8, 5 + (i * 3) % 8, i);
      if (i >= 12) c.m_width = c.m_height = 12;
      Create(c);
    }
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
  state.counters["share_of_16ms_frame"] = spent.count() / static_cast<double>(state.iterations()) / 16.0;
}
BENCHMARK(BM_TwentyCandidates)->Unit(benchmark::kMillisecond);

}  // namespace
