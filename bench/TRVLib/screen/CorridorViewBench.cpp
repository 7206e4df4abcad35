// One first-person corridor view drawn into a back buffer at full-HD and 4K sizes, with the
// deepest sight and the most side cells that the lantern gives.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gdi/CDC.h"
#include "tests/TRVLib/screen/WalkTestSupport.h"
#include "TRVLib/screen/TRV_WalkAppear.h"

namespace {

// A 9 x 12 floor: a room in the far rows, a walled corridor with side doors in the near rows,
// a door between them and a sprite in every third cell.
std::vector<std::string> BenchMap() {
  const int width = 9, height = 12, split = 6;
  std::vector<std::string> map;
  for (int y = 0; y <= height; ++y) {
    std::string north = "+", body;
    for (int x = 0; x < width; ++x) {
      const bool corridor = y >= split && y < height && (x == 4 || x == 5);
      north += y == 0 ? "--" : y == split ? (x == 4 ? "DD" : "--") : "  ";
      north += "+";
      body += x == 0 ? '|' : corridor ? (y % 3 == 0 ? 'D' : '|') : ' ';
      body += (x + y) % 3 == 0 ? "* " : "  ";
    }
    map.push_back(north);
    if (y < height) map.push_back(body + "|");
  }
  return map;
}

void CorridorView(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, w, h);
  dc.SelectObject(&bitmap);
  auto floor = MakeWalkFloor(BenchMap());
  TRV_WalkAppear view;
  view.m_field = floor.get();
  view.m_pos.Set(4, 11, HeadingNorth);
  view.m_rect = RECT{0, 0, w, h};
  view.m_depth = 6;
  view.m_sideCells = 3;
  view.m_offsetX = 5000;
  view.m_offsetY = 3000;
  for (auto _ : state) {
    view.Draw(&dc, 0);
    benchmark::DoNotOptimize(dc.GetPixel(w / 2, h - 1));
  }
  state.counters["Mpixel/s"] = benchmark::Counter(double(w) * h * 1e-6 * state.iterations(),
                                                  benchmark::Counter::kIsRate);
}

BENCHMARK(CorridorView)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
