// CSocket: a non-blocking TCP socket whose readiness reaches OnReceive and OnAccept.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class QSocketNotifier;

using SOCKET = int;
inline constexpr SOCKET INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

// Made, used and destroyed on the GUI thread, whose Qt event loop delivers the
// notifications (a QCoreApplication must exist before Create, Accept or Attach).
//
// Unlike a blocking socket, nothing here ever waits. Receive answers SOCKET_ERROR with
// GetLastError() == EWOULDBLOCK when no byte has arrived. Send hands the kernel what it
// takes at once and keeps the rest, sending it as the peer reads; it refuses (and the
// socket stays failed) when the kept bytes would pass kMaxPendingSend, so a peer that
// never reads cannot make the program hold its data without bound.
//
// OnReceive runs when bytes (or the end of the stream) can be read, OnAccept when a
// listening socket has a connection waiting. Their notifications are held while they run,
// so they never nest; a handler must not delete its own socket.
class CSocket : public CObject {
  DECLARE_DYNAMIC(CSocket)

 public:
  enum { receives = 0, sends = 1, both = 2 };  // ShutDown
  static constexpr UINT kMaxPendingSend = 256 * 1024;

  CSocket();
  ~CSocket() override;  // closes
  CSocket(const CSocket&) = delete;
  CSocket& operator=(const CSocket&) = delete;

  // A stream socket bound to the IPv4 address (dotted; null or empty: any) and port
  // (0: one the system picks).
  BOOL Create(UINT nSocketPort = 0, LPCTSTR lpszSocketAddress = nullptr);
  BOOL Listen(int nConnectionBacklog = 5);
  // Takes the waiting connection into rConnectedSocket, which must hold no socket.
  virtual BOOL Accept(CSocket& rConnectedSocket);
  // Takes an open stream descriptor (made non-blocking here); FALSE when one is held.
  BOOL Attach(SOCKET hSocket);

  // Bytes read; 0 at the end of the stream; SOCKET_ERROR on an error or when none waits.
  int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
  // nBufLen once taken (sent or kept to send), SOCKET_ERROR when refused.
  int Send(const void* lpBuf, int nBufLen, int nFlags = 0);
  BOOL ShutDown(int nHow = sends);
  void Close();

  // The bound IPv4 address and port.
  BOOL GetSockName(CString& rSocketAddress, UINT& rSocketPort) const;
  // errno of the last failure.
  int GetLastError() const { return m_nLastError; }
  UINT GetPendingSendBytes() const { return static_cast<UINT>(m_pending.size()); }

  virtual void OnReceive(int nErrorCode);
  virtual void OnAccept(int nErrorCode);

  SOCKET m_hSocket = INVALID_SOCKET;

 private:
  void Watch();
  void ReadReady();
  void WriteReady();
  // Sends kept bytes until the kernel takes no more; false on a failure of the socket.
  bool SendPending();

  std::unique_ptr<QSocketNotifier> m_readNotifier;
  std::unique_ptr<QSocketNotifier> m_writeNotifier;
  std::vector<BYTE> m_pending;  // accepted by Send, not yet taken by the kernel
  bool m_listening = false;
  bool m_sendFailed = false;
  bool m_inHandler = false;  // OnReceive or OnAccept is running
  int m_nLastError = 0;
};
