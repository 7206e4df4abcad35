// Allocation and release through theSpace's pools against operator new/delete, printed as a ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "TRVLib/object/TRV_SmallObject.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// A floor's worth of small objects made and then discarded, the pattern the pools serve.
constexpr int kBatch = 10000;

void PoolBatch(std::size_t size, std::vector<void*>& slots) {
  for (int i = 0; i < kBatch; ++i) slots[i] = TRV_SmallObject::operator new(size);
  benchmark::DoNotOptimize(slots.data());
  for (int i = 0; i < kBatch; ++i) TRV_SmallObject::operator delete(slots[i]);
}

void HeapBatch(std::size_t size, std::vector<void*>& slots) {
  for (int i = 0; i < kBatch; ++i) slots[i] = ::operator new(size);
  benchmark::DoNotOptimize(slots.data());
  for (int i = 0; i < kBatch; ++i) ::operator delete(slots[i]);
}

void BM_Pool(benchmark::State& state) {
  auto size = static_cast<std::size_t>(state.range(0));
  std::vector<void*> slots(kBatch);
  for (auto _ : state) PoolBatch(size, slots);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Heap(benchmark::State& state) {
  auto size = static_cast<std::size_t>(state.range(0));
  std::vector<void*> slots(kBatch);
  for (auto _ : state) HeapBatch(size, slots);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// Times both paths alternately in one run and reports pool time / heap time
// (below 1 means the pools are faster).
void BM_PoolOverHeapRatio(benchmark::State& state) {
  auto size = static_cast<std::size_t>(state.range(0));
  std::vector<void*> slots(kBatch);
  std::chrono::steady_clock::duration pool{}, heap{};
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    PoolBatch(size, slots);
    auto t1 = std::chrono::steady_clock::now();
    HeapBatch(size, slots);
    auto t2 = std::chrono::steady_clock::now();
    pool += t1 - t0;
    heap += t2 - t1;
  }
  state.counters["pool/heap"] = heap.count() > 0 ? static_cast<double>(pool.count()) / static_cast<double>(heap.count()) : 0.0;
}

}  // namespace

BENCHMARK(BM_Pool)->Arg(8)->Arg(16);
BENCHMARK(BM_Heap)->Arg(8)->Arg(16);
BENCHMARK(BM_PoolOverHeapRatio)->Arg(8)->Arg(16);
