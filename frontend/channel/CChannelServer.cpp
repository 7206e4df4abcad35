// CChannelServer: accepting remote players, the sweep of failed channels, the turn token and the floor cache.
#include "frontend/channel/CChannelServer.h"

#include <algorithm>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/channel/ZQV_Channel.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/MessageBox.h"

namespace {

// A floor read for a remote player shows no box: a peer must not be able to stop the game
// with a modal message about the player's own files.
class QuietBoxes : public IMessageBoxRouter {
 public:
  // Installing the router returns the one it replaces, which the destructor puts back; the quiet
  // spell therefore lasts exactly as long as the object's scope.
  QuietBoxes() : m_previous(AfxSetMessageBoxRouter(this)) {}
  ~QuietBoxes() override { AfxSetMessageBoxRouter(m_previous); }
  QuietBoxes(const QuietBoxes&) = delete;
  QuietBoxes& operator=(const QuietBoxes&) = delete;
  int Show(void*, const CString&, const CString&, UINT type) override { return AfxDefaultButtonAnswer(type); }

 private:
  IMessageBoxRouter* m_previous;
};

}  // namespace

class CChannelServer::Listener : public CSocket {
 public:
  explicit Listener(CChannelServer& server) : m_server(server) {}
  void OnAccept(int) override { m_server.AcceptChannel(); }

 private:
  CChannelServer& m_server;
};

CChannelServer::CChannelServer(CWnd* pOwner, ZQV_Data* pData) : m_owner(pOwner), m_data(pData) {}

// The listener goes first, so no accept notification can reach the server while its channels are
// being deleted.
CChannelServer::~CChannelServer() {
  m_listener.reset();
  for (ZQV_Channel* channel : m_channels) delete channel;
}

// m_listener is set only once the socket is listening; after a failure the local pointer destroys
// the socket and a later call can try again. A call while already listening changes nothing and
// returns FALSE.
BOOL CChannelServer::Listen(LPCTSTR lpszAddress, UINT nPort) {
  if (m_listener) return FALSE;
  auto listener = std::make_unique<Listener>(*this);
  if (!listener->Create(nPort, lpszAddress) || !listener->Listen()) return FALSE;
  m_listener = std::move(listener);
  return TRUE;
}

UINT CChannelServer::GetPort() const {
  CString address;
  UINT port = 0;
  return m_listener && m_listener->GetSockName(address, port) ? port : 0;
}

// While no access word is set, every word is turned down, an empty one included.
BOOL CChannelServer::IsAccessWord(const CString& word) const {
  return !m_accessWord.IsEmpty() && ZQV_ChannelReader::SameWord(word, m_accessWord);
}

ZQV_Channel* CChannelServer::GetChannel(int nIndex) const {
  return nIndex >= 0 && nIndex < GetChannelCount() ? m_channels[static_cast<std::size_t>(nIndex)] : nullptr;
}

// Prefers an idle channel object that has no socket, then a new one while under kMaxChannels, and
// otherwise turns the connection away.
void CChannelServer::AcceptChannel() {
  if (!m_listener) return;
  CSingleLock lock(&m_lock, TRUE);
  ZQV_Channel* slot = nullptr;
  for (ZQV_Channel* channel : m_channels) {
    const bool unused = channel->m_state == ChannelConstructed || channel->m_state == ChannelReplaced;
    if (unused && channel->m_hSocket == INVALID_SOCKET) {
      slot = channel;
      break;
    }
  }
  if (!slot && GetChannelCount() < kMaxChannels) {
    // A channel's index is its position in m_channels. GetChannel and the token queue rely on
    // this, so entries are replaced in place and never removed.
    slot = new ZQV_Channel(m_owner, GetChannelCount(), this);
    m_channels.push_back(slot);
  }
  if (!slot) {
    // Accepting and then dropping the connection takes it off the listening socket's backlog, so
    // the peer sees it close instead of waiting.
    CSocket refused;  // closed as it goes
    m_listener->Accept(refused);
    return;
  }
  // On failure the state is left alone, so the slot stays free for the next connection.
  if (!m_listener->Accept(*slot)) return;
  slot->OpenArchives(ChannelInputLimit);
  slot->m_state = ChannelAwaitingVersion;
}

// The front of the queue holds the token. With 2, 5, 7 queued, removing 2 returns true and leaves
// 5 at the front without telling it, so the caller must follow with GrantHead; removing 5 returns
// false.
bool CChannelServer::LeaveQueue(int nIndex) {
  const bool held = !m_tokenQueue.empty() && m_tokenQueue.front() == nIndex;
  std::erase(m_tokenQueue, nIndex);
  return held;
}

// Drops entries that are no longer logged in until one can be granted. False means only that the
// reply to the new holder failed; an empty queue is true.
bool CChannelServer::GrantHead() {
  while (!m_tokenQueue.empty()) {
    ZQV_Channel* head = GetChannel(m_tokenQueue.front());
    if (head && head->IsLoggedIn()) {
      head->m_tokenFlag = 1;
      return head->SendReply(1);
    }
    m_tokenQueue.pop_front();  // gone before its turn came
  }
  return true;
}

// An empty queue grants at once with reply 1. A waiting channel gets no answer here, since
// GrantHead sends its 1 when its turn comes; one that already holds the token gets 0.
void CChannelServer::RequestToken(ZQV_Channel* pChannel) {
  CSingleLock lock(&m_lock, TRUE);
  if (!pChannel->IsLoggedIn()) return;
  if (m_tokenQueue.empty()) {
    m_tokenQueue.push_back(pChannel->m_index);
    pChannel->m_tokenFlag = 1;
    pChannel->SendReply(1);
  } else if (!pChannel->m_tokenFlag) {
    // A second request while waiting keeps the one place it has.
    if (std::find(m_tokenQueue.begin(), m_tokenQueue.end(), pChannel->m_index) == m_tokenQueue.end())
      m_tokenQueue.push_back(pChannel->m_index);
  } else {
    pChannel->SendReply(0);
  }
}

// Only the channel at the front can release; a call from any other is ignored, so a waiting peer
// cannot pass on someone else's turn.
void CChannelServer::ReleaseToken(ZQV_Channel* pChannel) {
  CSingleLock lock(&m_lock, TRUE);
  if (!pChannel->IsLoggedIn() || m_tokenQueue.empty() || m_tokenQueue.front() != pChannel->m_index) return;
  pChannel->m_tokenFlag = 0;
  m_tokenQueue.pop_front();
  GrantHead();
}

void CChannelServer::Sweep() {
  bool again = false;
  {
    CSingleLock lock(&m_lock, TRUE);
    bool tokenFreed = false;
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
      ZQV_Channel* failed = m_channels[i];
      // A failed channel that is still receiving is left for a later sweep, since deleting it
      // would pull the object from under its own running call.
      if (failed->m_state != ChannelFailed || failed->IsReceiving()) continue;
      auto* fresh = new ZQV_Channel(m_owner, static_cast<int>(i), this);
      // The replacement keeps the index, and ChannelReplaced marks it as a slot AcceptChannel may
      // reuse.
      fresh->m_state = ChannelReplaced;
      m_channels[i] = fresh;
      // LeaveQueue must stand left of the ||: once tokenFreed is true the right side is skipped,
      // and a later failed channel would keep its place in the queue.
      tokenFreed = LeaveQueue(static_cast<int>(i)) || tokenFreed;
      delete failed;
    }
    // Granted only after the loop, when all the replaced channels have left the queue.
    if (tokenFreed && !GrantHead()) again = true;
    for (ZQV_Channel* channel : m_channels) {
      if (!channel->IsLoggedIn()) continue;
      const WORD index = static_cast<WORD>(channel->m_index);
      if (!channel->SendToPeer([index](CArchive& ar) { ar << static_cast<WORD>(ChannelSwept) << index; }))
        again = true;
    }
  }
  // A failed send calls for another pass, started after the block above has released its lock.
  if (again) Sweep();
}

// A null pExcept reaches every logged-in channel. The same write is handed to each, so it must be
// fit to run repeatedly.
void CChannelServer::SendToOthers(const ZQV_Channel* pExcept, const std::function<void(CArchive&)>& write) {
  for (ZQV_Channel* channel : m_channels) {
    if (channel != pExcept && channel->IsLoggedIn()) channel->SendToPeer(write);
  }
}

// The cache owns the returned floor; the pointer holds only until a later call for another floor
// evicts it, so callers should not keep it.
TRV_FieldFloor* CChannelServer::GetFloor(DWORD nFloor) {
  // The negative test must precede the cast: -1 as a DWORD is the largest value and would let any
  // floor number through.
  if (!m_data || m_data->m_deepestFloor < 0 || nFloor > static_cast<DWORD>(m_data->m_deepestFloor)) return nullptr;
  auto it = m_floors.find(nFloor);
  if (it == m_floors.end()) {
    TRV_RecordField* mapMemory = nullptr;
    TRV_FieldFloor* floor = nullptr;
    {
      QuietBoxes quiet;
      floor = m_data->LoadFloor(static_cast<int>(nFloor), &mapMemory);
    }
    if (!floor) return nullptr;
    // Room is made only after the load succeeded, so a failed read costs no cached floor. The
    // smallest lastUse goes: of 4, 9 and 6, the floor with 4.
    if (m_floors.size() >= kFloorCacheSize) {
      m_floors.erase(std::min_element(m_floors.begin(), m_floors.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
      }));
    }
    it = m_floors.emplace(nFloor, CachedFloor{std::unique_ptr<TRV_FieldFloor>(floor),
                                              std::unique_ptr<TRV_RecordField>(mapMemory), 0})
             .first;
  }
  it->second.lastUse = ++m_floorUses;
  return it->second.floor.get();
}

// Counts as a use of the floor and may load it. On false, width and height are left untouched.
bool CChannelServer::GetFloorShape(DWORD nFloor, int& width, int& height) {
  const TRV_FieldFloor* floor = GetFloor(nFloor);
  if (!floor) return false;
  width = floor->GetWidth();
  height = floor->GetHeight();
  return true;
}
