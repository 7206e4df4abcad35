// The three buffer factories, chosen by file extension.
#include "sound/SoundBufferFactories.h"

#include "platform/gls/EString.h"
#include "sound/MIOSoundBuffer.h"
#include "sound/VorbisSoundBuffer.h"
#include "sound/WaveSoundBuffer.h"

namespace {
// Makes a sound buffer for a file when its extension matches and the file opens, and answers null
// otherwise. The three public factories differ just in the buffer class and extension they pass,
// so a caller can try one after another until a buffer comes back.
template <class Buffer>
std::unique_ptr<ISoundBuffer> CreateIfExtension(const char* extension, EWaveMixingServer* server,
                                                const char* fileName, SoundLoadMode mode) {
  // The null test comes first so that no EString is built from a null name. Case is ignored: "OGG"
  // matches "ogg".
  if (!fileName || EString(fileName).GetFileExtension().CompareNoCase(extension) != 0) return nullptr;
  auto buffer = std::make_unique<Buffer>(server);
  // Any result but 0 counts as failure, and the new buffer is destroyed on return.
  if (buffer->Open(fileName, mode) != 0) return nullptr;
  return buffer;
}
}  // namespace

std::unique_ptr<ISoundBuffer> CreateVorbisSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                      SoundLoadMode mode) {
  return CreateIfExtension<VorbisSoundBuffer>("ogg", server, fileName, mode);
}

std::unique_ptr<ISoundBuffer> CreateMIOSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                   SoundLoadMode mode) {
  return CreateIfExtension<MIOSoundBuffer>("mio", server, fileName, mode);
}

std::unique_ptr<ISoundBuffer> CreateWaveSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                    SoundLoadMode mode) {
  return CreateIfExtension<WaveSoundBuffer>("wav", server, fileName, mode);
}
