// Play, stop, pause and resume on many channels while the mixer renders flat out on
// its own thread, with the manager destroyed and rebuilt; and a storm of one-block
// effects replacing each other at the end of their sound. Both in every load mode, with
// Ogg Vorbis streams and a wave file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gls/EWaveMixingServer.h"
#include "platform/gls/WaveBytes.h"
#include "sound/SoundManager.h"
#include "sound/SoundTestSupport.h"
#include "tools/soundgen/Synth.h"

namespace {

using namespace soundtest;

// A stereo wave file of frames frames: a rising ramp.
std::string WriteTestWave(const TempDir& dir, const std::string& name, std::size_t frames) {
  std::vector<std::int16_t> samples(frames * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
  const std::string path = dir.File(name);
  WriteBytes(path, glstest::WaveFile(2, 44100, 16, glstest::Pcm16(samples)));
  return path;
}

class SoundStressTest : public ::testing::TestWithParam<SoundLoadMode> {};

TEST_P(SoundStressTest, ManyChannelsChangeWhileTheMixerRunsFlatOut) {
  TempDir dir;
  const std::string files[] = {WriteTestOgg(dir, "music.ogg", 30000, 1), WriteTestOgg(dir, "effect.ogg", 4000, 2),
                               WriteTestOgg(dir, "blip.ogg", 200, 3), WriteTestWave(dir, "beep.wav", 6000)};
  const long before = eslHeapLiveBlocks();
  soundgen::Rng rng(2024);
  long slowestStop = 0;
  for (int round = 0; round < 4; ++round) {
    auto device = std::make_unique<FlatOutDevice>();
    FlatOutDevice* flatOut = device.get();
    auto sound = std::make_unique<SoundManager>(std::move(device));
    sound->RegisterDefaultFactories();
    // The operations below take a few milliseconds; on a loaded machine the mixer's
    // thread may not have run yet, so the round waits for its first period (1 s at most).
    for (int wait = 0; wait < 1000 && flatOut->Renders() == 0; ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int op = 0; op < 300; ++op) {
      const SoundChannel channel = rng.Below(16);
      switch (rng.Below(5)) {
        case 0:
          sound->Play(channel, files[rng.Below(4)].c_str(), rng.Below(2) == 0, GetParam());
          break;
        case 1:
          slowestStop = std::max(slowestStop, MillisecondsOf([&] { sound->Stop(channel); }));
          break;
        case 2:
          sound->Pause(channel);
          break;
        case 3:
          sound->Resume(channel);
          break;
        default:
          sound->IsPlaying(channel);
          break;
      }
      if (op % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(flatOut->Renders(), 0) << "the mixer ran during round " << round;
    EXPECT_LT(MillisecondsOf([&] { sound.reset(); }), 1000) << "round " << round;
  }
  EXPECT_LT(slowestStop, 1000);
  EXPECT_EQ(before, eslHeapLiveBlocks()) << "nothing leaks";
}

TEST_P(SoundStressTest, OneBlockEffectsReplacedAtTheirEndReportNotPlayingOnceOver) {
  TempDir dir;
  const std::string effects[] = {WriteTestOgg(dir, "blip.ogg", 150, 4), WriteTestWave(dir, "tick.wav", 150)};
  auto device = std::make_unique<FlatOutDevice>();
  SoundManager sound(std::move(device));
  sound.RegisterDefaultFactories();
  for (int i = 0; i < 1500; ++i) {
    const SoundChannel channel = SoundChannelFirstEffect + i % 14;
    ASSERT_EQ(0, sound.Play(channel, effects[i % 3 == 0].c_str(), false, GetParam())) << i;
  }
  for (int wait = 0; wait < 200; ++wait) {
    bool any = false;
    for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c) any = any || sound.IsPlaying(c);
    if (!any) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c)
    EXPECT_FALSE(sound.IsPlaying(c)) << "channel " << c << ": an effect that ended must not stay playing";
  EXPECT_EQ(0u, sound.GetMixingServer()->GetRecordCount());
}

std::string LoadModeName(const ::testing::TestParamInfo<SoundLoadMode>& info) {
  const char* const names[] = {"Stream", "CopyFile", "DecodeAll"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(LoadModes, SoundStressTest,
                         ::testing::Values(SoundLoadStream, SoundLoadCopyFile, SoundLoadDecodeAll), LoadModeName);

}  // namespace
