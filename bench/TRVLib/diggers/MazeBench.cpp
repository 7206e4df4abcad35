// Carving a floor with each digger: a 12 x 12 floor, and the growth from 12 x 12 to 48 x 48.
#include <benchmark/benchmark.h>

#include <memory>

#include "TRVLib/diggers/TRV_ComplexDigger.h"
#include "TRVLib/diggers/TRV_DivRoomDigger.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/diggers/TRV_WarehouseDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"

namespace {

// Start in one corner, goal in the opposite one, as a floor creator would place them.
template <class Digger>
void Place(Digger& d, int side) {
  d.m_startX = 0, d.m_startY = 0;
  d.m_goalX = side - 1, d.m_goalY = side - 1;
}

template <class Digger>
void Carve(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  theRandom.SetSeed(12345);
  Digger digger;
  if constexpr (requires { digger.m_goalX; }) Place(digger, side);
  for (auto _ : state) {
    std::unique_ptr<TRV_FieldFloor> floor(TRV_FieldDigger::MakePlainField(side, side));
    digger.Dig(floor.get());
    benchmark::DoNotOptimize(floor->m_cells);
  }
  state.SetComplexityN(int64_t{side} * side);
  state.SetItemsProcessed(state.iterations() * side * side);
}

void PlainFieldOnly(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::unique_ptr<TRV_FieldFloor> floor(TRV_FieldDigger::MakePlainField(side, side));
    benchmark::DoNotOptimize(floor->m_cells);
  }
  state.SetComplexityN(int64_t{side} * side);
}

}  // namespace

// Complexity is fitted against the cell count; items/s are cells carved per second.
BENCHMARK(PlainFieldOnly)->Arg(12)->Arg(24)->Arg(48)->Complexity();
BENCHMARK(Carve<TRV_SingleRoadDigger>)->Arg(12)->Arg(24)->Arg(36)->Arg(48)->Complexity();
BENCHMARK(Carve<TRV_DivRoomDigger>)->Arg(12)->Arg(24)->Arg(36)->Arg(48)->Complexity();
BENCHMARK(Carve<TRV_WarehouseDigger>)->Arg(12)->Arg(24)->Arg(36)->Arg(48)->Complexity();
BENCHMARK(Carve<TRV_ComplexDigger>)->Arg(12)->Arg(24)->Arg(36)->Arg(48)->Complexity();
