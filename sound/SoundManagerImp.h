// The sound manager's state: the mixing server, the channels and the buffer factories.
#pragma once

#include <memory>
#include <vector>

#include "platform/gls/EAudioDevice.h"
#include "platform/gls/EWaveMixingServer.h"
#include "sound/ISoundBuffer.h"
#include "sound/SoundBufferFactories.h"

// Game thread only.
class SoundManagerImp {
 public:
  struct ChannelInfo {
    std::shared_ptr<ISoundBuffer> buffer;
    int volumeLeft = 100;
    int volumeRight = 100;
  };

  // device null: SDL's audio output. A device that does not open leaves every
  // channel silent.
  explicit SoundManagerImp(std::unique_ptr<EAudioDevice> device);
  // Stops every channel, then releases the channels, and the server last.
  ~SoundManagerImp();
  SoundManagerImp(const SoundManagerImp&) = delete;
  SoundManagerImp& operator=(const SoundManagerImp&) = delete;

  void AddFactory(SoundBufferFactory factory) { m_factories.push_back(factory); }
  SoundResult Play(SoundChannel channel, const char* fileName, bool loop, SoundLoadMode mode);
  SoundResult Stop(SoundChannel channel);
  SoundResult Pause(SoundChannel channel);
  SoundResult Resume(SoundChannel channel);
  bool IsPlaying(SoundChannel channel);
  void StopAll();

  EWaveMixingServer* GetServer() { return m_server.get(); }
  std::size_t GetChannelCount() const { return m_channels.size(); }

 private:
  std::shared_ptr<ChannelInfo> AcquireChannel(SoundChannel channel);
  std::shared_ptr<ChannelInfo> FindChannel(SoundChannel channel);

  std::shared_ptr<EWaveMixingServer> m_server;
  std::shared_ptr<ChannelInfo> m_defaultChannel;
  std::vector<std::shared_ptr<ChannelInfo>> m_channels;  // index = channel number
  std::vector<SoundBufferFactory> m_factories;           // in registration order
};
