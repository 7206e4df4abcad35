// The generator's instruments: each renders one note into a stereo buffer.
#pragma once

#include "tools/soundgen/Synth.h"

namespace soundgen {

enum class Timbre { Marimba, Bell, Pad, Bass, MusicBox, Flute, Pluck, Kick, Hat, Shaker, Wood };

struct Note {
  double start = 0;   // seconds
  double length = 0;  // seconds the key is held; decaying timbres ring on after it
  double pitch = 60;  // MIDI note number (ignored by the drums)
  float velocity = 1;
  float pan = 0;      // -1 left .. +1 right
};

// rng gives the noise of the noisy timbres and the pluck's excitation.
void RenderNote(StereoBuffer& out, Timbre timbre, const Note& note, Rng& rng);

}  // namespace soundgen
