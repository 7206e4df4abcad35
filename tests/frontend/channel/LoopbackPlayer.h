// A remote player for tests: a blocking loopback client that pumps the game's event loop while it waits.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "game/ZQV_ChannelReader.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/wnd/PostedTasks.h"

// The server runs on this very thread, so every wait lets its event loop run.
inline void PumpGameEvents(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    PumpPostedTasks();
  } while (std::chrono::steady_clock::now() < end);
}

class LoopbackPlayer {
 public:
  explicit LoopbackPlayer(UINT port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    PumpGameEvents(20);  // the server accepts
  }
  ~LoopbackPlayer() {
    if (m_fd >= 0) ::close(m_fd);
  }
  LoopbackPlayer(const LoopbackPlayer&) = delete;
  LoopbackPlayer& operator=(const LoopbackPlayer&) = delete;

  bool Connected() const { return m_connected; }

  // The bytes of one message, written by write on the player's own archive (it lives as long
  // as the connection, as the server's does, so a class is named only the first time; its
  // objects are forgotten after each message, as the server's are).
  std::vector<BYTE> Message(const std::function<void(CArchive&)>& write) {
    write(m_out);
    m_out.Flush();
    m_out.ForgetStoredObjects();
    const std::vector<BYTE>& all = m_outFile.GetData();
    std::vector<BYTE> bytes(all.begin() + static_cast<std::ptrdiff_t>(m_written), all.end());
    m_written = all.size();
    return bytes;
  }
  void Send(const std::vector<BYTE>& bytes, bool bytewise = false) {
    for (std::size_t at = 0; at < bytes.size();) {
      const std::size_t n = bytewise ? 1 : bytes.size() - at;
      const ssize_t sent = ::send(m_fd, bytes.data() + at, n, MSG_NOSIGNAL);
      if (sent <= 0) return;
      at += static_cast<std::size_t>(sent);
      if (bytewise) PumpGameEvents(2);
    }
    PumpGameEvents(20);
  }
  void Send(const std::function<void(CArchive&)>& write, bool bytewise = false) { Send(Message(write), bytewise); }
  void EndSending() {
    ::shutdown(m_fd, SHUT_WR);
    PumpGameEvents(20);
  }

  // Exactly n bytes, or fewer when ms passed first or the server closed the connection.
  std::vector<BYTE> Receive(std::size_t n, int ms = 2000) {
    std::vector<BYTE> bytes;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (bytes.size() < n && std::chrono::steady_clock::now() < end) {
      if (!ReadSome(bytes, n - bytes.size())) break;
    }
    return bytes;
  }
  // Whatever arrives within ms.
  std::vector<BYTE> ReceiveAll(int ms = 200) {
    std::vector<BYTE> bytes;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (!ReadSome(bytes, 65536)) break;
    }
    return bytes;
  }
  DWORD ReceiveDword() {
    const std::vector<BYTE> b = Receive(4);
    return b.size() == 4 ? static_cast<DWORD>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<DWORD>(b[3]) << 24) : 0xFFFFFFFFu;
  }
  // True when the server ended the connection (end of stream or reset) within ms.
  bool WaitClosed(int ms = 2000) {
    std::vector<BYTE> ignored;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      if (!ReadSome(ignored, 65536)) return m_closed;
    }
    return false;
  }

  // The version check and the login with word; true when both were answered 1.
  bool LogIn(const CString& word) {
    Send([](CArchive& ar) { ar << static_cast<WORD>(ChannelVersionCheck) << ChannelCheckValueA << ChannelCheckValueB; });
    if (ReceiveDword() != 1) return false;
    Send([&word](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << word; });
    return ReceiveDword() == 1;
  }

 private:
  // Reads what is there after pumping a little; false once the connection has ended.
  bool ReadSome(std::vector<BYTE>& bytes, std::size_t most) {
    PumpGameEvents(5);
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, 5) <= 0) return true;
    BYTE buffer[65536];
    const ssize_t n = ::recv(m_fd, buffer, std::min(most, sizeof buffer), 0);
    if (n <= 0) {
      m_closed = true;
      return false;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
    return true;
  }

  int m_fd = -1;
  bool m_connected = false;
  bool m_closed = false;
  CMemFile m_outFile;
  CArchive m_out{&m_outFile, CArchive::store};
  std::size_t m_written = 0;
};
