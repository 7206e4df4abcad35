// A modal dialog under a real window manager: on a virtual X server with a window manager,
// keys, clicks and the window manager's close request sent to the owner while the dialog is
// open reach nothing, and the dialog itself takes its keys. Skipped when the X server, the
// window manager or the input tool is not installed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/wnd/WndTestSupport.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CFrameWnd.h"

extern char** environ;

namespace {

bool OnPath(const std::string& tool) {
  std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(path, dir, ':');)
    if (!dir.empty() && ::access((std::filesystem::path(dir) / tool).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts args with its output thrown away; answers its process id, or -1.
pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Runs args to its end; answers its exit status, -1 when it did not run.
int RunTool(const std::vector<std::string>& args) {
  const pid_t pid = Spawn(args);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Pump(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A virtual X server with a window manager on it, for one test; DISPLAY names it.
class XSession {
 public:
  ~XSession() {
    for (pid_t pid : {m_manager, m_server}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }
  // Empty when both run; else why not.
  std::string Start() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
      if (!OnPath(tool)) return std::string(tool) + " is not installed";
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    // The server picks a free display and writes its number to the pipe once it listens.
    m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (m_server > 0 && ::poll(&p, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return "the X server did not start";
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    m_manager = Spawn({"openbox", "--sm-disable"});
    if (m_manager < 0) return "the window manager did not start";
    // The desktop query answers only once a manager that keeps desktops runs.
    QElapsedTimer clock;
    clock.start();
    while (RunTool({"xdotool", "get_desktop"}) != 0) {
      if (clock.elapsed() > 10000) return "the window manager did not take the screen";
      ::usleep(100000);
    }
    return {};
  }

 private:
  pid_t m_server = -1;
  pid_t m_manager = -1;
};

constexpr UINT kTemplate = 9102;

class ViewFrame : public CFrameWnd {
 public:
  int OnCreate(LPCREATESTRUCT cs) override {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    return m_view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, this, AFX_IDW_PANE_FIRST) ? 0 : -1;
  }
  void OnClose() override { ++m_closes; }  // counted, never destroyed by it
  RecordingView m_view;
  int m_closes = 0;
};

TEST(ModalUnderWindowManagerTest, TheOwnerGetsNoKeysClicksOrCloseWhileTheDialogRuns) {
  XSession x;
  if (const std::string why = x.Start(); !why.empty()) GTEST_SKIP() << why;
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  // No desktop bus: the virtual server has none, and Qt's attempt to reach one leaks.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  ::setenv("QT_ACCESSIBILITY", "0", 1);
  int argc = 1;
  char name[] = "wnd_wm_tests";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);  // goes before the server does
  QApplication::setQuitOnLastWindowClosed(false);
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  QtPeersInstalled qt;

  DialogTemplate t;
  t.caption = "諸情報";
  t.width = 200;
  t.height = 120;
  t.controls = {{WndKind::Button, IDOK, "OK", CRect(110, 80, 190, 100), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON}};
  RegisterDialogTemplate(kTemplate, t);

  auto* frame = new ViewFrame;  // deletes itself when destroyed
  ASSERT_TRUE(frame->LoadFrame(128));
  frame->ShowWindow(SW_SHOW);
  frame->MoveWindow(0, 0, 600, 450);
  QWidget* frameWidget = frame->Peer()->Widget();
  ASSERT_TRUE(WaitFor([&] { return frameWidget->windowHandle() && frameWidget->windowHandle()->isExposed(); }));
  const std::string frameId = std::to_string(frameWidget->winId());
  const QPoint inView = frame->m_view.Peer()->Widget()->mapToGlobal(QPoint(40, 40));
  const auto poke = [&] {
    RunTool({"xdotool", "mousemove", std::to_string(inView.x()), std::to_string(inView.y()), "click", "1"});
    RunTool({"xdotool", "windowactivate", frameId});
    Pump(300);
    RunTool({"xdotool", "key", "a", "F5"});
    RunTool({"xdotool", "key", "alt+F4"});  // the manager's close request to the active window
  };
  RecordingView& view = frame->m_view;
  const auto reached = [&] { return static_cast<int>(view.m_keys.size() + view.m_clicks.size()) + frame->m_closes; };

  // Without a dialog the same input reaches the frame: the path through the manager works.
  poke();
  ASSERT_TRUE(WaitFor([&] { return view.m_keys.size() >= 2 && !view.m_clicks.empty() && frame->m_closes == 1; }))
      << "keys " << view.m_keys.size() << ", clicks " << view.m_clicks.size() << ", closes " << frame->m_closes;
  const int before = reached();

  CDialog dlg(kTemplate, &view);
  int during = -1;
  QTimer::singleShot(500, [&] {
    poke();
    Pump(1500);
    during = reached() - before;
    // The dialog itself takes keys: Escape ends it.
    RunTool({"xdotool", "windowactivate", std::to_string(dlg.Peer()->Widget()->winId())});
    Pump(300);
    RunTool({"xdotool", "key", "Escape"});
    QTimer::singleShot(5000, [&] {
      if (!dlg.HasEnded()) dlg.EndDialog(IDOK);
    });
  });
  const INT_PTR result = dlg.DoModal();
  EXPECT_EQ(during, 0) << "nothing reached the owner while the dialog ran";
  EXPECT_EQ(result, IDCANCEL) << "Escape reached the dialog";
  EXPECT_TRUE(frame->IsWindowEnabled());
  frame->DestroyWindow();
  PumpPostedTasks();
}

}  // namespace
