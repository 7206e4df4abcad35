// MIOSoundStream: the refusal of the mio format.
#include "platform/gls/MIOSoundStream.h"

ESLError MIOSoundStream::Open(ESLFileObject*, int) { return "MIO 形式のファイルには対応していません。"; }
