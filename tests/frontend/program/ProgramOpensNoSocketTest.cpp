// The real program headless: from its start to its end it makes no channel server and holds no socket.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>

#include "frontend/shell/CGameApp.h"
#include "frontend/shell/CMainFrame.h"
#include "platform/afx/MessageBox.h"

namespace {

// The sockets among this process's open descriptors (Linux names them "socket:[inode]").
int OpenSockets() {
  int n = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    std::error_code ignored;
    const std::string target = std::filesystem::read_symlink(entry.path(), ignored).string();
    // rfind with a start of 0 can match only at the front, so this is a prefix test. A link that
    // can't be read gives an empty name and is not counted.
    n += target.rfind("socket:", 0) == 0 ? 1 : 0;
  }
  return n;
}

class WatchedGameApp : public CGameApp {
 public:
  BOOL InitInstance() override {
    // Set up before the base start-up and reset in ExitInstance before the base shutdown, so it is
    // there for the whole run.
    m_boxes.emplace();
    BOOL started = CGameApp::InitInstance();
    auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
    QTimer::singleShot(300, [this, frame] {
      m_serverWhileRunning = frame->View().m_channelServer != nullptr;
      m_socketsWhileRunning = OpenSockets();
      // The answer is scripted before WM_CLOSE is posted, so it is ready when the close is
      // handled.
      m_boxes->ScriptAnswer(IDYES);
      frame->PostMessage(WM_CLOSE);
    });
    // A backstop against a hang: it records a failure and ends the event loop with code 1.
    QTimer::singleShot(30000, [] {
      ADD_FAILURE() << "the program did not end";
      QCoreApplication::exit(1);
    });
    return started;
  }
  int ExitInstance() override {
    m_boxes.reset();
    return CGameApp::ExitInstance();
  }

  std::optional<RecordingMessageBoxRouter> m_boxes;
  // Both fields start at values the test rejects, so a run in which the 300 ms timer never fires
  // fails instead of passing unnoticed.
  bool m_serverWhileRunning = true;
  int m_socketsWhileRunning = -1;
};

TEST(ProgramOpensNoSocketTest, TheGameRunsWithoutAChannelServerOrAnySocket) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-nosocket-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  std::filesystem::current_path(pattern);
  const int before = OpenSockets();
  // If /proc/self/fd could not be read, both counts would be 0 and this check would stop the test.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(OpenSockets(), before + 1) << "the count sees a socket";
  ::close(probe);

  int code = -1;
  {
    // The inner scope destroys the app before the last socket count.
    WatchedGameApp app;
    static char name[] = "gravelorn";
    static char* argv[] = {name, nullptr};
    code = AfxWinMain(1, argv);
    EXPECT_FALSE(app.m_serverWhileRunning) << "the view's server pointer stays null";
    EXPECT_EQ(app.m_socketsWhileRunning, before) << "no socket was opened while the game ran";
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(OpenSockets(), before);

  // Leave the temporary directory before deleting it.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(pattern);
}

}  // namespace
