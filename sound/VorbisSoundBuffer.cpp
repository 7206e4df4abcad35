// VorbisSoundBuffer: the choice between the shared decoded PCM and the stream.
#include "sound/VorbisSoundBuffer.h"

#include <string>

namespace {
// Larger files are not read for the cache at all; they would not decode short enough.
constexpr DWORD MaxCompressedBytes = 1024u * 1024u;
}  // namespace

SoundResult VorbisSoundBuffer::Open(const char* fileName, SoundLoadMode mode) {
  if (mode == SoundLoadCopyFile) {
    ERawFile file;
    if (file.Open(fileName, ERawFile::modeReadShared) != 0) return SoundResult::Failure("ファイルを開けませんでした。");
    const DWORD length = file.GetLength();
    if (length > 0 && length <= MaxCompressedBytes) {
      std::string bytes(length, '\0');
      file.Seek(0, ESLFileObject::FromBegin);
      if (file.Read(bytes.data(), length) == length) {
        if (auto sound = DecodedSoundCache::Instance().Find(bytes)) {
          if (ESLError err = m_source->OpenDecoded(std::move(sound))) return SoundResult::Failure(err);
          return SoundResult();
        }
      }
    }
  }
  return StreamedSoundBuffer::Open(fileName, mode);
}
