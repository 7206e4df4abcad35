// Short files decoded once and shared: the mixer's output sample for sample against the same
// files streamed, what the cache keeps and for how long, and which files it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/EWaveMixingServer.h"
#include "platform/gls/WaveBytes.h"
#include "sound/DecodedSoundCache.h"
#include "sound/SoundManager.h"
#include "sound/SoundTestSupport.h"
#include "sound/VorbisSoundBuffer.h"

namespace {

using namespace soundtest;

// Writes small Ogg files to a temporary folder and tests the cache of decoded sounds from two
// sides. The fixture's tests feed two sound managers the same plays, one through the cache and one
// streaming, and compare what they render. The other tests call Find on a cache of their own, or
// play a single buffer on a mixing server, to check sharing, budget, refusals and lifetime.
// DecodedSoundCache::Instance() is shared by the whole process, so it is cleared before any test
// that counts its sounds.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two managers on devices of their own, fed the same plays: one in the game's load mode,
// whose short files come from the cache, one streaming every file from its decoder.
class CachedAgainstStreamedTest : public ::testing::Test {
 protected:
  // Clearing first lets the sound counts asserted in the tests start from zero. Each manager owns
  // its device, so rendering one does not advance the other.
  CachedAgainstStreamedTest()
      : m_cached(std::make_unique<EManualAudioDevice>()), m_streamed(std::make_unique<EManualAudioDevice>()) {
    DecodedSoundCache::Instance().Clear();
    m_cached.RegisterDefaultFactories();
    m_streamed.RegisterDefaultFactories();
  }
  ~CachedAgainstStreamedTest() override { DecodedSoundCache::Instance().Clear(); }

  // Only the load mode differs between the two calls. A failed ASSERT leaves just this helper, so
  // the calling test goes on.
  void Play(SoundChannel channel, const std::string& file, bool loop) {
    ASSERT_EQ(0, m_cached.Play(channel, file.c_str(), loop, SoundLoadCopyFile));
    ASSERT_EQ(0, m_streamed.Play(channel, file.c_str(), loop, SoundLoadStream));
  }
  // Renders both in periods of `period` frames and expects the same samples.
  void ExpectSameOutput(DWORD frames, DWORD period, const std::string& why) {
    // Each call renders on from where the last one stopped. Both sides must be given the same
    // frames and periods, or they would fall out of step for the rest of the test.
    const auto cached = glstest::Render(*m_cached.GetMixingServer(), frames, period);
    const auto streamed = glstest::Render(*m_streamed.GetMixingServer(), frames, period);
    // std::mismatch is given no end for the second range, so the lengths have to be equal before
    // it runs.
    ASSERT_EQ(cached.size(), streamed.size());
    const auto differ = std::mismatch(cached.begin(), cached.end(), streamed.begin());
    EXPECT_TRUE(differ.first == cached.end())
        << why << ": first difference at sample " << (differ.first - cached.begin());
    m_rendered.insert(m_rendered.end(), cached.begin(), cached.end());
  }

  // Declared before the managers, so it is destroyed after them and outlasts a stream that may
  // still be playing from one of its files.
  TempDir m_dir;
  SoundManager m_cached;
  SoundManager m_streamed;
  std::vector<std::int16_t> m_rendered;  // everything the cached side gave
};

TEST_F(CachedAgainstStreamedTest, EffectsAloneAndLoopedGiveTheSamplesTheirStreamsGive) {
  struct Row {
    std::size_t frames;
    bool loop;
    DWORD render, period;
    const char* why;
  } const rows[] = {
      {3001, false, 8192, 1024, "an effect shorter than a period ends in the middle of one"},
      {9999, false, 16384, 333, "an odd length in odd periods"},
      {2500, true, 20000, 1024, "a short loop runs through many passes"},
      {17777, true, 60000, 777, "a loop longer than several blocks"},
  };
  int seed = 40;
  // In the first row 3001 frames fill two periods of 1024 and end 953 frames into the third. In
  // the third row 20000 frames make exactly eight passes of 2500.
  for (const Row& row : rows) {
    // The seed goes into the file name as well, so no row overwrites the file of an earlier one.
    const std::string file = WriteTestOgg(m_dir, "effect" + std::to_string(seed) + ".ogg", row.frames, seed);
    ++seed;
    // Every row uses the same channel, so a loop left over from one row is replaced by the next
    // effect instead of being mixed with it.
    Play(SoundChannelFirstEffect, file, row.loop);
    ExpectSameOutput(row.render, row.period, row.why);
    EXPECT_EQ(m_cached.IsPlaying(SoundChannelFirstEffect), m_streamed.IsPlaying(SoundChannelFirstEffect)) << row.why;
  }
  EXPECT_EQ(DecodedSoundCache::Instance().GetSoundCount(), std::size(rows)) << "every effect was played from the cache";
  // Two silent outputs would also compare equal; this shows that something was heard.
  EXPECT_TRUE(std::any_of(m_rendered.begin(), m_rendered.end(), [](std::int16_t v) { return v != 0; }));
}

TEST_F(CachedAgainstStreamedTest, MusicWithTheSameEffectOnFourteenChannelsMixesAlike) {
  const std::string music = WriteTestOgg(m_dir, "music.ogg", 60000, 7);
  const std::string effects[] = {WriteTestOgg(m_dir, "a.ogg", 5003, 8), WriteTestOgg(m_dir, "b.ogg", 12001, 9)};
  Play(SoundChannelMusic, music, true);
  // Started one after another between periods, as the game's effects come and go.
  for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c) {
    // Neighbouring channels alternate between the two files, and channels divisible by 3 play once
    // while the others loop.
    Play(c, effects[c % 2], c % 3 != 0);
    ExpectSameOutput(1500, 1024, "channel " + std::to_string(c) + " just started");
  }
  ExpectSameOutput(120000, 1024, "fourteen effects over the music, some looping");
  // Replacing effects while others play restarts them from their first sample on both sides.
  for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; c += 3) Play(c, effects[0], false);
  ExpectSameOutput(20000, 512, "replaced effects");
  // One music file and two effect files make three entries, however many channels play them. The
  // music's 60000 frames last about 1.4 seconds at 44100 Hz.
  EXPECT_EQ(DecodedSoundCache::Instance().GetSoundCount(), 3u) << "the music is short enough to be kept too";
  int saturated = 0;
  for (std::int16_t v : m_rendered) saturated += v == 32767 || v == -32768;
  EXPECT_GT(saturated, 0) << "fifteen loud sounds reach the limits, so the saturation is compared too";
}

TEST(DecodedSoundCache, OneDecodingServesEveryCopyOfTheSameBytes) {
  TempDir dir;
  const std::string a = ReadFile(WriteTestOgg(dir, "a.ogg", 4000, 1));
  const std::string b = ReadFile(WriteTestOgg(dir, "b.ogg", 4000, 2));
  DecodedSoundCache cache;
  const auto first = cache.Find(a);
  ASSERT_NE(first, nullptr);
  // The argument is a new string with equal contents, so the match must come from the bytes and
  // not from the address.
  EXPECT_EQ(cache.Find(std::string(a)), first) << "the same bytes give the same decoding";
  const auto other = cache.Find(b);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first) << "other bytes of the same length are another sound";
  EXPECT_EQ(cache.GetSoundCount(), 2u);
  EXPECT_EQ(cache.GetHeldBytes(), first->pcm.size() + other->pcm.size());

  // What the cache holds is exactly what the decoder gives, read after read.
  const std::vector<std::int16_t> decoded = DecodeAll(dir.File("a.ogg"));
  // pcm is counted in bytes and decoded in 16-bit samples, hence the factor of two.
  ASSERT_EQ(first->pcm.size(), decoded.size() * 2);
  EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), reinterpret_cast<const std::int16_t*>(first->pcm.data())));
  EXPECT_EQ(first->format.nChannels, 2);
  EXPECT_EQ(first->format.nSamplesPerSec, 44100u);
}

TEST(DecodedSoundCache, KeepsWithinItsBudgetDroppingTheSoundUsedLongestAgo) {
  TempDir dir;
  std::vector<std::string> files;
  // Each file decodes to 10000 frames of two 16-bit channels, which is 40000 bytes. The seeds
  // differ so that the four do not share one entry.
  for (int i = 0; i < 4; ++i) files.push_back(ReadFile(WriteTestOgg(dir, std::to_string(i) + ".ogg", 10000, 20 + i)));
  // Room for three sounds of 40000 bytes.
  DecodedSoundCache cache(3 * 40000 + 100);
  const auto zero = cache.Find(files[0]);
  cache.Find(files[1]);
  cache.Find(files[2]);
  cache.Find(files[0]);  // now used more recently than 1 and 2
  cache.Find(files[3]);  // pushes out 1
  // Four sounds would need 160000 bytes against a budget of 120100, so one has to go.
  EXPECT_EQ(cache.GetSoundCount(), 3u);
  EXPECT_LE(cache.GetHeldBytes(), cache.GetBudget());
  // zero keeps the first decoding alive, so a new one could not have the same address; equal
  // pointers therefore mean the entry never left the cache.
  EXPECT_EQ(cache.Find(files[0]), zero) << "the sound used again was kept";
  EXPECT_EQ(zero->pcm.size(), 40000u) << "a sound dropped from the cache lives on with its users";
  const std::size_t before = cache.GetSoundCount();
  cache.Find(files[2]);
  EXPECT_EQ(cache.GetSoundCount(), before) << "2 was still there";
  cache.Clear();
  EXPECT_EQ(cache.GetSoundCount(), 0u);
  EXPECT_EQ(cache.GetHeldBytes(), 0u);
}

TEST(DecodedSoundCache, RefusesWhatIsNoShortOggVorbisFile) {
  TempDir dir;
  // Eleven seconds at 44100 Hz, one more than the limit named in the table below.
  const std::string longer = ReadFile(WriteTestOgg(dir, "long.ogg", 44100 * 11, 3));
  const std::string ogg = ReadFile(WriteTestOgg(dir, "short.ogg", 2000, 4));
  struct Row {
    std::string bytes;
    const char* why;
  } const rows[] = {
      {"", "no bytes"},
      {"OggS but nothing else", "a damaged header"},
      {ogg.substr(0, ogg.size() / 3), "a file cut short of its sound"},
      {glstest::WaveFile(2, 44100, 16, std::string(400, '\1')), "a wave file"},
      {longer, "longer than ten seconds: music streams"},
  };
  DecodedSoundCache cache;
  for (const Row& row : rows) EXPECT_EQ(cache.Find(row.bytes), nullptr) << row.why;
  // A refused file must leave no entry behind, not even an empty one.
  EXPECT_EQ(cache.GetSoundCount(), 0u);
}

TEST(DecodedSoundCache, AStreamPlayingASharedSoundOutlivesTheCache) {
  TempDir dir;
  const std::string file = WriteTestOgg(dir, "e.ogg", 6000, 5);
  EWaveMixingServer server(std::make_unique<EManualAudioDevice>());
  // Open reports success with null. The server runs at 44100 Hz with two channels of 16 bits like
  // the test file, so the output can be compared directly with the decoded samples.
  ASSERT_EQ(nullptr, server.Open(1000, 33, 44100, 2, 16));
  DecodedSoundCache::Instance().Clear();
  VorbisSoundBuffer buffer(&server);
  ASSERT_EQ(0, buffer.Open(file.c_str(), SoundLoadCopyFile));
  // The sound enters the cache when the buffer is opened, before anything plays.
  EXPECT_EQ(DecodedSoundCache::Instance().GetSoundCount(), 1u);
  ASSERT_EQ(0, buffer.Play(false));
  // Drops the cache's own hold while the buffer is playing; from here on only the buffer can keep
  // the samples alive.
  DecodedSoundCache::Instance().Clear();
  // The sound has 6000 frames, so 8000 leave 2000 frames after its end in which the output must be
  // silent.
  const auto out = glstest::Render(server, 8000, 1024);
  const auto decoded = DecodeAll(file);
  ASSERT_GE(out.size(), decoded.size());
  EXPECT_TRUE(std::equal(decoded.begin(), decoded.end(), out.begin()));
  EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(decoded.size()), out.end(),
                          [](std::int16_t v) { return v == 0; }));
  EXPECT_FALSE(buffer.IsPlaying());
}

}  // namespace
