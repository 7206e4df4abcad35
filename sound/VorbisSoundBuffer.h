// A channel's Ogg Vorbis sound: a streaming source and the file it was opened from.
#pragma once

#include "platform/gls/ERawFile.h"
#include "sound/KitSoundBuffer.h"
#include "sound/VorbisSoundStream.h"

class VorbisSoundBuffer : public KitSoundBuffer<VorbisSoundStream> {
 public:
  explicit VorbisSoundBuffer(EWaveMixingServer* server) : KitSoundBuffer(server) {}
  // The source goes first: it may still read the file until it is stopped.
  ~VorbisSoundBuffer() override;

  SoundResult Open(const char* fileName, SoundLoadMode mode) override;

 private:
  ERawFile m_file;
};
