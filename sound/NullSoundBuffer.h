// The buffer of a silent channel: it plays nothing and refuses everything but volume.
#pragma once

#include "sound/ISoundBuffer.h"

class NullSoundBuffer : public ISoundBuffer {
 public:
  SoundResult Open(const char*, SoundLoadMode) override { return SoundResult::Failure(); }
  SoundResult Play(bool) override { return SoundResult::Failure(); }
  SoundResult Stop() override { return SoundResult::Failure(); }
  SoundResult Pause() override { return SoundResult::Failure(); }
  SoundResult Resume() override { return SoundResult::Failure(); }
  SoundResult SetVolume(int, int) override { return SoundResult(); }
  bool IsPlaying() override { return false; }
};
