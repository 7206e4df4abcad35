// The size rule of every screen: fonts and lengths follow the larger side of the window.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/gdi/CRect.h"

// value x max(width, height) x 170 / 600000, truncated; value is typically a point size in
// tenths of a point or a length. The product is taken in 64 bits, so wide windows with
// large values (a factor 5000 at 2527 pixels) do not overflow.
int ScaleToRect(const RECT& rect, int value);
