// The buffer factories: each makes an opened buffer for files of its extension.
#pragma once

#include <memory>

#include "sound/ISoundBuffer.h"

class EWaveMixingServer;

// Null when the file's extension is not the factory's (ASCII letters compared
// without case) or when the file cannot be opened. Game thread only.
typedef std::unique_ptr<ISoundBuffer> (*SoundBufferFactory)(EWaveMixingServer* server, const char* fileName,
                                                            SoundLoadMode mode);

std::unique_ptr<ISoundBuffer> CreateVorbisSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                      SoundLoadMode mode);
std::unique_ptr<ISoundBuffer> CreateMIOSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                   SoundLoadMode mode);
std::unique_ptr<ISoundBuffer> CreateWaveSoundBuffer(EWaveMixingServer* server, const char* fileName,
                                                    SoundLoadMode mode);
