// soundgen: writes the game's music and sound effects as Ogg Vorbis files.
//   soundgen ASSETS_DIR [NAME...]
// writes ASSETS_DIR/bgm/NAME.ogg and ASSETS_DIR/se/NAME.ogg for every piece and effect
// (or only the names given). The same program always writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tools/soundgen/SoundFiles.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen ASSETS_DIR [NAME...]\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::set<std::string> only(argv + 2, argv + argc);
  int failures = 0;
  for (const soundgen::SoundFile& file : soundgen::SoundFiles()) {
    if (!only.empty() && !only.count(file.name)) continue;
    const std::filesystem::path path = root / file.folder / (file.name + ".ogg");
    std::filesystem::create_directories(path.parent_path());
    if (!soundgen::WriteSoundFile(file, path.string())) ++failures;
  }
  return failures ? 1 : 0;
}
