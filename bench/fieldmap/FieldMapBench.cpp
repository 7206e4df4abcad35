// The floor map of a created 12 x 12 floor drawn into a 1920 x 1080 back buffer: the whole
// floor as the full-map mode lays it out, and the 9 x 9 window round the player.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "game/TRV_DLay.h"
#include "game/TRV_FieldMapAppear.h"
#include "platform/gdi/CDC.h"
#include "tests/game/CreatedFloor.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// Fonts need the GUI application.
void EnsureGuiApp() {
  if (QGuiApplication::instance()) return;
  static int argc = 1;
  static char name[] = "fieldmap_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// A populated floor with every fourth cell dug and every seventh checked, so that numbers,
// marks, fills and hatches all take part.
std::unique_ptr<TRV_FieldFloor> BenchFloor() {
  std::unique_ptr<TRV_FieldFloor> floor = map_test::MakeCreatedFloor(12, 3);
  for (int i = 0; i < 144; ++i) {
    auto* lay = static_cast<TRV_DLay*>(floor->m_cells[i].m_lay);
    if (i % 4 == 0) lay->m_digDepth = 1 + i % 10;
    if (i % 7 == 0) lay->m_number |= (1 + i % 3) << 28;
  }
  return floor;
}

void Map(benchmark::State& state, bool whole) {
  EnsureGuiApp();
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
  dc.SelectObject(&bitmap);
  auto floor = BenchFloor();
  TRV_FieldMapAppear map;
  map.m_rect = RECT{0, 0, kWidth, kHeight};
  map.m_floor = floor.get();
  map.m_confine = 1;
  map.m_markSeams = 1;
  if (whole) {
    map.m_window = RECT{0, 0, 12, 12};
    map.m_cellWidth = kWidth / 13 - 1;
    map.m_cellHeight = kHeight / 13 - 1;
  } else {
    map.m_window = RECT{6 - 4, 6 - 4, 6 + 5, 6 + 5};
    map.m_cellWidth = kWidth / 10;
    map.m_cellHeight = kHeight / 10;
  }
  for (auto _ : state) {
    map.Draw(&dc, 0);
    benchmark::DoNotOptimize(dc.GetPixel(kWidth / 2, kHeight / 2));
  }
}

void WholeFloor(benchmark::State& state) { Map(state, true); }
void WindowRoundThePlayer(benchmark::State& state) { Map(state, false); }

BENCHMARK(WholeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRoundThePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
