// Makes glibc's other random generators a compile error in our code (rand/srand: CrtRand.h).
#pragma once

#include "platform/afx/CrtRand.h"

#pragma GCC poison random srandom drand48 erand48 lrand48 nrand48 mrand48 jrand48 srand48 seed48 lcong48 rand_r random_r srandom_r
