// SoundManager: the facade over SoundManagerImp.
#include "sound/SoundManager.h"

#include "sound/SoundManagerImp.h"

// Forwards each call to the SoundManagerImp that it owns, so callers need only this small
// interface and not the mixer's headers. The default constructor passes a null device, which
// selects SDL's output. Factories have to be added before the first Play, since without them no
// file can be turned into a sound.
SoundManager::SoundManager() : m_imp(std::make_unique<SoundManagerImp>(nullptr)) {}
SoundManager::SoundManager(std::unique_ptr<EAudioDevice> device)
    : m_imp(std::make_unique<SoundManagerImp>(std::move(device))) {}
SoundManager::~SoundManager() = default;

void SoundManager::AddFactory(SoundBufferFactory factory) { m_imp->AddFactory(factory); }

void SoundManager::RegisterDefaultFactories() {
  // The order matters only if two factories accept one extension: the earlier one wins.
  m_imp->AddFactory(&CreateWaveSoundBuffer);
  m_imp->AddFactory(&CreateMIOSoundBuffer);
  m_imp->AddFactory(&CreateVorbisSoundBuffer);
}

SoundResult SoundManager::Play(SoundChannel channel, const char* fileName, bool loop, SoundLoadMode mode) {
  return m_imp->Play(channel, fileName, loop, mode);
}
SoundResult SoundManager::Stop(SoundChannel channel) { return m_imp->Stop(channel); }
SoundResult SoundManager::Pause(SoundChannel channel) { return m_imp->Pause(channel); }
SoundResult SoundManager::Resume(SoundChannel channel) { return m_imp->Resume(channel); }
bool SoundManager::IsPlaying(SoundChannel channel) { return m_imp->IsPlaying(channel); }
void SoundManager::StopAll() { m_imp->StopAll(); }
EWaveMixingServer* SoundManager::GetMixingServer() { return m_imp->GetServer(); }
