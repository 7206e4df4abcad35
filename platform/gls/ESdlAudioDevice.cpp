// ESdlAudioDevice: opening SDL's output and forwarding its callback to the mixer.
#include "platform/gls/ESdlAudioDevice.h"

#include <SDL.h>

#include "platform/gls/EWaveMixingServer.h"

// Opens SDL's output and passes each buffer SDL asks for to the server's Render on SDL's callback
// thread. Open closes any earlier device first and needs SDL audio already initialised.
ESLError ESdlAudioDevice::Open(EWaveMixingServer& server, DWORD frequency, DWORD channels, DWORD periodFrames) {
  Close();
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return "オーディオが初期化されていません。";
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(frequency);
  want.format = AUDIO_S16SYS;
  want.channels = static_cast<Uint8>(channels);
  want.samples = static_cast<Uint16>(periodFrames);
  want.callback = &ESdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  m_server = &server;
  m_channels = channels;
  // No allowed changes: SDL converts to whatever the hardware takes, except the period.
  m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (m_device == 0) {
    m_server = nullptr;
    return "オーディオデバイスを開けませんでした。";
  }
  m_periodFrames = have.samples;
  // SDL opens devices paused, so callbacks begin only here, once server, channels and period are
  // stored.
  SDL_PauseAudioDevice(m_device, 0);
  return nullptr;
}

void ESdlAudioDevice::Close() {
  // Closing ends the callbacks before m_server is cleared, so Callback needs no null check.
  if (m_device != 0) SDL_CloseAudioDevice(m_device);
  m_device = 0;
  m_server = nullptr;
}

void ESdlAudioDevice::Callback(void* user, unsigned char* stream, int bytes) {
  auto* self = static_cast<ESdlAudioDevice*>(user);
  // Two bytes per sample: 4096 bytes in stereo are 1024 frames.
  const DWORD frames = static_cast<DWORD>(bytes) / (2 * self->m_channels);
  self->m_server->Render(reinterpret_cast<std::int16_t*>(stream), frames);
}
