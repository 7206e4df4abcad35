// The MSVC run-time's rand()/srand() generator, and plain rand()/srand() bound to it.
#pragma once

// Standard headers that name rand come first, so the macros below cannot break them.
#include <algorithm>
#include <cstdlib>

namespace afx {

// state = state * 214013 + 2531011 (mod 2^32); a draw is (state >> 16) & 0x7FFF.
// The state belongs to the calling thread and starts at 1.  theRandom and every plain
// rand() of the game draw from this one state (all on the GUI thread), so they share
// one sequence: seed 1 gives 41, 18467, 6334, 26500, 19169.
void CrtSrand(unsigned int seed);
int CrtRand();
// The calling thread's state; CrtSrand of it puts the sequence back where it was.
unsigned int CrtRandState();

}  // namespace afx

#undef RAND_MAX
#define RAND_MAX 0x7FFF
// Plain rand()/srand() in our code are this generator; glibc's cannot be reached.
#define rand() ::afx::CrtRand()
#define srand(seed) ::afx::CrtSrand(seed)
