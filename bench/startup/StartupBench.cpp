// Start to first paint: the game (its own application object, frame, view and message loop)
// started as a new process on a saved game in town, offscreen, beside a bare Qt program
// that shows one maximised widget. Each run is timed from the fork to the child's word that
// its window has been painted once; the two alternate, so both see the same load
// (game_ms, bare_ms, x_bare the ratio of their sums, over_150ms the game runs beyond it).
#include <benchmark/benchmark.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/CGameApp.h"
#include "frontend/CGameView.h"
#include "frontend/CMainFrame.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"

namespace {

constexpr char kModeGame[] = "--child-game";
constexpr char kModeBare[] = "--child-bare";
constexpr char kPaintFd[] = "GRAVELORN_BENCH_PAINT_FD";

// In a child: tells the parent that the first paint is done and ends at once.
[[noreturn]] void ReportPainted() {
  const int fd = std::atoi(std::getenv(kPaintFd));
  const char word = 'p';
  (void)!::write(fd, &word, 1);
  ::_exit(0);
}

// Lets the first paint of the watched widget run to its end, then reports it.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<QWidget*()> watched) : m_watched(std::move(watched)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || object != m_watched()) return false;
    object->removeEventFilter(this);
    qApp->removeEventFilter(this);
    object->event(event);
    ReportPainted();
  }

 private:
  std::function<QWidget*()> m_watched;
};

// The game's application, watching its view's widget from before the frame exists.
class TimedGameApp : public CGameApp {
 public:
  BOOL InitInstance() override {
    m_watch = std::make_unique<FirstPaint>([this]() -> QWidget* {
      auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
      return frame && frame->View().Peer() ? frame->View().Peer()->Widget() : nullptr;
    });
    qApp->installEventFilter(m_watch.get());
    return CGameApp::InitInstance();
  }

 private:
  std::unique_ptr<FirstPaint> m_watch;
};

int RunGame(int argc, char** argv) {
  static TimedGameApp app;
  return AfxWinMain(argc, argv);
}

int RunBare(int argc, char** argv) {
  QApplication qt(argc, argv);
  QWidget window;
  FirstPaint watch([&window]() -> QWidget* { return &window; });
  qt.installEventFilter(&watch);
  window.showMaximized();
  return qt.exec();
}

std::string& Self() {
  static std::string self;
  return self;
}

// A working folder with the game's files and a saved game in town, made once.
const std::filesystem::path& SavedGameFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-start-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::filesystem::path();
    const std::filesystem::path made(pattern);
    std::filesystem::copy(GRAVELORN_ASSETS, made, std::filesystem::copy_options::recursive);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(made);
    {
      static int argc = 1;
      static char name[] = "startup_bench";
      static char* argv[] = {name, nullptr};
      if (!QApplication::instance()) new QApplication(argc, argv);
      RecordingMessageBoxRouter boxes;
      InstallStringTable();
      glsInitializeLibrary();
      { CGameView view; }  // a new game, saved in town
      glsCloseLibrary();
    }
    std::filesystem::current_path(previous);
    return made;
  }();
  return folder;
}

// Milliseconds from the fork to the child's report; negative when it never came.
double TimeChild(const char* mode) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    ::setenv(kPaintFd, std::to_string(fds[1]).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (::chdir(SavedGameFolder().c_str()) != 0) ::_exit(2);
    ::execl(Self().c_str(), Self().c_str(), mode, static_cast<char*>(nullptr));
    ::_exit(3);
  }
  ::close(fds[1]);
  pollfd wait{fds[0], POLLIN, 0};
  char word = 0;
  const bool told = ::poll(&wait, 1, 20000) == 1 && ::read(fds[0], &word, 1) == 1;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  ::close(fds[0]);
  if (child > 0) {
    if (!told) ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  return told ? ms : -1;
}

void StartToFirstPaint(benchmark::State& state) {
  if (SavedGameFolder().empty()) {
    state.SkipWithError("no working folder");
    return;
  }
  double game = 0, bare = 0;
  int slow = 0;
  for (auto _ : state) {
    const double b = TimeChild(kModeBare);
    const double g = TimeChild(kModeGame);
    if (b < 0 || g < 0) {
      state.SkipWithError("a child did not paint");
      return;
    }
    bare += b;
    game += g;
    slow += g > 150;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = game / n;
  state.counters["bare_ms"] = bare / n;
  state.counters["x_bare"] = game / bare;
  state.counters["over_150ms"] = slow;
}

}  // namespace

BENCHMARK(StartToFirstPaint)->Iterations(9)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  Self() = std::filesystem::canonical("/proc/self/exe").string();
  if (argc > 1 && std::strcmp(argv[1], kModeGame) == 0) return RunGame(1, argv);
  if (argc > 1 && std::strcmp(argv[1], kModeBare) == 0) return RunBare(1, argv);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);  // the saved game is made in this process
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ignored;
  if (!SavedGameFolder().empty()) std::filesystem::remove_all(SavedGameFolder(), ignored);
  return 0;
}
