// Speed of the refiner's candidates in a late game: the 20 floors the maze choice derives
// and builds (with their list lines) for a player at floor 60 with fame 30000.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "frontend/dialogs/MazeCandidate.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"

namespace {

constexpr int kDeepestFloor = 60;
constexpr int kFame = 30000;
constexpr double kGoalMilliseconds = 1.5;

// The maze bought last: the deepest floor, 12 x 12 with strong monsters.
void SetLastMaze(ZQV_FloorCreator& c) {
  c.m_width = c.m_height = 12;
  c.m_variety = 1;
  c.m_enemyClass = 4;
  c.m_enemyDensity = 3;
  c.m_floorNumber = kDeepestFloor - 1;
  c.m_returnPoint = 1;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// ratio_to_goal: CPU time for all candidates over 1.5 ms (below 1 meets the goal). The
// goal is absolute, so the time is the thread's CPU time, which a loaded machine changes
// least.
void BM_LateGameCandidates(benchmark::State& state) {
  const int count = MazeCandidateCount(kDeepestFloor, kFame);
  ZQV_FloorCreator last;
  SetLastMaze(last);
  theRandom.SetSeed(60);
  TRV_RecordField* lastMap = nullptr;
  std::unique_ptr<TRV_FieldFloor> current(last.CreateFloor(nullptr, &lastMap));
  delete lastMap;
  unsigned seed = 1;
  double spent = 0;
  for (auto _ : state) {
    theRandom.SetSeed(seed++);
    const double t0 = ThreadCpuSeconds();
    for (int i = 0; i < count; ++i) {
      ZQV_FloorCreator candidate;
      DeriveMazeCandidate(i, last, kFame, candidate);
      TRV_RecordField* map = nullptr;
      std::unique_ptr<TRV_FieldFloor> floor(candidate.CreateFloor(current.get(), &map));
      delete map;
      if (floor) benchmark::DoNotOptimize(MazeCandidateLine(i, candidate, *floor).GetLength());
    }
    const double t1 = ThreadCpuSeconds();
    spent += t1 - t0;
    state.SetIterationTime(t1 - t0);
  }
  const double perSetMs = spent / static_cast<double>(state.iterations()) * 1e3;
  state.counters["candidates"] = count;
  state.counters["cpu_ms_per_set"] = perSetMs;
  state.counters["ratio_to_goal"] = perSetMs / kGoalMilliseconds;
}
BENCHMARK(BM_LateGameCandidates)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
