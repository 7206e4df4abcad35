// The game's background music: seven looping pieces composed from a few rules.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// The names of the pieces, as the game plays them from bgm/NAME.ogg.
std::vector<std::string> MusicNames();
// Renders one piece as a seamless loop (its last sample runs on into its first).
// Returns an empty buffer for an unknown name.
StereoBuffer RenderMusic(const std::string& name);

}  // namespace soundgen
