// The sound manager: channels, factory order, replacement, rotation of the effect
// channels and destruction, through a mixer with no device.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/EWaveMixingServer.h"
#include "platform/gls/WaveBytes.h"
#include "sound/SoundManager.h"
#include "sound/SoundTestSupport.h"

namespace {

using namespace soundtest;

// Drives a whole SoundManager, with its default factories, through a mixer that the tests advance
// by calling Render, so each test decides how far a sound has played. Results are read back from
// the return codes, IsPlaying, the rendered samples and the server's record count, which is 0 once
// no block is queued. Two further suites build their own managers: one on a device with its own
// thread, to destroy it while sounds play, and one on a device that fails to open.
class SoundManagerTest : public ::testing::Test {
 protected:
  // The folder is declared before the manager, so it exists when the files are written and is
  // removed only after the manager is gone. The music lasts 40000 frames, about 0.9 s, and the
  // effect 3000 frames, about 68 ms.
  SoundManagerTest() : m_sound(std::make_unique<EManualAudioDevice>()) {
    m_sound.RegisterDefaultFactories();
    m_music = WriteTestOgg(m_dir, "music.ogg", 40000, 11);
    m_effect = WriteTestOgg(m_dir, "effect.ogg", 3000, 12);
  }
  std::vector<std::int16_t> Render(DWORD frames) { return glstest::Render(*m_sound.GetMixingServer(), frames); }

  TempDir m_dir;
  SoundManager m_sound;
  std::string m_music, m_effect;
};

TEST_F(SoundManagerTest, ChannelsNeverPlayedAnswerThroughTheSilentBuffer) {
  // Playing on channel 5 first puts the slots below it within the list although nothing played on
  // them; channel 40 stays outside it. Both cases must answer -1 in the same way.
  EXPECT_EQ(0, m_sound.Play(5, m_effect.c_str(), false, SoundLoadCopyFile));
  EXPECT_EQ(-1, m_sound.Stop(3)) << "a slot below the played one was never played";
  EXPECT_EQ(-1, m_sound.Pause(4));
  EXPECT_EQ(-1, m_sound.Resume(0));
  EXPECT_FALSE(m_sound.IsPlaying(2));
  EXPECT_EQ(-1, m_sound.Stop(40)) << "beyond the list";
  EXPECT_TRUE(m_sound.IsPlaying(5));
}

TEST_F(SoundManagerTest, PlayingTheSameFileAgainRestartsItFromTheBeginning) {
  const std::vector<std::int16_t> decoded = DecodeAll(m_music);
  ASSERT_EQ(0, m_sound.Play(0, m_music.c_str(), true, SoundLoadCopyFile));
  // Moves the first sound on by 5000 frames, so that a sound that merely continued would not match
  // the start of the decoded file below.
  Render(5000);
  ASSERT_EQ(0, m_sound.Play(0, m_music.c_str(), true, SoundLoadCopyFile));
  const auto out = Render(4096);
  EXPECT_TRUE(std::equal(out.begin(), out.end(), decoded.begin()));
  EXPECT_GT(m_sound.GetMixingServer()->GetRecordCount(), 0u) << "the new sound holds queued blocks";
}

TEST_F(SoundManagerTest, AFileNoFactoryTakesStopsTheChannelAndFails) {
  ASSERT_EQ(0, m_sound.Play(0, m_music.c_str(), true, SoundLoadCopyFile));
  Render(2048);
  WriteBytes(m_dir.File("notes.txt"), "hello");
  EXPECT_EQ(-1, m_sound.Play(0, m_dir.File("notes.txt").c_str(), true, SoundLoadCopyFile));
  EXPECT_FALSE(m_sound.IsPlaying(0));
  const auto out = Render(2048);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t v) { return v == 0; }));
  // No record may remain: the blocks of the music that was playing must have left the server
  // although no new sound took its place.
  EXPECT_EQ(0u, m_sound.GetMixingServer()->GetRecordCount());
}

TEST_F(SoundManagerTest, EffectChannelsTwoToFifteenPlayTogetherAndANewEffectCutsOnlyItsOwn) {
  ASSERT_EQ(0, m_sound.Play(SoundChannelMusic, m_music.c_str(), true, SoundLoadCopyFile));
  for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c)
    ASSERT_EQ(0, m_sound.Play(c, m_effect.c_str(), false, SoundLoadCopyFile)) << "channel " << c;
  for (SoundChannel c = SoundChannelFirstEffect; c <= SoundChannelLastEffect; ++c)
    EXPECT_TRUE(m_sound.IsPlaying(c)) << "channel " << c;
  EXPECT_FALSE(m_sound.IsPlaying(1)) << "channel 1 carries nothing";
  // The fifteenth effect comes round to channel 2 again.
  Render(1024);
  ASSERT_EQ(0, m_sound.Play(SoundChannelFirstEffect, m_effect.c_str(), false, SoundLoadCopyFile));
  // Channels 3 to 15 have now had 1024 + 2100 = 3124 frames, more than the effect's 3000, so they
  // have ended. Channel 2 was restarted after the first 1024 and has had only 2100.
  Render(2100);
  EXPECT_TRUE(m_sound.IsPlaying(SoundChannelFirstEffect)) << "restarted later, so still playing";
  for (SoundChannel c = SoundChannelFirstEffect + 1; c <= SoundChannelLastEffect; ++c)
    EXPECT_FALSE(m_sound.IsPlaying(c)) << "channel " << c << " played out by itself";
  EXPECT_TRUE(m_sound.IsPlaying(SoundChannelMusic));
}

TEST_F(SoundManagerTest, PausedMusicResumesAndStopAllStopsEveryChannel) {
  ASSERT_EQ(0, m_sound.Play(0, m_music.c_str(), true, SoundLoadCopyFile));
  // Uses looping music on the last effect channel, so only StopAll can be the reason that it no
  // longer plays.
  ASSERT_EQ(0, m_sound.Play(15, m_music.c_str(), true, SoundLoadCopyFile));
  EXPECT_EQ(0, m_sound.Pause(0));
  EXPECT_EQ(0, m_sound.Resume(0));
  m_sound.StopAll();
  EXPECT_FALSE(m_sound.IsPlaying(0));
  EXPECT_FALSE(m_sound.IsPlaying(15)) << "channel 15 is stopped too";
  EXPECT_EQ(0u, m_sound.GetMixingServer()->GetRecordCount());
}

TEST_F(SoundManagerTest, MioAndWaveFilesGoToTheirOwnFactories) {
  WriteBytes(m_dir.File("beep.wav"), glstest::WaveFile(2, 44100, 16, glstest::Pcm16({9, 9})));
  // The contents are a valid Ogg Vorbis file, so the refusal below comes from the mio name and not
  // from damaged data.
  std::filesystem::copy_file(m_effect, m_dir.File("effect.mio"));
  EXPECT_EQ(0, m_sound.Play(3, m_dir.File("beep.wav").c_str(), false, SoundLoadCopyFile));
  EXPECT_EQ(-1, m_sound.Play(4, m_dir.File("effect.mio").c_str(), false, SoundLoadCopyFile));
  EXPECT_FALSE(m_sound.IsPlaying(4));
}

TEST(SoundManagerLifetimeTest, DestroyingTheManagerWhileSoundsPlayStopsThemAll) {
  TempDir dir;
  const std::string music = WriteTestOgg(dir, "music.ogg", 20000, 21);
  // Counted before the first manager exists, so after three rounds of building and destroying one
  // the number must be the same again.
  const long before = eslHeapLiveBlocks();
  for (int round = 0; round < 3; ++round) {
    auto sound = std::make_unique<SoundManager>(std::make_unique<FlatOutDevice>());
    sound->RegisterDefaultFactories();
    for (SoundChannel c = 0; c < 16; ++c) sound->Play(c, music.c_str(), c == 0, SoundLoadCopyFile);
    // Gives the device's thread time to render, so the manager is destroyed while another thread
    // is using the mixer.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_LT(MillisecondsOf([&] { sound.reset(); }), 1000);
  }
  EXPECT_EQ(before, eslHeapLiveBlocks());
}

TEST(SoundManagerNoDeviceTest, WithoutADeviceEveryChannelStaysSilentAndNothingHangs) {
  TempDir dir;
  const std::string music = WriteTestOgg(dir, "music.ogg", 20000, 31);
  // The argument true makes the device refuse to open, as the IsOpen check below confirms.
  SoundManager sound(std::make_unique<EManualAudioDevice>(true));
  sound.RegisterDefaultFactories();
  EXPECT_FALSE(sound.GetMixingServer()->IsOpen());
  EXPECT_NE(0, sound.Play(0, music.c_str(), true, SoundLoadCopyFile));
  EXPECT_FALSE(sound.IsPlaying(0));
  // With no device running, nothing would ever play a block and hand it back, so a Stop that
  // waited for one would exceed the limit.
  EXPECT_LT(MillisecondsOf([&] { sound.Stop(0); }), 50);
  EXPECT_LT(MillisecondsOf([&] { sound.Play(0, music.c_str(), true, SoundLoadCopyFile); }), 50);
}

}  // namespace
