// The game's music and effects in assets/: every name the game plays is there, in the
// format the mixer expects, of a sensible length and level; music loops without a
// jump; and the generator writes the committed bytes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <vorbis/vorbisfile.h>

#include "sound/SoundTestSupport.h"
#include "tools/soundgen/SoundFiles.h"

namespace {

using namespace soundtest;

// Checks the Ogg files in assets/ against these two name lists: Examine reads a file's header and
// decodes its samples, Facts turns the samples into length and level, and the tests compare those
// with fixed limits. The same lists are compared with what the sound generator says it makes, and
// two effects are generated afresh and compared byte for byte with the committed files. A new
// sound therefore needs its name here, an entry in the generator and a file in assets/.
const char* const MusicNames[] = {"town", "m_small", "m_lot", "even", "odd", "s_lot", "making"};
const char* const EffectNames[] = {
    "acid",      "antique",     "attack_range", "bomb",      "charge",     "digger",     "enemy_attack_range",
    "enemy_charge", "enemy_dead1", "enemy_dead2", "enemy_hit1", "enemy_hit2", "enemy_hit_range", "fallwall",
    "gas",       "get_antique", "get_jewel",    "get_other", "get_unique", "getmush",    "grenade",
    "guard1",    "guard2",      "guard3",       "hit1",      "hit2",       "hit_range",  "jewel",
    "miss1",     "miss2",       "miss3",        "openbox",   "pickaxe",    "return",     "stairs",
    "syaberu",   "thru",        "total"};

// Starts from the source folder set by the build, so the result does not depend on the working
// directory. For example, "se" and "hit1" give assets/se/hit1.ogg under that folder.
std::string AssetPath(const std::string& folder, const std::string& name) {
  return std::string(GRAVELORN_SOURCE_DIR) + "/assets/" + folder + "/" + name + ".ogg";
}

// The zero defaults double as the failure value: a file that cannot be opened has 0 channels and
// fails the tests' first assertion.
struct Facts {
  int channels = 0;
  long rate = 0;
  std::vector<std::int16_t> samples;
  // Holds only for interleaved stereo at 44100 Hz, which the tests check separately. For example,
  // 1,764,000 samples are 882,000 frames, or 20 seconds.
  double Seconds() const { return samples.size() / 2.0 / 44100.0; }
  // Level of the largest sample relative to 32768: a peak of 16384 gives about -6 dB. Starting the
  // peak at 1 keeps the logarithm finite, so silence gives about -90 dB. Widening to int lets
  // -32768 have an absolute value.
  double PeakDb() const {
    int peak = 1;
    for (std::int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return 20 * std::log10(peak / 32768.0);
  }
  // Mean of the squares relative to full scale, hence the factor 10 instead of 20. The max avoids
  // dividing by zero for an empty file, and the 1e-12 puts silence at -120 dB instead of minus
  // infinity.
  double RmsDb() const {
    double sum = 0;
    for (std::int16_t v : samples) sum += static_cast<double>(v) * v;
    return 10 * std::log10(sum / std::max<std::size_t>(samples.size(), 1) / (32768.0 * 32768.0) + 1e-12);
  }
};

Facts Examine(const std::string& path) {
  Facts facts;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return facts;
  // The info belongs to the open file, so its values are copied out before ov_clear. DecodeAll
  // then opens the path a second time by itself.
  const vorbis_info* info = ov_info(&file, -1);
  facts.channels = info->channels;
  facts.rate = info->rate;
  ov_clear(&file);
  facts.samples = DecodeAll(path);
  return facts;
}

TEST(SoundFilesTest, EveryPieceOfMusicIsAPleasantLevelLoopOfTwentyToSixtySeconds) {
  for (const char* name : MusicNames) {
    const Facts f = Examine(AssetPath("bgm", name));
    // An ASSERT, so a file that could not be opened ends the test before the seam check below
    // indexes its empty samples.
    ASSERT_EQ(2, f.channels) << name;
    EXPECT_EQ(44100, f.rate) << name;
    EXPECT_GE(f.Seconds(), 20.0) << name;
    EXPECT_LE(f.Seconds(), 60.0) << name;
    EXPECT_LT(f.PeakDb(), -3.0) << name << ": music leaves room for the effects";
    EXPECT_GT(f.PeakDb(), -12.0) << name;
    EXPECT_GT(f.RmsDb(), -28.0) << name << ": not too quiet";
    EXPECT_LT(f.RmsDb(), -14.0) << name << ": not too loud for hours";
    // The seam: the step from the last frame to the first is no larger than the
    // largest step within a few milliseconds on either side of it.
    const std::size_t n = f.samples.size();
    for (int c = 0; c < 2; ++c) {
      int nearby = 0;
      // Steps through one channel of the interleaved samples, 199 frame-to-frame steps on each
      // side of the seam, about 4.5 ms. With i = 2 the second line compares the last frame with
      // the one before it.
      for (std::size_t i = 2; i < 400; i += 2) {
        nearby = std::max(nearby, std::abs(f.samples[i + c] - f.samples[i - 2 + c]));
        nearby = std::max(nearby, std::abs(f.samples[n - i + c] - f.samples[n - i - 2 + c]));
      }
      // The extra 64 leaves some room where the music is almost flat: if the largest nearby step
      // is 300, the seam may jump by 364.
      EXPECT_LE(std::abs(f.samples[c] - f.samples[n - 2 + c]), nearby + 64) << name << ", channel " << c;
    }
  }
}

TEST(SoundFilesTest, EveryEffectIsAShortSoundThatStartsAndEndsQuietly) {
  for (const char* name : EffectNames) {
    const Facts f = Examine(AssetPath("se", name));
    ASSERT_EQ(2, f.channels) << name;
    EXPECT_EQ(44100, f.rate) << name;
    EXPECT_GE(f.Seconds(), 0.1) << name;
    EXPECT_LE(f.Seconds(), 1.5) << name;
    EXPECT_LT(f.PeakDb(), -0.5) << name << ": no clipping";
    EXPECT_GT(f.PeakDb(), -9.0) << name;
    EXPECT_GT(f.RmsDb(), -30.0) << name;
    // Left and right sample of the first frame and of the last. The limit of 1500 is about 4.6
    // percent of full scale.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, f.samples.size() - 2, f.samples.size() - 1})
      EXPECT_LT(std::abs(f.samples[i]), 1500) << name << ": an edge starts or ends with a click, sample " << i;
  }
}

TEST(SoundFilesTest, TheGeneratorMakesExactlyTheNamesTheGamePlays) {
  std::vector<std::string> expected, made;
  for (const char* name : MusicNames) expected.push_back(std::string("bgm/") + name);
  for (const char* name : EffectNames) expected.push_back(std::string("se/") + name);
  for (const soundgen::SoundFile& file : soundgen::SoundFiles()) made.push_back(file.folder + "/" + file.name);
  // Sorting makes the order of the lists irrelevant, but duplicates still count: a name made twice
  // fails the comparison.
  std::sort(expected.begin(), expected.end());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(expected, made);
}

TEST(SoundFilesTest, TheGeneratorWritesTheCommittedBytesAgain) {
  TempDir dir;
  for (const char* name : {"hit1", "get_jewel"}) {
    const std::string path = dir.File(std::string(name) + ".ogg");
    ASSERT_TRUE(soundgen::WriteSoundFile({"se", name}, path));
    std::ifstream fresh(path, std::ios::binary), committed(AssetPath("se", name), std::ios::binary);
    const std::string a((std::istreambuf_iterator<char>(fresh)), {}), b((std::istreambuf_iterator<char>(committed)), {});
    // Two files that could not be read would both give empty strings and compare equal, so the
    // fresh one must hold something.
    EXPECT_FALSE(a.empty());
    // Compared inside EXPECT_TRUE so that a failure prints the hint and not the binary contents of
    // both files.
    EXPECT_TRUE(a == b) << name << ": run the regenerate_sounds target and commit assets/";
  }
}

}  // namespace
