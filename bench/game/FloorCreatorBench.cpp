// Speed of ZQV_FloorCreator::CreateFloor: one 12 x 12 floor of each digger kind against its
// 100 us goal, beside the same floors whose hint maps copy edges through an archive.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"

namespace {

constexpr double kGoalMicroseconds = 100;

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

// Builds and frees the floor of that seed; returns the digger kind it drew.
int Create(int seed, int w, int h) {
  theRandom.SetSeed(static_cast<unsigned>(seed));
  ZQV_FloorCreator c;
  FillCreator(c, w, h, seed);
  TRV_RecordField* map = nullptr;
  std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
  delete map;
  benchmark::DoNotOptimize(floor.get());
  return c.m_digger;
}

// Seeds whose floor the digger kind of that number carves (the kind is drawn inside).
std::vector<int> SeedsFor(int kind, int w, int h) {
  std::vector<int> seeds;
  for (int seed = 1; seeds.size() < 64; ++seed) {
    if (Create(seed, w, h) == kind) seeds.push_back(seed);
  }
  return seeds;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TRV_Threshold* ArchiveCopy(const TRV_Threshold* edge) { return CloneBySerialization(edge); }

// Each iteration builds one floor as the game does (the measured time) and then the same
// floor with its hint maps' edges copied through an archive, the way floors were copied
// before; the second is timed apart as the baseline.
// ratio_to_goal: CPU time per floor over 100 us (below 1 meets the goal).
// ratio_to_archive_copy: CPU time per floor over the baseline's, measured in the same run.
void BM_CreateFloor(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int w = kind == ZQV_DiggerComplex ? 16 : 12, h = w;
  const std::vector<int> seeds = SeedsFor(kind, w, h);
  std::size_t i = 0;
  double direct = 0, archived = 0;
  for (auto _ : state) {
    const int seed = seeds[i++ % seeds.size()];
    const double t0 = ThreadCpuSeconds();
    Create(seed, w, h);
    const double t1 = ThreadCpuSeconds();
    ZQV_FloorCreator::SetEdgeCopy(ArchiveCopy);
    Create(seed, w, h);
    ZQV_FloorCreator::SetEdgeCopy(nullptr);
    const double t2 = ThreadCpuSeconds();
    direct += t1 - t0;
    archived += t2 - t1;
    state.SetIterationTime(t1 - t0);
  }
  const double perFloorUs = direct / static_cast<double>(state.iterations()) * 1e6;
  state.counters["cpu_us_per_floor"] = perFloorUs;
  state.counters["ratio_to_goal"] = perFloorUs / kGoalMicroseconds;
  state.counters["ratio_to_archive_copy"] = archived > 0 ? direct / archived : 0;
  state.SetLabel(kind == ZQV_DiggerComplex ? "16 x 16 (complex needs 16 columns)" : "12 x 12");
}
BENCHMARK(BM_CreateFloor)->Arg(ZQV_DiggerSingleRoad)->Arg(ZQV_DiggerDivRoom)->Arg(ZQV_DiggerWarehouse)
    ->Arg(ZQV_DiggerComplex)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
