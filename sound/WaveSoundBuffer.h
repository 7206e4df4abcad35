// A channel's RIFF WAVE sound, loaded whole into a kit source.
#pragma once

#include "platform/gls/EWaveSound.h"
#include "sound/KitSoundBuffer.h"

class WaveSoundBuffer : public KitSoundBuffer<EWaveSound> {
 public:
  explicit WaveSoundBuffer(EWaveMixingServer* server) : KitSoundBuffer(server) {}

  // The mode is not used: the whole file is read at once.
  SoundResult Open(const char* fileName, SoundLoadMode mode) override;
};
