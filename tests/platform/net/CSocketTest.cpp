// CSocket on loopback sockets (accept, receive, send, the end of the stream, a peer that never
// reads) and CSocketFile's bounded buffer that archives read without waiting.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/net/CSocket.h"
#include "platform/net/CSocketFile.h"

namespace {

// Drives CSocket against a plain blocking client on the loopback address, with the Qt event loop
// pumped by hand so that notifications arrive. Connect listens, connects the client and pumps
// until the accepted RecordingSocket exists; that socket then records what it receives. The
// CSocketFile test needs no socket: bytes are appended directly and read back through CArchive.
// EnsureApplication has to run before any pumping, and it creates the application once per
// process.
void EnsureApplication() {
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
  }
}

// Runs the event loop until done() or two seconds have passed.
bool PumpUntil(const std::function<bool()>& done) {
  // The condition is tested before the clock, so one that already holds succeeds without running
  // any events.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

class RecordingSocket : public CSocket {
 public:
  void OnReceive(int) override {
    ++m_notices;
    BYTE buffer[256];
    // Zero means the peer has ended its stream. A negative result is an error and leaves both the
    // bytes and the end flag alone.
    int n = Receive(buffer, sizeof buffer);
    if (n > 0) m_bytes.insert(m_bytes.end(), buffer, buffer + n);
    if (n == 0) m_ended = true;
  }
  int m_notices = 0;
  std::vector<BYTE> m_bytes;
  bool m_ended = false;
};

class RecordingListener : public CSocket {
 public:
  void OnAccept(int) override {
    auto socket = std::make_unique<RecordingSocket>();
    if (Accept(*socket)) m_accepted.push_back(std::move(socket));
  }
  // Held by pointer so that a socket keeps its address when the vector grows; Connected::server
  // points to one of them.
  std::vector<std::unique_ptr<RecordingSocket>> m_accepted;
};

// The kernel completes the connection from the listen queue, so this blocking connect returns
// before the listener has accepted anything.
int ConnectTo(UINT port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return fd;
}

struct Connected {
  RecordingListener listener;
  RecordingSocket* server = nullptr;
  int client = -1;
  // The client is closed before the listener and its accepted sockets are destroyed, as members go
  // after the destructor's body.
  ~Connected() {
    if (client >= 0) ::close(client);
  }
};

void Connect(Connected& c) {
  EnsureApplication();
  // Port 0 lets the system choose a free port, which GetSockName then reports; parallel runs do
  // not collide.
  ASSERT_TRUE(c.listener.Create(0, "127.0.0.1"));
  ASSERT_TRUE(c.listener.Listen());
  CString address;
  UINT port = 0;
  ASSERT_TRUE(c.listener.GetSockName(address, port));
  EXPECT_EQ(address, "127.0.0.1");
  c.client = ConnectTo(port);
  ASSERT_TRUE(PumpUntil([&] { return !c.listener.m_accepted.empty(); }));
  c.server = c.listener.m_accepted.front().get();
}

TEST(CSocketTest, AcceptedSocketHearsItsPeerAndTheEndOfTheStream) {
  Connected c;
  Connect(c);
  ASSERT_EQ(::send(c.client, "abc", 3, 0), 3);
  // A stream may deliver the three bytes in pieces, so the wait is for their total and not for one
  // notice.
  ASSERT_TRUE(PumpUntil([&] { return c.server->m_bytes.size() == 3; }));
  EXPECT_EQ(c.server->m_bytes, (std::vector<BYTE>{'a', 'b', 'c'}));

  BYTE nothing[4];
  EXPECT_EQ(c.server->Receive(nothing, sizeof nothing), SOCKET_ERROR) << "nothing waits: no blocking";
  EXPECT_EQ(c.server->GetLastError(), EWOULDBLOCK);

  EXPECT_EQ(c.server->Send("xyz", 3), 3);
  char reply[3] = {};
  ASSERT_EQ(::recv(c.client, reply, 3, MSG_WAITALL), 3);
  EXPECT_EQ(std::string(reply, 3), "xyz");

  ::shutdown(c.client, SHUT_WR);
  EXPECT_TRUE(PumpUntil([&] { return c.server->m_ended; }));
}

TEST(CSocketTest, SendToAPeerThatNeverReadsKeepsABoundedBacklogThenRefuses) {
  Connected c;
  Connect(c);
  std::vector<BYTE> block(64 * 1024, 0x5A);
  int refusedAt = -1;
  // At most 200 blocks of 64 KiB, about 13 MB, are offered, so the loop ends even if no send is
  // refused.
  for (int i = 0; i < 200 && refusedAt < 0; ++i) {
    if (c.server->Send(block.data(), static_cast<int>(block.size())) == SOCKET_ERROR) refusedAt = i;
  }
  ASSERT_GE(refusedAt, 0) << "a peer that never reads is refused at last";
  EXPECT_LE(c.server->GetPendingSendBytes(), CSocket::kMaxPendingSend);
  EXPECT_EQ(c.server->Send("x", 1), SOCKET_ERROR) << "and stays refused";
}

TEST(CSocketFileTest, ArchiveReadsOnlyWhatHasArrivedAndCanGoBackOverIt) {
  CSocketFile file(nullptr, 8);
  const BYTE bytes[] = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0};
  // Three bytes are one whole WORD, 1, and half of the next. The second read has to throw rather
  // than wait for more.
  EXPECT_EQ(file.Append(bytes, 3), 3u);
  CArchive ar(&file, CArchive::load);
  WORD w = 0;
  ar >> w;
  EXPECT_EQ(w, 1);
  try {
    ar >> w;
    FAIL() << "a value whose bytes have not all come";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
  // Three of the eight places are taken, so five bytes fit. The buffer then holds the WORDs 1, 2,
  // 3 and 4.
  EXPECT_EQ(file.Append(bytes + 3, 10), 5u) << "only up to the bound";
  EXPECT_TRUE(file.IsFull());

  // Offset 2 lies behind the first WORD, so the new archive begins at the value whose read failed
  // before.
  file.Seek(2, CFile::begin);
  CArchive again(&file, CArchive::load);
  WORD values[3] = {};
  for (WORD& v : values) again >> v;
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[2], 4);
  again.Flush();  // gives back what it read ahead
  EXPECT_EQ(file.GetPosition(), 8u);
  // All eight bytes have been read by now, so discarding them empties the buffer and makes room
  // again.
  file.DiscardRead();
  EXPECT_EQ(file.GetLength(), 0u);
  EXPECT_FALSE(file.IsFull());
  EXPECT_THROW(file.Seek(1, CFile::begin), CFileException);
  EXPECT_THROW(file.Write(bytes, 1), CFileException) << "no socket to write to";
}

}  // namespace
