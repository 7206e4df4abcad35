// The one sound object of the game: music and effects played by channel number.
#pragma once

#include <memory>

#include "platform/gls/EAudioDevice.h"
#include "sound/SoundBufferFactories.h"
#include "sound/SoundTypes.h"

class EWaveMixingServer;
class SoundManagerImp;

// Game thread only; needs glsInitializeLibrary before construction. The constructor
// opens the kit's mixer (44100 Hz, 2 channels, 16 bits) and starts its output thread;
// the destructor stops every channel and ends that thread. Every failure is silent:
// results are 0 or -1 (with the kit's message where there is one) and may be ignored.
class SoundManager {
 public:
  // SDL's audio output.
  SoundManager();
  // Another output, such as EManualAudioDevice in tests.
  explicit SoundManager(std::unique_ptr<EAudioDevice> device);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  void AddFactory(SoundBufferFactory factory);
  // Adds the "wav", "mio" and "ogg" factories, in this order.
  void RegisterDefaultFactories();

  // Replaces what channel held (stopping it) with fileName made by the first factory
  // that accepts it; -1 when none does, and the channel is then silent. fileName is
  // relative to the working folder, '\' or '/' separated.
  SoundResult Play(SoundChannel channel, const char* fileName, bool loop, SoundLoadMode mode);
  SoundResult Stop(SoundChannel channel);
  SoundResult Pause(SoundChannel channel);
  SoundResult Resume(SoundChannel channel);
  // False for a channel never played and for a sound that has played out.
  bool IsPlaying(SoundChannel channel);
  // Stops every channel ever played.
  void StopAll();

  // The mixer; tests with a device of their own render through it.
  EWaveMixingServer* GetMixingServer();

 private:
  std::unique_ptr<SoundManagerImp> m_imp;
};
