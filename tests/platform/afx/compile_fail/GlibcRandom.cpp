// Must not compile: glibc's random() behind the platform core's back.
#include "platform/afx/Afx.h"

int Draw() { return static_cast<int>(random()); }
