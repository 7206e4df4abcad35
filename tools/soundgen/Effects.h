// The game's sound effects, each a short one-shot sound.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// The names of the effects, as the game plays them from se/NAME.ogg.
std::vector<std::string> EffectNames();
// Renders one effect (0.1 to 1.5 seconds, faded at both ends); an empty buffer for an
// unknown name.
StereoBuffer RenderEffect(const std::string& name);

}  // namespace soundgen
