// A sound source of the kit's mixer: its PCM format, recursive lock, playing state
// and volume, and playback of PCM held in memory (loaded from a RIFF WAVE file).
#pragma once

#include <atomic>
#include <mutex>

#include "platform/gls/ESLEvent.h"
#include "platform/gls/ESLFileObject.h"
#include "platform/gls/ESLHeap.h"

class EWaveMixingServer;
struct EWaveBlockRecord;

// Threads: the game thread calls everything except GetNextBlock and OnPlayEnd, which
// the mixer thread calls while it holds the server's lock (OnPlayEnd also runs on the
// game thread inside EWaveMixingServer::RemoveSound). Lock order: server, then sound;
// no operation here holds the sound's lock while it calls the server.
// A sound must be destroyed before the server it is attached to.
class EWaveSound : public ESLObject {
 public:
  EWaveSound();
  ~EWaveSound() override;
  EWaveSound(const EWaveSound&) = delete;
  EWaveSound& operator=(const EWaveSound&) = delete;

  void AttachServer(EWaveMixingServer* server) { m_server = server; }
  EWaveMixingServer* GetServer() const { return m_server; }

  // Integer PCM only: tag 1, 1 or 2 channels, 8 or 16 bits, a rate of 1..384000 Hz
  // and the block alignment and byte rate that follow from them.
  ESLError SetFormat(const ESLWaveFormat& format);
  // Stable while the sound is playing (set only before Play).
  const ESLWaveFormat& GetFormat() const { return m_format; }

  void Lock() { m_lock.lock(); }
  void Unlock() { m_lock.unlock(); }

  // startSample: the first frame (-1 = 0 here); loop: non-zero repeats from startSample;
  // endEvent: set when a non-looping sound has ended by itself (may be null).
  // leadMs and the last value are accepted for the kit's interface and unused.
  virtual ESLError Play(LONG startSample, BYTE loop, ESLEvent* endEvent, DWORD leadMs, DWORD extra);
  virtual ESLError Stop();
  virtual ESLError Pause();
  virtual ESLError Restart();
  // 1.0 is full; values are clamped to 0..1. Takes effect on the next mixed period.
  virtual void GetVolume(float& left, float& right) const;
  virtual ESLError SetVolume(float left, float right);

  // Mixer thread: queue the next block on server (EWaveMixingServer::QueueBlock) and
  // return its record, or null when there is no more data.
  virtual EWaveBlockRecord* GetNextBlock(EWaveMixingServer* server);
  // Mixer thread, or inside RemoveSound: the block was played or discarded.
  virtual void OnPlayEnd(EWaveBlockRecord* record, const void* data, DWORD length);
  // Frees the format and the PCM this sound owns. Not while playing.
  virtual void ReleaseData();

  // Reads a whole RIFF WAVE file of integer PCM into memory. Every chunk size is
  // checked against the file; a damaged or unsupported file gives a message.
  ESLError LoadRiffWave(ESLFileObject& file);

  bool IsPlaying() const { return m_playing.load(); }

 protected:
  // The server removes this sound; no lock of this sound is held.
  ESLError RemoveFromServer();
  // Takes ownership of bytes of PCM allocated on the kit heap.
  void AdoptPcm(BYTE* pcm, DWORD bytes);

  EWaveMixingServer* m_server = nullptr;
  ESLEvent* m_endEvent = nullptr;
  std::atomic<bool> m_playing{false};
  bool m_loop = false;
  DWORD m_pcmBytes = 0;
  BYTE* m_pcm = nullptr;
  bool m_ownsPcm = false;
  ESLWaveFormat m_format;
  std::recursive_mutex m_lock;

 private:
  // Next block of the in-memory PCM (at most MemoryBlockBytes), under m_lock.
  bool TakeMemoryBlock(const BYTE*& data, DWORD& length);

  static constexpr DWORD MemoryBlockBytes = 4096;
  std::atomic<float> m_volumeLeft{1.0f};
  std::atomic<float> m_volumeRight{1.0f};
  DWORD m_cursor = 0;
  DWORD m_loopStart = 0;
  int m_blocksOut = 0;
};
