// A channel's sound streamed from a file: a kit source and the file it was opened
// from (kept open only for SoundLoadStream).
#pragma once

#include "platform/gls/ERawFile.h"
#include "sound/KitSoundBuffer.h"

// Source has Open(ESLFileObject*, mode) -> ESLError.
template <class Source>
class StreamedSoundBuffer : public KitSoundBuffer<Source> {
 public:
  explicit StreamedSoundBuffer(EWaveMixingServer* server) : KitSoundBuffer<Source>(server) {}
  // The source goes first: it may still read the file until it is stopped.
  ~StreamedSoundBuffer() override {
    this->m_source.reset();
    m_file.Close();
  }

  SoundResult Open(const char* fileName, SoundLoadMode mode) override {
    if (m_file.Open(fileName, ERawFile::modeReadShared) != 0) return SoundResult::Failure("ファイルを開けませんでした。");
    if (ESLError err = this->m_source->Open(&m_file, mode)) return SoundResult::Failure(err);
    if (mode != SoundLoadStream) m_file.Close();
    return SoundResult();
  }

 private:
  ERawFile m_file;
};
