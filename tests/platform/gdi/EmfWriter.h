// Writes a small test metafile with libEMF (kept apart: libEMF brings its own Win32 names).
#pragma once

// A 200 x 100 picture: its left half red, its right half blue. False when it cannot be written.
bool WriteTwoColourMetafile(const char* path);
