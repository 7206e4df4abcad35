// libFuzzer target: one input is the byte stream a remote player sends, arriving in pieces.
//
// The first byte sets the size of the pieces (1 to 256); the rest is the stream. It is fed
// through a bounded socket file as the channel feeds it, and every whole message is read
// for real after the look ahead: a message found whole must read to the very end the look
// found, and nothing may crash, leak or grow without bound on the way.
#include <cstddef>
#include <cstdint>

#include "game/ZQV_ChannelReader.h"
#include "platform/afx/CArchive.h"
#include "platform/net/CSocketFile.h"
#include "tests/fuzz/ChannelStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t piece = static_cast<std::size_t>(data[0]) + 1;
  ++data;
  --size;
  CSocketFile file(nullptr, ChannelInputLimit);
  CArchive ar(&file, CArchive::load);
  int state = ChannelAwaitingVersion;
  std::size_t fed = 0;
  ULONGLONG needed = 0;
  for (;;) {
    if (fed < size) {
      const std::size_t n = piece < size - fed ? piece : size - fed;
      fed += file.Append(data + fed, static_cast<UINT>(n));
    }
    const bool more = fed < size && !file.IsFull();
    for (;;) {
      if (more && file.GetLength() < needed) break;  // as the channel: no look until then
      WORD type = 0;
      ULONGLONG end = 0;
      const ZQV_ChannelReader::Result result = ZQV_ChannelReader::Peek(ar, state, FuzzFloorShape, type, end);
      if (result == ZQV_ChannelReader::Damaged) return 0;
      if (result == ZQV_ChannelReader::Incomplete) {
        if (!more || end > file.GetMaxBuffered()) return 0;
        if (end <= file.GetLength()) __builtin_trap();  // a wait must be for bytes not there yet
        needed = end;
        break;
      }
      try {
        ar >> type;
        ZQV_ChannelReader::SkipBody(ar, type, FuzzFloorShape);
      } catch (...) {
        __builtin_trap();  // the look said it was whole
      }
      if (ar.GetLoadMark().nPosition != end) __builtin_trap();
      if (type == ChannelVersionCheck) state = ChannelVersionAccepted;
      if (type == ChannelLogin) state = ChannelLoggedIn;
      ar.Flush();
      file.DiscardRead();
      needed = 0;
    }
  }
}
