// The floors the channel fuzz target knows, shared by the target and its seed writer.
#pragma once

#include "platform/afx/AfxTypes.h"

// Floor 0 is 3 x 2 cells, floor 1 is 12 x 12 (the largest a maze floor gets); no other exists.
inline bool FuzzFloorShape(DWORD floor, int& width, int& height) {
  if (floor > 1) return false;
  width = floor == 0 ? 3 : 12;
  height = floor == 0 ? 2 : 12;
  return true;
}
