// ZQV_ChannelReader: the remote players' protocol: message types, states, and reading each message safely.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

class CArchive;
class ZQV_Enemy;

// Every message starts with this 16-bit type.
enum ZQV_ChannelMessage : WORD {
  ChannelVersionCheck = 1,    // to the server: DWORD, DWORD
  ChannelLogin = 3,           // to the server: the access word
  ChannelSetName = 5,         // to the server: the name
  ChannelNameChanged = 6,     // to players: WORD index, name
  ChannelTokenRequest = 7,    // to the server
  ChannelTokenRelease = 9,    // to the server
  ChannelJoined = 10,         // to players: DWORD index, name
  ChannelFloorOccupants = 15, // to the server: DWORD floor, then one object per cell; to players: the objects
  ChannelSwept = 22,          // to players: WORD index (the receiver's own)
};

// ZQV_Channel::m_state.
enum ZQV_ChannelState {
  ChannelConstructed = 0,
  ChannelReplaced = 1,        // put by the sweep in place of a failed channel
  ChannelAwaitingVersion = 3, // where an accepted connection starts
  ChannelVersionAccepted = 4,
  ChannelLoggedIn = 5,
  ChannelFailed = 7,
};

// The two values a peer sends in its version check.
inline constexpr DWORD ChannelCheckValueA = 0x3156515A;  // the bytes "ZQV1"
inline constexpr DWORD ChannelCheckValueB = 0x00000129;
// A player's name keeps at most this many CP932 bytes.
inline constexpr int ChannelNameBytes = 16;
// The most bytes one message to the server may take; a longer one fails its channel.
inline constexpr UINT ChannelInputLimit = 64 * 1024;

// Reading never trusts the peer. Every reader raises CArchiveException: endOfFile only
// when the bytes it needs have not all arrived yet (so the caller waits for more), any
// other cause when the message can never be right (a length past ChannelInputLimit, a
// foreign class, a back-reference, a value out of range).
class ZQV_ChannelReader {
 public:
  enum Result { Complete, Incomplete, Damaged };
  // The cells of floor number nFloor: false when the game has no such floor.
  using FloorShape = std::function<bool(DWORD nFloor, int& width, int& height)>;

  // Whether a message of that type may come in that state: 1 waiting for the version,
  // 3 after it, 5, 7, 9 and 15 once logged in. Every other type is unknown.
  static bool IsAllowed(WORD type, int state);
  // Looks at the message at the archive's position without taking it: whether all of it
  // has arrived and may be read in state (an unknown or untimely type is Damaged). The
  // archive and its file are left where they were; type gets the type once read, and
  // nEnd the position just past a complete message, or, for an incomplete one, the
  // position the bytes must reach before another look can tell more (known when a text or
  // the cells ran short; else one byte more than there was), so that a message trickling
  // in is not read again from its start for every byte.
  static Result Peek(CArchive& ar, int state, const FloorShape& shape, WORD& type, ULONGLONG& nEnd);
  // Reads and drops what follows the type of one message.
  static void SkipBody(CArchive& ar, WORD type, const FloorShape& shape);

  // A CString in the archive format (CP932 bytes, MFC's length prefix), its length checked
  // against the bytes that have arrived before anything is allocated.
  static CString ReadText(CArchive& ar);
  // The first ChannelNameBytes CP932 bytes of name, never splitting a character.
  static CString CutName(const CString& name);
  // Exactly width x height objects, each a ZQV_Enemy standing inside the floor with a
  // known monster kind, or null; owned, so a back-reference is refused.
  static void ReadOccupants(CArchive& ar, int width, int height, std::vector<std::unique_ptr<ZQV_Enemy>>& cells);
  // The same CP932 bytes; the time taken does not depend on where the two first differ.
  static bool SameWord(const CString& a, const CString& b);
};
