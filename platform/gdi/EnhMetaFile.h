// Enhanced metafiles read from files and played scaled into a rectangle.
#pragma once

#include "platform/gdi/CDC.h"

// The file is converted once to SVG; a '\' in the name stands for '/'. NULL when the file
// cannot be read or converted. It may be read on any thread; it is played on the
// application's thread.
HENHMETAFILE GetEnhMetaFileA(const char* fileName);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
// Scales the picture's frame onto bounds; an empty bounds draws nothing.
BOOL PlayEnhMetaFile(HDC dc, HENHMETAFILE metafile, const RECT* bounds);
