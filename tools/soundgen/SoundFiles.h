// The list of the game's sound files and how each is written.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct SoundFile {
  std::string folder;  // "bgm" or "se"
  std::string name;    // without ".ogg"
};

std::vector<SoundFile> SoundFiles();
// Renders and encodes one file; false when it cannot be written.
bool WriteSoundFile(const SoundFile& file, const std::string& path);

}  // namespace soundgen
