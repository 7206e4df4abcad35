// Filling and copying a full back buffer through the drawing layer, beside plain QPainter.
// Each layer benchmark reports its time as a ratio of the QPainter one of the same size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <chrono>
#include <map>

#include "platform/gdi/CDC.h"

namespace {

// Mean nanoseconds of the plain run, keyed by width alone: two sizes of equal width would share
// one entry. PlainQPainter writes it and ThroughLayer reads it.
std::map<int, double>& PlainNanos() {
  static std::map<int, double> nanos;
  return nanos;
}

void EnsureApp() {
  static int argc = 1;
  static char name[] = "gdi_bench";
  static char* argv[] = {name, nullptr};
  // Qt keeps references to argc and argv for the application's lifetime, hence the statics above.
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

void PlainQPainter(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  QImage back(w, h, QImage::Format_RGB32), window(w, h, QImage::Format_RGB32);
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    {
      QPainter p(&back);
      p.fillRect(QRect(0, 0, w, h), QColor(0, 0, 0));
    }
    {
      QPainter p(&window);
      // Source mode overwrites the target pixels instead of blending, the counterpart of SRCCOPY
      // in ThroughLayer.
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, back);
    }
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(window.constBits());
  }
  // The library may call this function several times while it settles the iteration count; the
  // last call's mean stays.
  PlainNanos()[w] = total / static_cast<double>(state.iterations());
}

void ThroughLayer(benchmark::State& state) {
  EnsureApp();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDC backDc, windowDc;
  backDc.CreateCompatibleDC(nullptr);
  windowDc.CreateCompatibleDC(nullptr);
  CBitmap back, window;
  back.CreateCompatibleBitmap(&backDc, w, h);
  window.CreateCompatibleBitmap(&windowDc, w, h);
  backDc.SelectObject(&back);
  windowDc.SelectObject(&window);
  const RECT all{0, 0, w, h};
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    backDc.FillSolidRect(&all, RGB(0, 0, 0));
    windowDc.BitBlt(0, 0, w, h, &backDc, 0, 0, SRCCOPY);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(window.Image()->constBits());
  }
  const double mine = total / static_cast<double>(state.iterations());
  // Without a plain run of this width, as when a filter leaves it out, no ratio is reported. With
  // 2,000,000 ns plain and 2,500,000 ns here it is 1.25.
  if (PlainNanos().count(w)) state.counters["ratio_to_qpainter"] = mine / PlainNanos()[w];
}

}  // namespace

// Benchmarks run in the order of registration by default, so the plain one must stay first for its
// means to exist when ThroughLayer looks them up.
BENCHMARK(PlainQPainter)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(ThroughLayer)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
