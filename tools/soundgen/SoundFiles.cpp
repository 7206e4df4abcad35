// The game's sound files: music at a low Vorbis quality, effects at a higher one, each
// with a stream serial taken from its name.
#include "tools/soundgen/SoundFiles.h"

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/OggWriter.h"

namespace soundgen {

std::vector<SoundFile> SoundFiles() {
  std::vector<SoundFile> files;
  for (const std::string& name : MusicNames()) files.push_back({"bgm", name});
  for (const std::string& name : EffectNames()) files.push_back({"se", name});
  return files;
}

bool WriteSoundFile(const SoundFile& file, const std::string& path) {
  const bool music = file.folder == "bgm";
  const StereoBuffer buffer = music ? RenderMusic(file.name) : RenderEffect(file.name);
  if (buffer.Frames() == 0) return false;
  std::uint32_t serial = 2166136261u;
  for (char c : file.folder + "/" + file.name) serial = (serial ^ static_cast<unsigned char>(c)) * 16777619u;
  return WriteOggVorbis(path, buffer, music ? 0.1f : 0.3f, serial & 0x7FFFFFFFu);
}

}  // namespace soundgen
