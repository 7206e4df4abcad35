// Makes glibc's other random generators a compile error in our code (rand/srand: CrtRand.h).
#pragma once

#include "platform/afx/CrtRand.h"

// Names no library header we include uses are poisoned outright.  random and rand_r
// occur in such headers as plain words (parameter names, comments), so only a call
// of them is refused, as a call of an undeclared function.
#pragma GCC poison srandom drand48 erand48 lrand48 nrand48 mrand48 jrand48 srand48 seed48 lcong48 random_r srandom_r
#define random(...) AFX_FORBIDDEN_glibc_random_use_rand(__VA_ARGS__)
#define rand_r(...) AFX_FORBIDDEN_glibc_rand_r_use_rand(__VA_ARGS__)
