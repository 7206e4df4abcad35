// Start and end of the sound kit: the audio subsystem of SDL.
#pragma once

#include "platform/gls/ESLTypes.h"

// Game thread only. Initialize before the first sound object; close after the last.
// Calls nest: each successful initialize needs one close. A failure to initialize
// (no audio driver) is returned and leaves every server unable to open.
ESLError glsInitializeLibrary();
void glsCloseLibrary();
