// Opening and destruction of the three kit-backed buffer kinds.
#include "platform/gls/ERawFile.h"
#include "sound/MIOSoundBuffer.h"
#include "sound/VorbisSoundBuffer.h"
#include "sound/WaveSoundBuffer.h"

namespace {
// Opens the files behind the Vorbis, MIO and RIFF WAVE buffers. The streamed kinds share one
// helper that opens the file, opens the source on it and turns either failure into a result with
// its text. Their destructors release the source before the file it may read from. The wave kind
// needs no such order, because its file lives only for the call.
const char* const OpenFailed = "ファイルを開けませんでした。";

// Opens file, then source on it; with a copying mode the file is closed again.
template <class Source>
SoundResult OpenStreamed(ERawFile& file, Source& source, const char* fileName, SoundLoadMode mode) {
  if (file.Open(fileName, ERawFile::modeReadShared) != 0) return SoundResult::Failure(OpenFailed);
  if (ESLError err = source.Open(&file, mode)) return SoundResult::Failure(err);
  if (mode != SoundLoadStream) file.Close();
  return SoundResult();
}
}  // namespace

VorbisSoundBuffer::~VorbisSoundBuffer() {
  m_source.reset();
  m_file.Close();
}

SoundResult VorbisSoundBuffer::Open(const char* fileName, SoundLoadMode mode) {
  return OpenStreamed(m_file, *m_source, fileName, mode);
}

MIOSoundBuffer::~MIOSoundBuffer() {
  m_source.reset();
  m_file.Close();
}

SoundResult MIOSoundBuffer::Open(const char* fileName, SoundLoadMode mode) {
  return OpenStreamed(m_file, *m_source, fileName, mode);
}

SoundResult WaveSoundBuffer::Open(const char* fileName, SoundLoadMode) {
  ERawFile file;
  if (file.Open(fileName, ERawFile::modeReadShared) != 0) return SoundResult::Failure(OpenFailed);
  // A null error from the kit becomes a success result.
  return SoundResult::FromKit(m_source->LoadRiffWave(file));
}
