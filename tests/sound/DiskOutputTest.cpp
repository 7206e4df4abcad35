// End to end through SDL's disk audio driver: music and an effect played by the sound
// manager from the game's folder come out, sample for sample, in the written file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/gls/GlsLibrary.h"
#include "sound/SoundManager.h"
#include "sound/SoundTestSupport.h"

namespace {

using namespace soundtest;

// Index in out of the first place where want[0..probe) appears, or npos.
std::size_t Find(const std::vector<std::int16_t>& out, const std::vector<std::int16_t>& want, std::size_t from,
                 std::size_t probe) {
  // Offsets and lengths count single samples, two to a stereo frame. want must hold at least probe
  // of them, because its end iterator is formed straight from probe.
  const auto at = std::search(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), want.begin(),
                              want.begin() + static_cast<std::ptrdiff_t>(probe));
  return at == out.end() ? std::string::npos : static_cast<std::size_t>(at - out.begin());
}

// The written file holds a mix, so the effect cannot be looked up in it directly. The test finds
// the music by its first 256 samples, subtracts it from there on and compares the remainder with
// the effect's own decoding.
TEST(DiskOutputTest, MusicAndAnEffectFromTheGameFolderAreWrittenByTheDevice) {
  TempDir dir;
  const std::string raw = dir.File("out.raw");
  const std::string assets = std::string(GRAVELORN_SOURCE_DIR) + "/assets";
  const std::vector<std::int16_t> music = DecodeAll(assets + "/bgm/town.ogg");
  const std::vector<std::int16_t> effect = DecodeAll(assets + "/se/get_jewel.ogg");
  ASSERT_FALSE(music.empty());
  ASSERT_FALSE(effect.empty());

  // SDL takes its driver and output file from the environment, so both must be set before the
  // library is initialized.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  ASSERT_EQ(nullptr, glsInitializeLibrary());
  // The sounds are opened by paths relative to the game's folder. The working directory belongs to
  // the whole process, so it is put back afterwards.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(assets);
  {
    SoundManager sound;
    sound.RegisterDefaultFactories();
    EXPECT_EQ(0, sound.Play(SoundChannelMusic, "bgm\\town.ogg", true, SoundLoadCopyFile));
    // This head start for the music is what the later check on the effect's position relies on.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(0, sound.Play(SoundChannelFirstEffect, "se\\get_jewel.ogg", false, SoundLoadCopyFile));
    // Polls for at least three seconds at the longest, and stops as soon as the effect has ended.
    for (int wait = 0; wait < 300 && sound.IsPlaying(SoundChannelFirstEffect); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(sound.IsPlaying(SoundChannelFirstEffect)) << "the effect has played out";
    EXPECT_TRUE(sound.IsPlaying(SoundChannelMusic));
    // Lets the device write some music after the effect, so the file has a tail to compare. The
    // manager is then destroyed at the end of the block, before the library closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::filesystem::current_path(previous);
  glsCloseLibrary();

  std::ifstream file(raw, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  std::vector<std::int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  ASSERT_GT(out.size(), 44100u * 2) << "more than a second was written";

  // The file may begin with silence from before the music started, so its first sample is searched
  // for instead of assumed.
  const std::size_t start = Find(out, music, 0, 256);
  ASSERT_NE(std::string::npos, start) << "the music's first samples are in the output";
  // Take the music away (it loops): what is left is the effect, once, then silence.
  std::vector<std::int32_t> rest;
  bool clipped = false;
  for (std::size_t i = start; i < out.size(); ++i) {
    // Index start lines up with the music's first sample, and the modulo follows the loop back to
    // it.
    const std::int32_t m = music[(i - start) % music.size()];
    // A saturated sample has lost part of the sum, so subtracting the music would no longer leave
    // the effect.
    clipped = clipped || out[i] == 32767 || out[i] == -32768;
    rest.push_back(out[i] - m);
  }
  ASSERT_FALSE(clipped) << "the music and this effect fit without saturation";
  const auto first = std::find_if(rest.begin(), rest.end(), [](std::int32_t v) { return v != 0; });
  ASSERT_NE(rest.end(), first) << "the effect is in the output";
  const std::size_t at = static_cast<std::size_t>(first - rest.begin());
  // 44100 * 2 / 10 = 8820 samples, a tenth of a second in stereo.
  EXPECT_GT(at, 44100u * 2 / 10) << "the effect started after the music";
  // Keeps the indexing of rest in the loop below within its bounds.
  ASSERT_LE(at + effect.size(), rest.size()) << "the whole effect was written";
  // Its first sample might be 0; allow the start to be found one frame late.
  const std::size_t begin = effect[0] == 0 && effect[1] == 0 ? at - 2 : at;
  // Stops at the first difference, since one misplaced start would otherwise report nearly every
  // sample.
  for (std::size_t k = 0; k < effect.size(); ++k) ASSERT_EQ(effect[k], rest[begin + k]) << "effect sample " << k;
  EXPECT_TRUE(std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(begin + effect.size()), rest.end(),
                          [](std::int32_t v) { return v == 0; }))
      << "after the effect only the music remains";
}

}  // namespace
