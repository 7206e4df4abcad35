// ZQV_Socket: making and deleting the archives over the socket, and the busy tick.
#include "frontend/channel/ZQV_Socket.h"

#include <chrono>

#include "platform/afx/CArchive.h"
#include "platform/net/CSocketFile.h"

IMPLEMENT_SERIAL(ZQV_Socket, CSocket, 1)

ZQV_Socket::~ZQV_Socket() {
  if (m_outArchive) m_outArchive->Abort();  // unsent bytes of a dropped peer are dropped
  delete m_outArchive;
  delete m_inArchive;
  delete m_socketFile;
  Close();
}

void ZQV_Socket::OpenArchives(UINT nMaxInput) {
  if (m_socketFile) return;
  m_socketFile = new CSocketFile(this, nMaxInput);
  m_outArchive = new CArchive(m_socketFile, CArchive::store);
  m_inArchive = new CArchive(m_socketFile, CArchive::load);
}

void ZQV_Socket::BeginBusy() {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  m_busyTick = static_cast<DWORD>(static_cast<ULONGLONG>(now.count()));
  if (m_busyTick == 0) m_busyTick = 1;
}
