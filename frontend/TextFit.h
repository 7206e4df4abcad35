// Shrinking a font until its text fits the room it is given.
#pragma once

#include <functional>

#include "platform/afx/CString.h"
#include "platform/gdi/CDC.h"

// The largest point size in tenths of a point, at most tenths, at which fits() holds while a
// font of that size in face is selected into dc; 1 when none does. tenths itself is tried
// first, so text that fits keeps its size. The DC's font is left as it was.
int FittingPointSize(CDC& dc, const char* face, int tenths, const std::function<bool()>& fits);

// The height of text word-wrapped to width in the DC's font, as DrawText lays it out.
int WrappedHeight(CDC& dc, const CString& text, int width, UINT format);
