// ZQV_Socket: a remote player's socket with its socket file and the two archives over it.
#pragma once

#include "platform/net/CSocket.h"

class CArchive;
class CSocketFile;
class CWnd;

// GUI thread only. The socket file and both archives are owned and made by OpenArchives
// once the socket is connected; the owner window (the game view) is not owned.
class ZQV_Socket : public CSocket {
  DECLARE_SERIAL(ZQV_Socket)

 public:
  ZQV_Socket() = default;
  explicit ZQV_Socket(CWnd* pOwner) : m_owner(pOwner) {}
  // Deletes the two archives and the socket file, then closes the socket.
  ~ZQV_Socket() override;

  // Makes the socket file (its input bounded by nMaxInput bytes) and the archives over it.
  void OpenArchives(UINT nMaxInput);
  // The busy tick: a millisecond count (never 0) while a transfer runs, 0 while idle.
  void BeginBusy();
  void EndBusy() { m_busyTick = 0; }

  CSocketFile* m_socketFile = nullptr;
  CArchive* m_outArchive = nullptr;
  CArchive* m_inArchive = nullptr;
  CWnd* m_owner = nullptr;
  DWORD m_busyTick = 0;
};
