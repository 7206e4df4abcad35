// A channel's mio sound; the kit cannot decode mio, so every open fails.
#pragma once

#include "platform/gls/MIOSoundStream.h"
#include "sound/StreamedSoundBuffer.h"

class MIOSoundBuffer : public StreamedSoundBuffer<MIOSoundStream> {
 public:
  using StreamedSoundBuffer::StreamedSoundBuffer;
};
