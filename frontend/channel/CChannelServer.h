// CChannelServer: the remote players' server: listening, the channel table, the token queue and the floor cache.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/afx/CCriticalSection.h"
#include "platform/afx/CString.h"

class CArchive;
class CSocket;
class CWnd;
class TRV_FieldFloor;
class TRV_RecordField;
class ZQV_Channel;
class ZQV_Data;

// Nothing in the game makes one. Made, used and destroyed on the GUI thread; the token
// operations and the sweep hold m_lock. The channels and the cached floors are owned;
// the owner window (the game view, which gets the channels' messages) and the game
// state that floors are read from are not.
//
// Floors are read from the player's floor files into the cache and changed only there:
// nothing here writes a file or touches the floor the player walks.
class CChannelServer {
 public:
  static constexpr int kMaxChannels = 16;
  static constexpr std::size_t kFloorCacheSize = 4;

  CChannelServer(CWnd* pOwner, ZQV_Data* pData);
  ~CChannelServer();  // closes the listening socket, deletes the channels and the floors
  CChannelServer(const CChannelServer&) = delete;
  CChannelServer& operator=(const CChannelServer&) = delete;

  // Listens on the IPv4 address (dotted) and port (0: the system picks; see GetPort).
  BOOL Listen(LPCTSTR lpszAddress, UINT nPort);
  UINT GetPort() const;
  // The word a login must give. While it is empty nobody logs in.
  void SetAccessWord(const CString& word) { m_accessWord = word; }
  BOOL IsAccessWord(const CString& word) const;

  // Takes a waiting connection into a free slot of the table, in state 3; refused (closed
  // at once) when all kMaxChannels slots hold connections.
  void AcceptChannel();
  // Replaces every failed channel that is not receiving by a new one in state 1 (it leaves
  // the token queue, and the token passes on), then sends message 22 to each logged-in
  // channel. A send that fails there runs the sweep once more.
  void Sweep();
  // Message 7: the token at once when nobody holds it (reply 1), else a place in the queue;
  // 0 when the channel holds it already.
  void RequestToken(ZQV_Channel* pChannel);
  // Message 9 from the holder: the token passes to the next in the queue (reply 1 to it).
  void ReleaseToken(ZQV_Channel* pChannel);

  // Writes one message to every logged-in channel but pExcept.
  void SendToOthers(const ZQV_Channel* pExcept, const std::function<void(CArchive&)>& write);

  // A floor of the current game (0 to the deepest), from the cache or read into it; null
  // when there is no such floor or its file cannot be read.
  TRV_FieldFloor* GetFloor(DWORD nFloor);
  bool GetFloorShape(DWORD nFloor, int& width, int& height);

  int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
  ZQV_Channel* GetChannel(int nIndex) const;
  const std::deque<int>& GetTokenQueue() const { return m_tokenQueue; }

  CCriticalSection m_lock;

 private:
  class Listener;
  struct CachedFloor {
    std::unique_ptr<TRV_FieldFloor> floor;
    std::unique_ptr<TRV_RecordField> mapMemory;
    ULONGLONG lastUse = 0;
  };

  // Takes nIndex out of the queue; true when it held the token there.
  bool LeaveQueue(int nIndex);
  // Gives the token to the channel at the queue's head; false when a send failed.
  bool GrantHead();

  CWnd* m_owner;
  ZQV_Data* m_data;
  std::unique_ptr<Listener> m_listener;
  std::vector<ZQV_Channel*> m_channels;  // indexed by channel index; owned
  std::map<DWORD, CachedFloor> m_floors;
  ULONGLONG m_floorUses = 0;
  std::deque<int> m_tokenQueue;          // channel indices; the head holds the token
  CString m_accessWord;
};
