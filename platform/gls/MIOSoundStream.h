// The kit's source for "mio" sound files, a format this kit cannot decode.
#pragma once

#include "platform/gls/ESLFileObject.h"
#include "platform/gls/EWaveSound.h"

class MIOSoundStream : public EWaveSound {
 public:
  // Always refuses with a message, so no mio file ever plays; mode is the load mode.
  ESLError Open(ESLFileObject* file, int mode);
};
