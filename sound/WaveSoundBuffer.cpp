// Opening a RIFF WAVE buffer.
#include "sound/WaveSoundBuffer.h"

#include "platform/gls/ERawFile.h"

// Opens the file for shared reading and lets the kit source load it before the local file object
// goes.
SoundResult WaveSoundBuffer::Open(const char* fileName, SoundLoadMode) {
  ERawFile file;
  if (file.Open(fileName, ERawFile::modeReadShared) != 0) return SoundResult::Failure("ファイルを開けませんでした。");
  return SoundResult::FromKit(m_source->LoadRiffWave(file));
}
