// A channel's Ogg Vorbis sound: streamed by VorbisSoundStream, or, for a short file read
// into memory, played from its PCM decoded once and shared.
#pragma once

#include "sound/StreamedSoundBuffer.h"
#include "sound/VorbisSoundStream.h"

class VorbisSoundBuffer : public StreamedSoundBuffer<VorbisSoundStream> {
 public:
  using StreamedSoundBuffer::StreamedSoundBuffer;

  // With SoundLoadCopyFile a file that decodes to at most DecodedSoundCache::MaxSoundBytes
  // plays from DecodedSoundCache::Instance(): the same samples as the stream would decode,
  // without a decoder per channel. Everything else streams.
  SoundResult Open(const char* fileName, SoundLoadMode mode) override;
};
