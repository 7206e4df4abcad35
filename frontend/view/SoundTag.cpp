// The sound-tag parser of the message queue.
#include "frontend/view/SoundTag.h"

// Cuts the tag at the last comma, so a name may hold commas itself if flags follow:
// "SE{a,b.ogg,s}Hi" leaves "Hi", names "a,b.ogg" and answers 1 | 4 = 5.
int ParseSoundTag(CString& rText, CString& rFile) {
  rFile.Empty();
  if (rText.Left(2).CompareNoCase("SE") != 0) return SoundTagNone;
  const int open = rText.Find('{');
  const int close = rText.Find('}');
  if (open < 0 || close < 0 || close < open) return SoundTagNone;

  CString file = rText.Mid(open + 1, close - open - 1);
  rText = rText.Mid(close + 1);
  const int comma = file.ReverseFind(',');
  if (comma < 0) {
    rFile = file;
    return SoundTagPlay;
  }
  const CString flags = file.Mid(comma + 1);
  rFile = file.Left(comma);
  return flags.FindOneOf("sS") >= 0 ? SoundTagPlay | SoundTagPause : SoundTagPlay;
}
