// Sound tags at the start of a message: SE{file}text or SE{file,flags}text.
#pragma once

#include "platform/afx/CString.h"

// What ParseSoundTag found, as bits: play the file, and pause the music while the text shows.
enum SoundTagResult : int {
  SoundTagNone = 0,
  SoundTagPlay = 1,
  SoundTagPause = 4,
};

// Splits a tag off rText: on a tag, rText becomes the text after "}" and rFile the name
// between the braces (before the last comma, when there is one) and the answer is
// SoundTagPlay, with SoundTagPause when the flags after that comma hold an s or S.
// A text that does not begin with "SE" (any case), lacks a brace, or closes before it
// opens, is no tag: rText is left whole, rFile emptied and the answer is 0.
int ParseSoundTag(CString& rText, CString& rFile);
