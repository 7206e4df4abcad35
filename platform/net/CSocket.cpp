// CSocket over POSIX sockets, with QSocketNotifier for readiness.
#include "platform/net/CSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

// Runs a non-blocking IPv4 stream socket from Qt's event loop. Create and Attach install a read
// and a write notifier through Watch; a readable descriptor leads to OnAccept when listening and
// to OnReceive otherwise. Send appends to m_pending and tries to empty it at once, and the write
// notifier is enabled only while bytes remain. A failed send sets m_sendFailed, after which Send
// refuses more data. Close drops the notifiers before the descriptor.
IMPLEMENT_DYNAMIC(CSocket, CObject)

namespace {

// A notifier is deleted later when its own signal is running: deleting it there is unsafe.
void DropNotifier(std::unique_ptr<QSocketNotifier>& notifier, bool running) {
  if (!notifier) return;
  notifier->setEnabled(false);
  // Ownership passes to the event loop, which deletes the notifier after its signal has returned.
  if (running) notifier.release()->deleteLater();
  else notifier.reset();
}

}  // namespace

CSocket::CSocket() = default;

CSocket::~CSocket() { Close(); }

BOOL CSocket::Create(UINT nSocketPort, LPCTSTR lpszSocketAddress) {
  if (m_hSocket != INVALID_SOCKET || nSocketPort > 0xFFFF) return FALSE;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(nSocketPort));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  // A null or empty address keeps INADDR_ANY; inet_pton answers 1 only for a valid dotted address.
  if (lpszSocketAddress && *lpszSocketAddress && ::inet_pton(AF_INET, lpszSocketAddress, &address.sin_addr) != 1) {
    m_nLastError = EINVAL;
    return FALSE;
  }
  SOCKET s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) {
    m_nLastError = errno;
    return FALSE;
  }
  int reuse = 1;
  ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    m_nLastError = errno;
    ::close(s);
    return FALSE;
  }
  m_hSocket = s;
  Watch();
  return TRUE;
}

BOOL CSocket::Listen(int nConnectionBacklog) {
  if (m_hSocket == INVALID_SOCKET || ::listen(m_hSocket, nConnectionBacklog) != 0) {
    m_nLastError = m_hSocket == INVALID_SOCKET ? EBADF : errno;
    return FALSE;
  }
  // From now on ReadReady takes readability as a waiting connection; the notifier itself was
  // already made by Create.
  m_listening = true;
  return TRUE;
}

BOOL CSocket::Accept(CSocket& rConnectedSocket) {
  // Checked before accept4, so a refusal leaves the waiting connection in the queue.
  if (rConnectedSocket.m_hSocket != INVALID_SOCKET) return FALSE;
  SOCKET s = ::accept4(m_hSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (s < 0) {
    m_nLastError = errno;
    return FALSE;
  }
  return rConnectedSocket.Attach(s);
}

BOOL CSocket::Attach(SOCKET hSocket) {
  if (m_hSocket != INVALID_SOCKET || hSocket < 0) return FALSE;
  const int flags = ::fcntl(hSocket, F_GETFL);
  if (flags < 0 || ::fcntl(hSocket, F_SETFL, flags | O_NONBLOCK) != 0) {
    m_nLastError = errno;
    return FALSE;
  }
  m_hSocket = hSocket;
  m_sendFailed = false;
  m_pending.clear();
  Watch();
  return TRUE;
}

void CSocket::Watch() {
  m_readNotifier = std::make_unique<QSocketNotifier>(m_hSocket, QSocketNotifier::Read);
  QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, [this] { ReadReady(); });
  m_writeNotifier = std::make_unique<QSocketNotifier>(m_hSocket, QSocketNotifier::Write);
  // A socket is writable nearly all the time, so an enabled write notifier with nothing to send
  // would fire continuously.
  m_writeNotifier->setEnabled(false);
  QObject::connect(m_writeNotifier.get(), &QSocketNotifier::activated, [this] { WriteReady(); });
}

void CSocket::ReadReady() {
  QSocketNotifier* notifier = m_readNotifier.get();
  notifier->setEnabled(false);  // no nested notification while the handler runs
  m_inHandler = true;
  if (m_listening) OnAccept(0);
  else OnReceive(0);
  m_inHandler = false;
  // The handler may have closed the socket or attached another. The old notifier is then only
  // awaiting deletion, so its address cannot be reused yet, and comparing pointers shows whether
  // it is still the current one.
  if (m_readNotifier.get() == notifier) notifier->setEnabled(true);
}

void CSocket::WriteReady() {
  if (!SendPending()) m_sendFailed = true;
  // Disabled once nothing is left or the socket has failed, since either way further wake-ups
  // would have no work.
  if (m_writeNotifier && (m_pending.empty() || m_sendFailed)) m_writeNotifier->setEnabled(false);
}

bool CSocket::SendPending() {
  std::size_t sent = 0;
  bool ok = true;
  while (sent < m_pending.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would end the process.
    ssize_t n = ::send(m_hSocket, m_pending.data() + sent, m_pending.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A full kernel buffer is not a failure: the loop stops, and the rest waits for the write
    // notifier.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    m_nLastError = n < 0 ? errno : EPIPE;
    ok = false;
    break;
  }
  // Only the sent prefix goes, even after an error: with 1000 bytes kept and 600 taken, the last
  // 400 stay in order.
  m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(sent));
  return ok;
}

int CSocket::Receive(void* lpBuf, int nBufLen, int nFlags) {
  if (m_hSocket == INVALID_SOCKET || nBufLen < 0) {
    m_nLastError = EBADF;
    return SOCKET_ERROR;
  }
  for (;;) {
    ssize_t n = ::recv(m_hSocket, lpBuf, static_cast<std::size_t>(nBufLen), nFlags);
    if (n >= 0) return static_cast<int>(n);
    if (errno == EINTR) continue;
    // EAGAIN is reported as EWOULDBLOCK so that callers need to test for one value only.
    m_nLastError = errno == EAGAIN ? EWOULDBLOCK : errno;
    return SOCKET_ERROR;
  }
}

int CSocket::Send(const void* lpBuf, int nBufLen, int) {
  if (m_hSocket == INVALID_SOCKET || m_sendFailed || nBufLen < 0) {
    m_nLastError = m_hSocket == INVALID_SOCKET ? EBADF : EPIPE;
    return SOCKET_ERROR;
  }
  // The limit is tested before anything is sent, so a refused call takes no bytes at all. With
  // 262000 bytes kept, 200 more would make 262200, over the limit of 262144, and the socket turns
  // failed.
  if (m_pending.size() + static_cast<std::size_t>(nBufLen) > kMaxPendingSend) {
    m_nLastError = ENOBUFS;
    m_sendFailed = true;
    return SOCKET_ERROR;
  }
  const BYTE* bytes = static_cast<const BYTE*>(lpBuf);
  // New bytes go behind those already kept and are sent from the front, which preserves the
  // stream's order.
  m_pending.insert(m_pending.end(), bytes, bytes + nBufLen);
  if (!SendPending()) {
    m_sendFailed = true;
    return SOCKET_ERROR;
  }
  if (!m_pending.empty() && m_writeNotifier) m_writeNotifier->setEnabled(true);
  return nBufLen;
}

BOOL CSocket::ShutDown(int nHow) {
  if (m_hSocket == INVALID_SOCKET) return FALSE;
  const int how = nHow == receives ? SHUT_RD : nHow == sends ? SHUT_WR : SHUT_RDWR;
  // Kept bytes cannot be sent once the sending side is shut, so they are discarded; shutting only
  // the receiving side keeps them.
  if (nHow != receives) m_pending.clear();
  if (::shutdown(m_hSocket, how) != 0) {
    m_nLastError = errno;
    return FALSE;
  }
  return TRUE;
}

void CSocket::Close() {
  if (m_hSocket == INVALID_SOCKET) return;
  // The notifiers go before the descriptor is closed, because the system may give the same number
  // to another file.
  DropNotifier(m_readNotifier, m_inHandler);
  DropNotifier(m_writeNotifier, m_inHandler);
  ::close(m_hSocket);
  m_hSocket = INVALID_SOCKET;
  m_pending.clear();
  m_listening = false;
}

BOOL CSocket::GetSockName(CString& rSocketAddress, UINT& rSocketPort) const {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (m_hSocket == INVALID_SOCKET || ::getsockname(m_hSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return FALSE;
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  rSocketAddress = text;
  rSocketPort = ntohs(address.sin_port);
  return TRUE;
}

void CSocket::OnReceive(int) {}
void CSocket::OnAccept(int) {}
