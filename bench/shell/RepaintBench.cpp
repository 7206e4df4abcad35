// One full repaint of the game view (DrawScreen into the back buffer, then the copy to the
// window) at full HD and at 4K, each printed beside a plain fill and copy of the same size
// (plain_ms, and x_plain the repaint's time as a multiple of it).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "frontend/CGameView.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"

namespace {

std::map<int, double>& PlainNanos() {
  static std::map<int, double> nanos;
  return nanos;
}

// The view needs a Qt application for its fonts, the sound kit, the string table and a
// working folder of its own, where it starts a new game (its guidance box is the screen).
class ViewWorld {
 public:
  ViewWorld() {
    static int argc = 1;
    static char name[] = "shell_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    m_previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_folder = pattern;
    std::filesystem::current_path(m_folder);
    InstallStringTable();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    glsInitializeLibrary();
  }
  ~ViewWorld() {
    glsCloseLibrary();
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

 private:
  RecordingMessageBoxRouter m_boxes;
  std::filesystem::path m_previous, m_folder;
};

void PlainFillAndCopy(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  CDC back, window;
  back.CreateCompatibleDC(nullptr);
  window.CreateCompatibleDC(nullptr);
  CBitmap backBitmap, windowBitmap;
  backBitmap.CreateCompatibleBitmap(&back, w, h);
  windowBitmap.CreateCompatibleBitmap(&window, w, h);
  back.SelectObject(&backBitmap);
  window.SelectObject(&windowBitmap);
  const CRect all(0, 0, w, h);
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    back.FillSolidRect(&all, RGB(0, 0, 0));
    window.BitBlt(0, 0, w, h, &back, 0, 0, SRCCOPY);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(windowBitmap.Image()->constBits());
  }
  PlainNanos()[w] = total / static_cast<double>(state.iterations());
}

void FullRepaint(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto view = std::make_unique<CGameView>();
  view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), nullptr, AFX_IDW_PANE_FIRST);
  view->MoveWindow(0, 0, w, h);
  view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // makes the back buffer
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    view->m_dirty = 1;
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(view->Surface()->image.constBits());
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = PlainNanos()[w] / 1e6;
  if (PlainNanos()[w] > 0) state.counters["x_plain"] = mean / PlainNanos()[w];
  state.SetLabel(view->m_boxShown ? "town with the guidance box" : "black");
  view.reset();
}

}  // namespace

BENCHMARK(PlainFillAndCopy)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(FullRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
