// The audio device of the game: SDL's audio output, whose callback thread is the
// kit's one mixer thread.
#pragma once

#include "platform/gls/EAudioDevice.h"

class ESdlAudioDevice : public EAudioDevice {
 public:
  ESdlAudioDevice() = default;
  ~ESdlAudioDevice() override { Close(); }
  ESdlAudioDevice(const ESdlAudioDevice&) = delete;
  ESdlAudioDevice& operator=(const ESdlAudioDevice&) = delete;

  // Needs glsInitializeLibrary; without an audio driver or device it refuses.
  ESLError Open(EWaveMixingServer& server, DWORD frequency, DWORD channels, DWORD periodFrames) override;
  void Close() override;
  DWORD GetPeriodFrames() const override { return m_periodFrames; }

 private:
  static void Callback(void* user, unsigned char* stream, int bytes);

  std::uint32_t m_device = 0;
  DWORD m_periodFrames = 0;
  DWORD m_channels = 2;
  EWaveMixingServer* m_server = nullptr;
};
