// ScaleToRect: the size rule that makes fonts and lengths follow a rectangle's size.
#pragma once

#include "platform/gdi/WinTypes.h"

// value x max(width, height) x 170 / 600000, truncated toward zero. Worked wide enough and
// held to the int range, so a large rectangle or value cannot overflow.
int ScaleToRect(const RECT& rect, int value);

// The largest rectangle of 4:3 shape (width 4, height 3) that fits client, centred in it.
// The text screens are laid out and scaled in it, so that text drawn for a 4:3 window
// fits any window: on a 4:3 client it is the client itself, on a wider one it keeps the
// full height, on a taller or portrait one the full width.
RECT TextFrame(const RECT& client);
