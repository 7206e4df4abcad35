// A channel's mio sound: the kit's mio source and the file it was opened from.
#pragma once

#include "platform/gls/ERawFile.h"
#include "platform/gls/MIOSoundStream.h"
#include "sound/KitSoundBuffer.h"

class MIOSoundBuffer : public KitSoundBuffer<MIOSoundStream> {
 public:
  explicit MIOSoundBuffer(EWaveMixingServer* server) : KitSoundBuffer(server) {}
  ~MIOSoundBuffer() override;

  // The kit cannot decode mio, so every open of an existing file fails too.
  SoundResult Open(const char* fileName, SoundLoadMode mode) override;

 private:
  ERawFile m_file;
};
