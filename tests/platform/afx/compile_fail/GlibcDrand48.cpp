// Must not compile: glibc's drand48 behind the platform core's back.
#include "platform/afx/Afx.h"

double Draw() { return drand48(); }
