// ZQV_Channel: one remote player: its state, name and token flag, and the reading of its messages.
#pragma once

#include <functional>

#include "frontend/channel/ZQV_Socket.h"
#include "game/ZQV_ChannelReader.h"
#include "platform/afx/CString.h"

class CChannelServer;

// Made and deleted by the server (CChannelServer) on the GUI thread. A failed channel is
// never deleted while its own OnReceive runs: it asks the owner window for a sweep
// (WM_USER + 4, posted), and the sweep leaves it alone while it is receiving.
class ZQV_Channel : public ZQV_Socket {
  DECLARE_DYNAMIC(ZQV_Channel)

 public:
  // No socket file or archives yet, state 0, an empty name. pServer answers floor shapes
  // and the access word; without one no floor and no login is accepted.
  ZQV_Channel(CWnd* pOwner, int nIndex, CChannelServer* pServer = nullptr);

  // Takes what has arrived and handles every whole message in it, without ever waiting
  // for more: the version check (1), the login (3), and the rest, once logged in, through
  // WM_USER + 1 (type, channel) sent to the owner. A message of an unknown type or in the
  // wrong state, a damaged one, one that cannot fit ChannelInputLimit, or the end of the
  // stream fails the channel (state 7).
  void OnReceive(int nErrorCode) override;

  // Writes one message through write and flushes it at once. A failure (or a channel
  // that has failed already) gives FALSE; a failing write sets state 7 and shuts the
  // socket down in both directions, so its own notification then asks for the sweep.
  BOOL SendToPeer(const std::function<void(CArchive&)>& write);
  // The reply of the version check, the login and the token: a DWORD, 1 yes, 0 no.
  BOOL SendReply(DWORD answer);

  bool IsLoggedIn() const { return m_state == ChannelLoggedIn; }
  // True while OnReceive runs (the sweep must not delete the channel then).
  bool IsReceiving() const { return m_receiving; }

  int m_index;
  int m_state = ChannelConstructed;  // ZQV_ChannelState
  int m_tokenFlag = 0;               // 1 while it holds or has been granted the token
  CString m_name;                    // at most ChannelNameBytes CP932 bytes
  int m_reserved[5] = {0, 0, 0, 0, 0};

 private:
  // Handles the whole message of that type at the input archive's position.
  void HandleMessage(WORD type);
  // State 7; closes the socket and asks the owner for the sweep.
  void Fail();

  CChannelServer* m_server;
  bool m_receiving = false;
  ULONGLONG m_needed = 0;  // the input must reach this length before the next look
};
