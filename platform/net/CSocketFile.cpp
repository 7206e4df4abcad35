// CSocketFile: the bounded input buffer over a socket and writes through its Send.
#include "platform/net/CSocketFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/afx/CException.h"
#include "platform/net/CSocket.h"

// Gives a socket the interface of a file, with a bounded input buffer. Fill moves arrived bytes
// into m_data, Read copies them out from m_position, and DiscardRead removes what was read to make
// room again. Writes bypass the buffer and go straight to the socket's Send.
IMPLEMENT_DYNAMIC(CSocketFile, CFile)

CSocketFile::CSocketFile(CSocket* pSocket, UINT nMaxBuffered)
    : m_pSocket(pSocket), m_nMaxBuffered(std::max<UINT>(nMaxBuffered, 1)) {
  m_strFileName = "socket";
}

int CSocketFile::Fill() {
  if (!m_pSocket) return -1;
  int taken = 0;
  while (!IsFull()) {
    const std::size_t old = m_data.size();
    // The buffer grows to its limit so Receive can write into it directly, then shrinks to what
    // came: with a limit of 4096, 1000 bytes held and 500 received, it ends at 1500.
    m_data.resize(m_nMaxBuffered);
    int n = m_pSocket->Receive(m_data.data() + old, static_cast<int>(m_nMaxBuffered - old));
    m_data.resize(old + static_cast<std::size_t>(std::max(n, 0)));
    if (n > 0) {
      taken += n;
      continue;
    }
    // End of stream and errors both give -1, but bytes taken earlier in this call stay readable in
    // m_data.
    if (n == 0 || m_pSocket->GetLastError() != EWOULDBLOCK) return -1;
    break;
  }
  return taken;
}

UINT CSocketFile::Append(const void* lpBuf, UINT nCount) {
  const UINT room = static_cast<UINT>(m_nMaxBuffered - std::min<std::size_t>(m_data.size(), m_nMaxBuffered));
  const UINT n = std::min(room, nCount);
  const BYTE* bytes = static_cast<const BYTE*>(lpBuf);
  m_data.insert(m_data.end(), bytes, bytes + n);
  return n;
}

void CSocketFile::DiscardRead() {
  m_data.erase(m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(m_position));
  m_position = 0;
}

UINT CSocketFile::Read(void* lpBuf, UINT nCount) {
  // Read never waits: it returns fewer bytes, or 0, when the buffer runs out.
  const std::size_t n = std::min<std::size_t>(nCount, m_data.size() - m_position);
  if (n > 0) std::memcpy(lpBuf, m_data.data() + m_position, n);
  m_position += n;
  return static_cast<UINT>(n);
}

void CSocketFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  if (!m_pSocket || nCount > 0x7FFFFFFFu ||
      m_pSocket->Send(lpBuf, static_cast<int>(nCount)) == SOCKET_ERROR) {
    AfxThrowFileException(CFileException::hardIO, m_pSocket ? m_pSocket->GetLastError() : -1, m_strFileName);
  }
}

ULONGLONG CSocketFile::Seek(LONGLONG lOff, UINT nFrom) {
  LONGLONG base = nFrom == begin ? 0 : nFrom == current ? static_cast<LONGLONG>(m_position)
                                                        : static_cast<LONGLONG>(m_data.size());
  // Tested without adding first, so a huge offset cannot overflow. With 100 bytes held and
  // position 40, offsets from current may run from -40 to 60.
  if (lOff < -base || lOff > static_cast<LONGLONG>(m_data.size()) - base)
    AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
  m_position = static_cast<std::size_t>(base + lOff);
  return m_position;
}

void CSocketFile::SetLength(ULONGLONG) { AfxThrowFileException(CFileException::accessDenied, -1, m_strFileName); }
