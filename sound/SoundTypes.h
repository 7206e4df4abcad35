// Channel numbers, load modes and the result of the sound manager and its buffers.
#pragma once

#include "platform/gls/ESLTypes.h"

// A channel number, 0 upward. The game plays music on 0 and effects on 2 to 15.
typedef int SoundChannel;
constexpr SoundChannel SoundChannelMusic = 0;
constexpr SoundChannel SoundChannelFirstEffect = 2;
constexpr SoundChannel SoundChannelLastEffect = 15;

// How a streamed file is read: 0 streams from the open file while playing, 1 copies
// the compressed file into memory at open (the game's mode), 2 decodes it all at open.
enum SoundLoadMode : int { SoundLoadStream = 0, SoundLoadCopyFile = 1, SoundLoadDecodeAll = 2 };

// Converts to int as the callers expect: 0 on success, -1 on any failure; the kit's
// or the stream's message text, when there is one, is kept beside it.
class SoundResult {
 public:
  SoundResult() = default;
  static SoundResult Failure(const char* message = nullptr) { return SoundResult(-1, message); }
  static SoundResult FromKit(ESLError error) { return error ? Failure(error) : SoundResult(); }

  operator int() const { return m_code; }
  bool Succeeded() const { return m_code == 0; }
  // Null on success and for failures without a text.
  const char* Message() const { return m_message; }

 private:
  SoundResult(int code, const char* message) : m_code(code), m_message(message) {}
  int m_code = 0;
  const char* m_message = nullptr;
};
