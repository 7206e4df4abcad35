// Ogg Vorbis encoding of a stereo buffer with a fixed stream serial, so that the same
// samples always give the same bytes.
#pragma once

#include <string>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// quality: libvorbisenc's VBR quality, -0.1 .. 1.0. Samples are clamped to -1..1.
// Returns false (with a message on stderr) when the file cannot be written.
bool WriteOggVorbis(const std::string& path, const StereoBuffer& buffer, float quality, std::uint32_t serial);

}  // namespace soundgen
