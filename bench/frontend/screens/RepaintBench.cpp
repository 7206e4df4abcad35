// One full repaint of the game view (DrawScreen into the back buffer, then the copy to the
// window) at full HD and at 4K, each printed beside a plain fill and copy of the same size
// (plain_ms, and x_plain the repaint's time as a multiple of it): the new game's town, and
// the maze screen of a created floor in display mode 3, the latter in two arrangements:
// each repaint right after a plain run (MazeRepaint), and each repaint and each plain run
// right after a repaint of the other size, with a plain run that changes every pixel every
// time (MazeRepaintColdCaches).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "frontend/view/CGameView.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"
#include "tests/frontend/screens/MazeSceneSupport.h"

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

// The baseline: a black fill of the whole back buffer and its copy to the window, with
// QPainter alone, so that it does not move when the drawing layer gets faster.
class PlainFill {
 public:
  // alternate: each run fills with another colour than the last, so that no layer could
  // leave a pixel as it was.
  PlainFill(int w, int h, bool alternate = false)
      : m_back(w, h, QImage::Format_RGB32), m_window(w, h, QImage::Format_RGB32), m_alternate(alternate) {}
  // Nanoseconds of one fill and copy.
  double Run() {
    const auto t0 = std::chrono::steady_clock::now();
    {
      QPainter p(&m_back);
      p.fillRect(m_back.rect(), m_alternate && (m_runs++ & 1) ? QColor(1, 1, 1) : QColor(0, 0, 0));
    }
    {
      QPainter p(&m_window);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, m_back);
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(m_window.constBits());
    return ns;
  }

 private:
  QImage m_back, m_window;
  bool m_alternate;
  long m_runs = 0;
};

void PlainFillAndCopy(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  PlainFill plain(w, h);
  double total = 0;
  for (auto _ : state) total += plain.Run();
  PlainNanos()[w] = total / static_cast<double>(state.iterations());
}

// Repaints the view state times, each with the dirty flag set, and prints the mean beside
// the plain fill and copy of the same width.
void MeasureRepaints(benchmark::State& state, CGameView& view, int width) {
  double total = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    view.m_dirty = 1;
    view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(view.Surface()->image.constBits());
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["plain_ms"] = PlainNanos()[width] / 1e6;
  if (PlainNanos()[width] > 0) state.counters["x_plain"] = mean / PlainNanos()[width];
}

std::unique_ptr<CGameView> OpenView(int w, int h) {
  auto view = std::make_unique<CGameView>();
  view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), nullptr, AFX_IDW_PANE_FIRST);
  view->MoveWindow(0, 0, w, h);
  return view;
}

void FullRepaint(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto view = OpenView(w, h);
  view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // makes the back buffer
  MeasureRepaints(state, *view, w);
  state.SetLabel(view->m_boxShown ? "town with the guidance box" : "black");
  view.reset();
}

// A view of that size showing the maze scene in display mode 3, its back buffer made; null
// when the floor cannot be made.
std::unique_ptr<CGameView> OpenMazeView(int w, int h) {
  auto view = OpenView(w, h);
  view->m_message.Empty();
  view->m_messageQueue.RemoveAll();
  if (!PutInCreatedMaze(*view)) return nullptr;
  view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return view;
}

// Nanoseconds of one repaint of the whole view.
double Repaint(CGameView& view) {
  const auto t0 = std::chrono::steady_clock::now();
  view.m_dirty = 1;
  view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  benchmark::DoNotOptimize(view.Surface()->image.constBits());
  return ns;
}

void SetRatio(benchmark::State& state, double total, double plainTotal, const char* label) {
  state.counters["plain_ms"] = plainTotal / static_cast<double>(state.iterations()) / 1e6;
  if (plainTotal > 0) state.counters["x_plain"] = total / plainTotal;
  state.SetLabel(label);
}

// The maze screen, each repaint alternating with a plain fill and copy of the same size so
// that both see the same load of the machine; x_plain is the ratio of their sums.
void MazeRepaint(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto view = OpenMazeView(w, h);
  if (!view) {
    state.SkipWithError("no floor");
    return;
  }
  PlainFill plain(w, h);
  double total = 0, plainTotal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plainTotal += plain.Run();
    state.ResumeTiming();
    total += Repaint(*view);
  }
  SetRatio(state, total, plainTotal, "maze, display mode 3");
  view.reset();
}

// As MazeRepaint, but the plain run writes every pixel every time, and the plain run and the
// measured repaint each come right after a repaint of the other size (full HD for 4K, 4K for
// full HD), which leaves both to start from the same caches.
void MazeRepaintColdCaches(benchmark::State& state) {
  ViewWorld world;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool fullHd = w <= 1920;
  auto view = OpenMazeView(w, h);
  auto other = OpenMazeView(fullHd ? 3840 : 1920, fullHd ? 2160 : 1080);
  if (!view || !other) {
    state.SkipWithError("no floor");
    return;
  }
  PlainFill plain(w, h, true);
  double total = 0, plainTotal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Repaint(*other);
    plainTotal += plain.Run();
    Repaint(*other);
    state.ResumeTiming();
    total += Repaint(*view);
  }
  SetRatio(state, total, plainTotal, "maze, display mode 3, after the other size");
  other.reset();
  view.reset();
}

}  // namespace

BENCHMARK(PlainFillAndCopy)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(FullRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(MazeRepaint)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(MazeRepaintColdCaches)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
