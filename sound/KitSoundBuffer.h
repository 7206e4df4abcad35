// The operations shared by the buffers that play through a kit source.
#pragma once

#include <algorithm>
#include <memory>

#include "platform/gls/EWaveMixingServer.h"
#include "platform/gls/EWaveSound.h"
#include "sound/ISoundBuffer.h"

// Source is an EWaveSound kind, created on the kit heap and attached to the server
// given at construction (which may be null: then nothing plays).
template <class Source>
class KitSoundBuffer : public ISoundBuffer {
 public:
  explicit KitSoundBuffer(EWaveMixingServer* server) : m_source(new Source) { m_source->AttachServer(server); }

  SoundResult Play(bool loop) override {
    return SoundResult::FromKit(m_source->Play(0, static_cast<BYTE>(loop ? 1 : 0), nullptr, 33, 0));
  }
  SoundResult Stop() override { return SoundResult::FromKit(m_source->Stop()); }
  SoundResult Pause() override { return SoundResult::FromKit(m_source->Pause()); }
  SoundResult Resume() override { return SoundResult::FromKit(m_source->Restart()); }
  SoundResult SetVolume(int left, int right) override {
    if (right == -1) right = left;
    const float l = static_cast<float>(std::clamp(left, 0, 100)) * 0.01f;
    const float r = static_cast<float>(std::clamp(right, 0, 100)) * 0.01f;
    return SoundResult::FromKit(m_source->SetVolume(l, r));
  }
  bool IsPlaying() override { return m_source->IsPlaying(); }

  // For tests: the source this buffer plays.
  Source& GetSource() { return *m_source; }

 protected:
  std::shared_ptr<Source> m_source;
};
