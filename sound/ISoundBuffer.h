// One playable sound on one channel of the sound manager.
#pragma once

#include "sound/SoundTypes.h"

// Game thread only.
class ISoundBuffer {
 public:
  virtual ~ISoundBuffer() = default;
  virtual SoundResult Open(const char* fileName, SoundLoadMode mode) = 0;
  virtual SoundResult Play(bool loop) = 0;
  virtual SoundResult Stop() = 0;
  virtual SoundResult Pause() = 0;
  virtual SoundResult Resume() = 0;
  // Percent, clamped to 0..100; right -1 means the same as left.
  virtual SoundResult SetVolume(int left, int right) = 0;
  // False once a non-looping sound has played out by itself.
  virtual bool IsPlaying() = 0;
};
