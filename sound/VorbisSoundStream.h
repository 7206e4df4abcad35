// The streaming Ogg Vorbis source: a kit sound that decodes its PCM on the mixer's
// demand, one decoder read (at most 4096 bytes) per block, and loops by seeking back.
#pragma once

#include <memory>

#include <vorbis/vorbisfile.h>

#include "platform/gls/EMemoryFile.h"
#include "platform/gls/EPtrArray.h"
#include "platform/gls/EStreamBuffer.h"
#include "platform/gls/EWaveSound.h"
#include "sound/DecodedSoundCache.h"
#include "sound/SoundTypes.h"

// Threads: the game thread calls Open, Play, Stop, Close and the destructor; the mixer
// thread calls GetNextBlock and OnPlayEnd with the server's lock held (OnPlayEnd also
// runs on the game thread inside RemoveSound). The block list and the drained event
// change only under this sound's lock; the game thread never holds that lock while it
// calls the server.
class VorbisSoundStream : public EWaveSound {
 public:
  static constexpr DWORD BlockBytes = 4096;

  VorbisSoundStream();
  ~VorbisSoundStream() override;

  // With SoundLoadStream the file must stay open while the stream plays; otherwise
  // the stream keeps a copy (mode 1) or the whole decoded PCM (mode 2).
  ESLError Open(ESLFileObject* file, SoundLoadMode mode);
  // Plays a file decoded beforehand, shared with other streams, from memory as mode 2
  // does; the stream keeps its reference until Close.
  ESLError OpenDecoded(std::shared_ptr<const DecodedSound> sound);
  // startSample -1 keeps the loop start; the decoder goes on from where it stands.
  ESLError Play(LONG startSample, BYTE loop, ESLEvent* endEvent, DWORD leadMs, DWORD extra) override;
  ESLError Stop() override;
  // Stops and releases what Open made. Waits at most 1000 ms for the mixer's blocks.
  void Close();

  EWaveBlockRecord* GetNextBlock(EWaveMixingServer* server) override;
  void OnPlayEnd(EWaveBlockRecord* record, const void* data, DWORD length) override;

  // Set while no decoded block is queued.
  bool IsDrained() { return m_drained.IsSet(); }
  std::size_t GetQueuedBlockCount();

 private:
  struct BlockEntry;

  // One decoder read into a new buffer; null when no data (or on a decoding error).
  EStreamBuffer* DecodeBlock();
  bool DecodeInto(EStreamBuffer& buffer);
  void InsertBlock(EStreamBuffer* buffer);
  void DeleteAllBlocks();

  OggVorbis_File m_decoder{};
  bool m_decoderOpen = false;
  std::unique_ptr<EMemoryFile> m_memoryCopy;
  std::shared_ptr<const DecodedSound> m_decoded;  // the PCM that m_pcm borrows, or none
  ogg_int64_t m_loopStart = 0;
  ESLEvent m_drained{true, true};
  EPtrArray m_blocks;  // BlockEntry*, ascending by data pointer
};
