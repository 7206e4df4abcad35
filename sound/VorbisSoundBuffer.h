// A channel's Ogg Vorbis sound, streamed by VorbisSoundStream.
#pragma once

#include "sound/StreamedSoundBuffer.h"
#include "sound/VorbisSoundStream.h"

class VorbisSoundBuffer : public StreamedSoundBuffer<VorbisSoundStream> {
 public:
  using StreamedSoundBuffer::StreamedSoundBuffer;
};
