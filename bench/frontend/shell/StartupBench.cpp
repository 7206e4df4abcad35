// Start to first paint: the game (its own application object, frame, view and message loop)
// started as a new process on a saved game in town, offscreen, beside a bare Qt program
// that shows one maximised widget. Each run is timed from the fork to the child's word that
// its window has been painted once; the two alternate, so both see the same load
// (game_ms, bare_ms, x_bare the ratio of their sums, over_150ms the game runs beyond it).
//
// Start to visible pixels: the same two programs on a real X server with a window manager
// (a private Xvfb with openbox, started here when both are installed), each timed from the
// fork to its word that its top-level window is mapped and viewable and its first paint has
// reached the server (the X connection, the mapping by the window manager and the copy of
// the painted frame all inside). Without them it says so and is skipped.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/shell/CGameApp.h"
#include "frontend/shell/CMainFrame.h"
#include "frontend/view/CGameView.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"

namespace {

constexpr char kModeGame[] = "--child-game";
constexpr char kModeBare[] = "--child-bare";
constexpr char kPaintFd[] = "GRAVELORN_BENCH_PAINT_FD";
// Set in a child on an X server: its word waits until the pixels are visible.
constexpr char kVisibleWord[] = "GRAVELORN_BENCH_VISIBLE";

// In a child: tells the parent that the first paint is done and ends at once.
[[noreturn]] void ReportPainted() {
  const int fd = std::atoi(std::getenv(kPaintFd));
  const char word = 'p';
  (void)!::write(fd, &word, 1);
  ::_exit(0);
}

// True when the top-level X window of widget is viewable, after a round trip to the server,
// so that every request sent before (the painted frame's copy among them) has been done.
bool ViewableOnServer(QWidget* widget) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const auto window = static_cast<xcb_window_t>(widget->window()->winId());
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}

// Reports once the painted frame is on a viewable window; asks again each millisecond.
void ReportWhenVisible(QWidget* widget) {
  if (ViewableOnServer(widget)) ReportPainted();
  QTimer::singleShot(1, widget, [widget] { ReportWhenVisible(widget); });
}

// Lets the first paint of the watched widget run to its end, then reports it: at once
// offscreen, on an X server when its frame has been copied out and is visible.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(std::function<QWidget*()> watched) : m_watched(std::move(watched)) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Paint || object != m_watched()) return false;
    object->removeEventFilter(this);
    qApp->removeEventFilter(this);
    object->event(event);
    if (!std::getenv(kVisibleWord)) ReportPainted();
    // The backing store is flushed to the window after the paint event returns.
    auto* widget = static_cast<QWidget*>(object);
    QTimer::singleShot(0, widget, [widget] { ReportWhenVisible(widget); });
    return true;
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

// Milliseconds from the fork to the child's report; negative when it never came. With a
// display the child runs on that X server and reports visible pixels.
double TimeChild(const char* mode, const std::string& display = {}) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    ::setenv(kPaintFd, std::to_string(fds[1]).c_str(), 1);
    if (display.empty()) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else {
      ::setenv("QT_QPA_PLATFORM", "xcb", 1);
      ::setenv("DISPLAY", display.c_str(), 1);
      ::setenv(kVisibleWord, "1", 1);
    }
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

// Runs the two children in turn, iterations times each, and sets the counters.
void TimeBoth(benchmark::State& state, const std::string& display) {
  double game = 0, bare = 0;
  int slow = 0;
  for (auto _ : state) {
    const double b = TimeChild(kModeBare, display);
    const double g = TimeChild(kModeGame, display);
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

void StartToFirstPaint(benchmark::State& state) {
  if (SavedGameFolder().empty()) {
    state.SkipWithError("no working folder");
    return;
  }
  TimeBoth(state, {});
}

// The full path of an installed program, or empty.
std::string Installed(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, end - at)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    at = end + 1;
  }
  return {};
}

// A private X server (Xvfb, full HD) with openbox on it, for as long as it lives.
class XSession {
 public:
  XSession() {
    const std::string xvfb = Installed("Xvfb"), openbox = Installed("openbox");
    if (xvfb.empty() || openbox.empty()) {
      m_why = "Xvfb or openbox is not installed (tools/setup.sh installs them)";
      return;
    }
    int fds[2];
    if (::pipe(fds) != 0) return;
    m_server = ::fork();
    if (m_server == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
              "tcp", static_cast<char*>(nullptr));
      ::_exit(3);
    }
    ::close(fds[1]);
    char number[16] = {};
    pollfd ready{fds[0], POLLIN, 0};
    if (::poll(&ready, 1, 10000) == 1 && ::read(fds[0], number, sizeof number - 1) > 0) {
      m_display = ":" + std::to_string(std::atoi(number));
    }
    ::close(fds[0]);
    if (m_display.empty()) {
      m_why = "Xvfb did not start";
      return;
    }
    m_manager = ::fork();
    if (m_manager == 0) {
      ::setenv("DISPLAY", m_display.c_str(), 1);
      const int quiet = ::open("/dev/null", O_WRONLY);  // its notes on menus and themes
      if (quiet >= 0) ::dup2(quiet, 2);
      ::execl(openbox.c_str(), openbox.c_str(), static_cast<char*>(nullptr));
      ::_exit(3);
    }
    if (!WaitForWindowManager()) {
      m_why = "openbox did not take the screen";
      m_display.clear();
    }
  }
  ~XSession() {
    for (pid_t pid : {m_manager, m_server}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // ":n", or empty when there is no session (Why says why).
  const std::string& Display() const { return m_display; }
  const std::string& Why() const { return m_why; }

 private:
  // An EWMH window manager names its check window on the root; waits up to 10 s for it.
  bool WaitForWindowManager() const {
    xcb_connection_t* c = xcb_connect(m_display.c_str(), nullptr);
    if (xcb_connection_has_error(c)) {
      xcb_disconnect(c);
      return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static constexpr char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kCheck - 1, kCheck), nullptr);
    bool found = false;
    for (int i = 0; atom && i < 1000 && !found; ++i) {
      xcb_get_property_reply_t* property = xcb_get_property_reply(
          c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
      found = property && xcb_get_property_value_length(property) > 0;
      std::free(property);
      if (!found) ::usleep(10000);
    }
    std::free(atom);
    xcb_disconnect(c);
    return found;
  }

  pid_t m_server = -1, m_manager = -1;
  std::string m_display, m_why;
};

void StartToVisiblePixels(benchmark::State& state) {
  if (SavedGameFolder().empty()) {
    state.SkipWithError("no working folder");
    return;
  }
  XSession x;
  if (x.Display().empty()) {
    state.SkipWithError(("no X server with a window manager: " + x.Why()).c_str());
    return;
  }
  TimeBoth(state, x.Display());
  state.SetLabel("Xvfb " + x.Display() + " with openbox");
}

}  // namespace

BENCHMARK(StartToFirstPaint)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToVisiblePixels)->Iterations(9)->Unit(benchmark::kMillisecond);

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
