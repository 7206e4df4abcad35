// Start and end of the sound kit over SDL's audio subsystem.
#include "platform/gls/GlsLibrary.h"

#include <SDL.h>

ESLError glsInitializeLibrary() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return "オーディオを初期化できませんでした。";
  return nullptr;
}

void glsCloseLibrary() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
