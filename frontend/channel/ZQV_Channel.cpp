// ZQV_Channel: taking a remote player's bytes, handling each whole message, and sending to the player.
#include "frontend/channel/ZQV_Channel.h"

#include "frontend/channel/CChannelServer.h"
#include "platform/afx/CArchive.h"
#include "platform/net/CSocketFile.h"
#include "platform/wnd/CWnd.h"

IMPLEMENT_DYNAMIC(ZQV_Channel, ZQV_Socket)

ZQV_Channel::ZQV_Channel(CWnd* pOwner, int nIndex, CChannelServer* pServer)
    : ZQV_Socket(pOwner), m_index(nIndex), m_server(pServer) {}

void ZQV_Channel::OnReceive(int nErrorCode) {
  m_receiving = true;
  BeginBusy();
  if (nErrorCode != 0 || !m_socketFile) m_state = ChannelFailed;
  bool ended = m_state != ChannelFailed && m_socketFile->Fill() < 0;
  const ZQV_ChannelReader::FloorShape shape = [this](DWORD floor, int& width, int& height) {
    return m_server && m_server->GetFloorShape(floor, width, height);
  };
  while (m_state != ChannelFailed) {
    const bool more = !ended && !m_socketFile->IsFull();
    if (more && m_socketFile->GetLength() < m_needed) break;  // not yet worth another look
    WORD type = 0;
    ULONGLONG end = 0;
    const ZQV_ChannelReader::Result result = ZQV_ChannelReader::Peek(*m_inArchive, m_state, shape, type, end);
    if (result == ZQV_ChannelReader::Incomplete) {
      // It can still come whole unless the peer has gone or it cannot fit the buffer.
      if (!more || end > m_socketFile->GetMaxBuffered()) m_state = ChannelFailed;
      m_needed = end;
      break;
    }
    if (result == ZQV_ChannelReader::Damaged) {
      m_state = ChannelFailed;
      break;
    }
    try {
      *m_inArchive >> type;  // the whole message is there now: read it for real
      HandleMessage(type);
    } catch (const CException&) {
      m_state = ChannelFailed;
    }
    // A handler that left part of the message unread would put the next one out of step.
    if (m_state == ChannelFailed || m_inArchive->GetLoadMark().nPosition != end) {
      m_state = ChannelFailed;
      break;
    }
    m_inArchive->Flush();  // gives back what the archive read ahead
    m_socketFile->DiscardRead();
    m_needed = 0;
    if (!ended && m_socketFile->Fill() < 0) ended = true;
  }
  EndBusy();
  m_receiving = false;
  ZQV_Socket::OnReceive(nErrorCode);
  if (m_state == ChannelFailed) Fail();
}

void ZQV_Channel::HandleMessage(WORD type) {
  CArchive& ar = *m_inArchive;
  switch (type) {
    case ChannelVersionCheck: {
      DWORD first = 0, second = 0;
      ar >> first >> second;
      const bool accepted = first == ChannelCheckValueA && second == ChannelCheckValueB;
      if (accepted) m_state = ChannelVersionAccepted;
      SendReply(accepted ? 1 : 0);
      break;
    }
    case ChannelLogin: {
      const CString word = ZQV_ChannelReader::ReadText(ar);
      const bool accepted = m_server && m_server->IsAccessWord(word);
      if (accepted) m_state = ChannelLoggedIn;
      SendReply(accepted ? 1 : 0);
      if (accepted && m_owner) m_owner->PostMessage(WM_USER + 5, static_cast<WPARAM>(m_index), reinterpret_cast<LPARAM>(this));
      break;
    }
    default:
      // The owner reads the rest; a result of 0 has set state 7.
      if (!m_owner || !m_owner->SendMessage(WM_USER + 1, type, reinterpret_cast<LPARAM>(this))) m_state = ChannelFailed;
      break;
  }
}

void ZQV_Channel::Fail() {
  m_state = ChannelFailed;
  Close();  // no more notifications (so this asks once), and the peer sees the end
  if (m_owner) m_owner->PostMessage(WM_USER + 4, 0, reinterpret_cast<LPARAM>(this));
}

BOOL ZQV_Channel::SendToPeer(const std::function<void(CArchive&)>& write) {
  if (!m_outArchive || m_state == ChannelFailed) return FALSE;
  BeginBusy();
  BOOL sent = FALSE;
  try {
    write(*m_outArchive);
    m_outArchive->Flush();
    m_outArchive->ForgetStoredObjects();
    sent = TRUE;
  } catch (const CException&) {
    m_state = ChannelFailed;
    ShutDown(both);
  }
  EndBusy();
  return sent;
}

BOOL ZQV_Channel::SendReply(DWORD answer) {
  return SendToPeer([answer](CArchive& ar) { ar << answer; });
}
