// ScaleToRect: the size rule that makes fonts and lengths follow a rectangle's size.
#pragma once

#include "platform/gdi/WinTypes.h"

// value x max(width, height) x 170 / 600000, truncated toward zero. Worked wide enough and
// held to the int range, so a large rectangle or value cannot overflow.
int ScaleToRect(const RECT& rect, int value);
