// SoundManagerImp: channels, factory choice and the order of destruction.
#include "sound/SoundManagerImp.h"

#include "sound/NullSoundBuffer.h"

// Keeps one entry per channel number and plays on it the buffer of the first factory that accepts
// the file. A shared default entry with a silent buffer stands in for channels not yet played, so
// callers reach a buffer without null checks. Play replaces the old entry before it asks the
// factories, so the earlier sound is gone even when the new file cannot be opened.
SoundManagerImp::SoundManagerImp(std::unique_ptr<EAudioDevice> device)
    : m_server(new EWaveMixingServer(std::move(device))) {
  m_server->Open(1000, 33, 44100, 2, 16);
  m_defaultChannel = std::make_shared<ChannelInfo>();
  m_defaultChannel->buffer = std::make_shared<NullSoundBuffer>();
}

SoundManagerImp::~SoundManagerImp() {
  // Sounds stop while the server still exists; it goes last because the buffers were made with a
  // pointer to it.
  StopAll();
  m_factories.clear();
  for (auto& channel : m_channels) channel.reset();
  m_channels.clear();
  m_defaultChannel.reset();
  m_server.reset();
}

std::shared_ptr<SoundManagerImp::ChannelInfo> SoundManagerImp::AcquireChannel(SoundChannel channel) {
  const auto index = static_cast<std::size_t>(channel);
  // Playing channel 5 first makes six entries; 0 to 4 all share the default one.
  if (m_channels.size() <= index) m_channels.resize(index + 1, m_defaultChannel);
  // The old entry goes first: with its last reference its sound is stopped and closed.
  m_channels[index] = m_defaultChannel;
  // A copy, so that Play changes this channel's buffer and not the default that other entries
  // share.
  m_channels[index] = std::make_shared<ChannelInfo>(*m_defaultChannel);
  return m_channels[index];
}

std::shared_ptr<SoundManagerImp::ChannelInfo> SoundManagerImp::FindChannel(SoundChannel channel) {
  if (channel >= 0 && static_cast<std::size_t>(channel) < m_channels.size()) return m_channels[channel];
  return m_defaultChannel;
}

SoundResult SoundManagerImp::Play(SoundChannel channel, const char* fileName, bool loop, SoundLoadMode mode) {
  if (channel < 0) return SoundResult::Failure();
  std::shared_ptr<ChannelInfo> info = AcquireChannel(channel);
  for (SoundBufferFactory factory : m_factories) {
    if (std::unique_ptr<ISoundBuffer> buffer = factory(m_server.get(), fileName, mode)) {
      info->buffer = std::move(buffer);
      break;
    }
  }
  // With no accepting factory this is still the silent buffer, whose Play gives the -1.
  info->buffer->SetVolume(info->volumeLeft, info->volumeRight);
  return info->buffer->Play(loop);
}

SoundResult SoundManagerImp::Stop(SoundChannel channel) { return FindChannel(channel)->buffer->Stop(); }
SoundResult SoundManagerImp::Pause(SoundChannel channel) { return FindChannel(channel)->buffer->Pause(); }
SoundResult SoundManagerImp::Resume(SoundChannel channel) { return FindChannel(channel)->buffer->Resume(); }
bool SoundManagerImp::IsPlaying(SoundChannel channel) { return FindChannel(channel)->buffer->IsPlaying(); }

void SoundManagerImp::StopAll() {
  for (auto& channel : m_channels) channel->buffer->Stop();
}
