// The seam between the kit's mixer and an audio output: SDL in the game, a device
// with no output in tests.
#pragma once

#include "platform/gls/ESLTypes.h"

class EWaveMixingServer;

class EAudioDevice {
 public:
  virtual ~EAudioDevice() = default;
  // Starts output of interleaved signed 16-bit frames at frequency with channels
  // channels; from then on the device's own thread (if it has one) calls
  // server.Render, about periodFrames frames at a time. Null or a message.
  // The server calls this without holding its lock.
  virtual ESLError Open(EWaveMixingServer& server, DWORD frequency, DWORD channels, DWORD periodFrames) = 0;
  // Stops output; returns only after the last Render call has returned. Idempotent.
  virtual void Close() = 0;
  // Frames per Render call once open (the device may have chosen another size).
  virtual DWORD GetPeriodFrames() const = 0;
};
