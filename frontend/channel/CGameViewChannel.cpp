// The game view's handlers of the remote players' channel: names, token, floor occupants, joins and the sweep.
#include <memory>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/channel/CChannelServer.h"
#include "frontend/view/CGameView.h"
#include "frontend/channel/ZQV_Channel.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/CArchive.h"

// Serves what remote players send once logged in, and tells the other players about it.
// ZQV_Channel::HandleMessage passes the message type and the channel here, and the handlers read
// the rest from that channel's input archive. They must stop exactly at the message's end, or
// OnReceive fails the channel. A CException thrown on the way sets the failed state and returns 0,
// which the sender also takes as failure. Sweeps and joins come as posted messages instead, after
// the receiving code has moved on.
LRESULT CGameView::OnChannelEvent(WPARAM wParam, LPARAM lParam) {
  auto* channel = reinterpret_cast<ZQV_Channel*>(lParam);
  if (!m_channelServer || !channel) return 0;
  try {
    switch (wParam) {
      case ChannelSetName: SetChannelName(channel); break;
      case ChannelTokenRequest: m_channelServer->RequestToken(channel); break;
      case ChannelTokenRelease: m_channelServer->ReleaseToken(channel); break;
      case ChannelFloorOccupants: RelayFloorOccupants(channel); break;
      default: break;
    }
    return 1;
  } catch (const CException&) {
    channel->m_state = ChannelFailed;
    return 0;
  }
}

LRESULT CGameView::OnIgnoredMessage(WPARAM, LPARAM) { return 1; }

LRESULT CGameView::OnChannelSweep(WPARAM, LPARAM) {
  if (m_channelServer) m_channelServer->Sweep();
  return 0;
}

LRESULT CGameView::OnChannelJoined(WPARAM wParam, LPARAM lParam) {
  if (!m_channelServer) return 0;
  // Posted: the channel may have been swept away since.
  const ZQV_Channel* channel = m_channelServer->GetChannel(static_cast<int>(wParam));
  // The posted pointer is only compared, never followed, since its channel may be deleted; the
  // table's own pointer is the one used.
  if (!channel || channel != reinterpret_cast<const ZQV_Channel*>(lParam) || !channel->IsLoggedIn()) return 0;
  const DWORD index = static_cast<DWORD>(wParam);
  const CString name = channel->m_name;
  m_channelServer->SendToOthers(channel, [index, &name](CArchive& ar) {
    ar << static_cast<WORD>(ChannelJoined) << index << name;
  });
  return 0;
}

void CGameView::SetChannelName(ZQV_Channel* pChannel) {
  const CString name = ZQV_ChannelReader::CutName(ZQV_ChannelReader::ReadText(*pChannel->m_inArchive));
  // The text has been read by now, so the archive stands at the message's end; the old name stays
  // and nobody is told.
  if (name.IsEmpty()) return;
  pChannel->m_name = name;
  const WORD index = static_cast<WORD>(pChannel->m_index);
  m_channelServer->SendToOthers(pChannel, [index, &name](CArchive& ar) {
    ar << static_cast<WORD>(ChannelNameChanged) << index << name;
  });
}

void CGameView::RelayFloorOccupants(ZQV_Channel* pChannel) {
  CArchive& ar = *pChannel->m_inArchive;
  DWORD floorNumber = 0;
  ar >> floorNumber;
  TRV_FieldFloor* floor = m_channelServer->GetFloor(floorNumber);
  if (!floor) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  std::vector<std::unique_ptr<ZQV_Enemy>> cells;
  // The whole message is read before the first cell changes, so an exception here leaves the
  // cached floor as it was.
  ZQV_ChannelReader::ReadOccupants(ar, floor->GetWidth(), floor->GetHeight(), cells);
  std::vector<const ZQV_Enemy*> placed;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto* cell = static_cast<TRV_DLay*>(floor->GetBlockAt(static_cast<int>(i))->m_lay);  // floor files hold one in every cell
    // The plain pointer is noted before release() empties cells[i]; the relay below writes from
    // these after the cells have taken the occupants.
    placed.push_back(cells[i].get());
    cell->SetEnemy(cells[i].release());
  }
  m_channelServer->SendToOthers(pChannel, [&placed](CArchive& out) {
    out << static_cast<WORD>(ChannelFloorOccupants);
    for (const ZQV_Enemy* enemy : placed) out.WriteObject(enemy);
  });
}
