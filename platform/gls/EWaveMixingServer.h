// The kit's software mixer: it owns the block records of the sounds it plays, mixes
// every playing sound into the output format and feeds an audio device.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "platform/gls/EAudioDevice.h"
#include "platform/gls/ESLHeap.h"

class EWaveSound;

// One queued block of a sound's PCM; the data belongs to the sound, the record to the
// server until ReleaseBlock (or until the OnPlayEnd call that hands it back returns).
struct EWaveBlockRecord {
  EWaveSound* sound = nullptr;
  const std::uint8_t* data = nullptr;
  DWORD length = 0;
  bool attached = false;
};

// Threads: Open, Close, StartSound, RemoveSound, PauseSound and RestartSound are the
// game thread's; Render is the device thread's (or a test's). QueueBlock and
// ReleaseBlock are called by sounds on either thread. Every operation takes the
// server's recursive lock, which is always taken before a sound's lock; GetNextBlock
// and OnPlayEnd of a sound are called with it held. Device calls happen outside it.
//
// End of a sound: when a sound gives no next block, the server plays out what is
// queued; before it hands back the last block it forgets the sound, and after that
// OnPlayEnd returns it never touches the sound again.
class EWaveMixingServer : public ESLObject {
 public:
  // device null: SDL's audio output.
  explicit EWaveMixingServer(std::unique_ptr<EAudioDevice> device = nullptr);
  ~EWaveMixingServer() override;
  EWaveMixingServer(const EWaveMixingServer&) = delete;
  EWaveMixingServer& operator=(const EWaveMixingServer&) = delete;

  // bufferMs: the device period is a quarter of it at most (a power of two of frames,
  // 256..4096); leadMs: how much decoded sound each playing source keeps queued
  // beyond the period being mixed. Output: 16 bits, 1 or 2 channels.
  ESLError Open(DWORD bufferMs, DWORD leadMs, DWORD frequency, DWORD channels, DWORD bits);
  // Stops the device, hands back every queued block and forgets every sound.
  void Close();
  bool IsOpen() const { return m_open.load(); }
  DWORD GetFrequency() const { return m_frequency; }
  DWORD GetChannels() const { return m_channels; }

  // A record for length bytes at data (whole frames of the sound's format), appended
  // to the sound's queue when it is playing. Null when the server is not open or
  // length is 0.
  EWaveBlockRecord* QueueBlock(EWaveSound* sound, const void* data, DWORD length);
  // Frees a record; a message when the server no longer holds it.
  ESLError ReleaseBlock(EWaveBlockRecord* record);
  // Starts mixing sound from its first queued record. Null when mixing started; on
  // failure the record (if any) is freed.
  ESLError StartSound(EWaveSound* sound, EWaveBlockRecord* first);
  // Forgets sound, then hands each block still queued back through its OnPlayEnd.
  // A sound not playing is a no-op that answers a message.
  ESLError RemoveSound(EWaveSound* sound);
  ESLError PauseSound(EWaveSound* sound);
  ESLError RestartSound(EWaveSound* sound);
  bool IsSoundActive(EWaveSound* sound);
  // Records held now (queued or not yet released); for tests.
  std::size_t GetRecordCount();

  // Mixes frames frames of interleaved output into out, asking sounds for blocks as
  // needed. Sounds at volume 1.0 with the output's rate add exactly (saturated).
  void Render(std::int16_t* out, DWORD frames);

 private:
  struct Voice;

  Voice* FindVoice(EWaveSound* sound);
  ESLError SetPaused(EWaveSound* sound, bool paused);
  void FreeRecord(EWaveBlockRecord* record);
  // Hands one block back to its sound and frees the record if the sound kept it.
  void HandBack(EWaveSound* sound, EWaveBlockRecord* record);
  void TopUp(Voice& voice, DWORD outFrames);
  // Returns true when the voice has played its last block (then left in lastBlock).
  bool MixVoice(Voice& voice, DWORD frames, EWaveBlockRecord*& lastBlock);
  void HandBackAll(Voice& voice);

  std::unique_ptr<EAudioDevice> m_device;
  std::recursive_mutex m_lock;
  std::atomic<bool> m_open{false};
  DWORD m_frequency = 44100;
  DWORD m_channels = 2;
  DWORD m_leadFrames = 0;
  std::vector<std::unique_ptr<Voice>> m_voices;
  std::unordered_set<EWaveBlockRecord*> m_records;
  std::vector<std::int32_t> m_mix;
};
