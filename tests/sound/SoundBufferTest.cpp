// The buffer factories (choice by extension, refusals) and the shared buffer
// operations over a kit source.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/WaveBytes.h"
#include "sound/SoundBufferFactories.h"
#include "sound/SoundTestSupport.h"
#include "sound/VorbisSoundBuffer.h"
#include "sound/WaveSoundBuffer.h"

namespace {

using namespace soundtest;

// Builds a folder of sample files and a mixer server on a hand-driven device, then checks which
// factory accepts which file and how a buffer's calls show up in the mix. Factory tests pass a
// path and look only at whether a buffer comes back. Buffer tests open a buffer on the server,
// call it, and read the source's volume or the samples that Render returns. The buffers are locals
// of each test, so they are gone before the fixture's server, and the server goes before the
// folder.
class SoundBufferTest : public ::testing::Test {
 protected:
  SoundBufferTest() : m_server(std::make_unique<EManualAudioDevice>()) {
    m_server.Open(1000, 33, 44100, 2, 16);
    const std::string ogg = WriteTestOgg(m_dir, "tone.ogg", 5000, 3);
    // copy_file without options throws if the target already exists, so this needs a file system
    // on which tone.ogg and TONE.OGG are two files.
    std::filesystem::copy_file(ogg, m_dir.File("TONE.OGG"));
    std::filesystem::copy_file(ogg, m_dir.File("tone.ogg.bak"));
    std::filesystem::copy_file(ogg, m_dir.File("tone.mio"));
    std::filesystem::create_directories(m_dir.Path() / "dir.ogg");
    std::filesystem::copy_file(ogg, m_dir.Path() / "dir.ogg" / "tone");
    WriteBytes(m_dir.File("noise.ogg"), std::string(3000, '\x55'));
    WriteBytes(m_dir.File("beep.wav"), glstest::WaveFile(2, 44100, 16, glstest::Pcm16({5, 6, 7, 8})));
    // Copied only after beep.wav is written. The name passes an extension check for ogg, so only
    // the contents can cause a refusal.
    std::filesystem::copy_file(m_dir.File("beep.wav"), m_dir.File("beep.ogg"));
  }
  TempDir m_dir;
  EWaveMixingServer m_server;
};

TEST_F(SoundBufferTest, EachFactoryTakesOnlyItsOwnExtensionAndOnlyFilesItCanOpen) {
  struct Row {
    std::string name;
    bool ogg, mio, wav;
    const char* why;
  } const rows[] = {
      {"tone.ogg", true, false, false, "an Ogg Vorbis file"},
      {"TONE.OGG", true, false, false, "the extension is compared without case"},
      {"tone.ogg.bak", false, false, false, "a further extension after ogg"},
      {"dir.ogg\\tone", false, false, false, "the last dot lies in a folder name"},
      {"tone.mio", false, false, false, "mio cannot be decoded, so no buffer"},
      {"missing.ogg", false, false, false, "a missing file"},
      {"noise.ogg", false, false, false, "not an Ogg Vorbis file"},
      {"beep.ogg", false, false, false, "a wave file named ogg"},
      {"beep.wav", false, false, true, "a wave file"},
  };
  // All three factories see each row, so a row that one factory accepts also proves that the other
  // two refuse it.
  for (const Row& row : rows) {
    const std::string path = m_dir.Path().string() + "/" + row.name;
    EXPECT_EQ(row.ogg, CreateVorbisSoundBuffer(&m_server, path.c_str(), SoundLoadCopyFile) != nullptr) << row.why;
    EXPECT_EQ(row.mio, CreateMIOSoundBuffer(&m_server, path.c_str(), SoundLoadCopyFile) != nullptr) << row.why;
    EXPECT_EQ(row.wav, CreateWaveSoundBuffer(&m_server, path.c_str(), SoundLoadCopyFile) != nullptr) << row.why;
  }
}

TEST_F(SoundBufferTest, RefusedFilesLeaveNoAllocationBehind) {
  // Taken after the fixture has set up, so blocks held by the server are in the baseline and only
  // what the factories leave behind can change the count.
  const long before = eslHeapLiveBlocks();
  for (const char* name : {"missing.ogg", "noise.ogg", "tone.mio", "beep.ogg"}) {
    const std::string path = m_dir.Path().string() + "/" + name;
    EXPECT_EQ(nullptr, CreateVorbisSoundBuffer(&m_server, path.c_str(), SoundLoadCopyFile)) << name;
    EXPECT_EQ(nullptr, CreateMIOSoundBuffer(&m_server, path.c_str(), SoundLoadCopyFile)) << name;
    EXPECT_EQ(before, eslHeapLiveBlocks()) << name;
  }
}

TEST_F(SoundBufferTest, VolumeInPercentIsClampedAndRightMinusOneFollowsLeft) {
  // A right value of -1 copies the left result after clamping, so {150, -1} gives 1.0 on both
  // sides. A negative left value is simply clamped: {-5, 40} gives 0.0 and 0.4.
  struct Row {
    int left, right;
    float expectLeft, expectRight;
  } const rows[] = {{150, -1, 1.0f, 1.0f}, {-5, 40, 0.0f, 0.4f}, {100, 100, 1.0f, 1.0f}, {30, -1, 0.3f, 0.3f}};
  VorbisSoundBuffer buffer(&m_server);
  ASSERT_EQ(0, buffer.Open(m_dir.File("tone.ogg").c_str(), SoundLoadCopyFile));
  for (const Row& row : rows) {
    EXPECT_EQ(0, buffer.SetVolume(row.left, row.right));
    // Starts outside the expected range of 0 to 1, so a GetVolume that wrote nothing could not
    // pass the row that expects 0.0.
    float left = -1, right = -1;
    buffer.GetSource().GetVolume(left, right);
    EXPECT_FLOAT_EQ(row.expectLeft, left) << row.left << ", " << row.right;
    EXPECT_FLOAT_EQ(row.expectRight, right) << row.left << ", " << row.right;
  }
}

TEST_F(SoundBufferTest, PlayPauseResumeAndStopReachTheSource) {
  VorbisSoundBuffer buffer(&m_server);
  ASSERT_EQ(0, buffer.Open(m_dir.File("tone.ogg").c_str(), SoundLoadCopyFile));
  // Looped, so IsPlaying cannot turn false because the sound ran out; only Stop can end it here.
  EXPECT_EQ(0, buffer.Play(true));
  EXPECT_TRUE(buffer.IsPlaying());
  EXPECT_EQ(0, buffer.Pause());
  const auto paused = glstest::Render(m_server, 2048);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](std::int16_t v) { return v == 0; }));
  EXPECT_EQ(0, buffer.Resume());
  const auto resumed = glstest::Render(m_server, 2048);
  EXPECT_TRUE(std::any_of(resumed.begin(), resumed.end(), [](std::int16_t v) { return v != 0; }));
  EXPECT_EQ(0, buffer.Stop());
  EXPECT_FALSE(buffer.IsPlaying());
  // The result is kept because it is checked twice: as a number against -1 and for the message it
  // carries.
  const SoundResult again = buffer.Pause();
  EXPECT_EQ(-1, again) << "pausing a stopped sound fails";
  EXPECT_NE(nullptr, again.Message());
}

TEST_F(SoundBufferTest, WaveBufferPlaysTheWholeFileFromMemory) {
  WaveSoundBuffer buffer(&m_server);
  ASSERT_EQ(0, buffer.Open(m_dir.File("beep.wav").c_str(), SoundLoadStream));
  ASSERT_EQ(0, buffer.Play(false));
  // The file holds two stereo frames, (5, 6) and (7, 8). Rendering three frames gives six samples,
  // the last two being silence, and takes the sound past its end before IsPlaying is asked.
  EXPECT_EQ((std::vector<std::int16_t>{5, 6, 7, 8, 0, 0}), glstest::Render(m_server, 3));
  EXPECT_FALSE(buffer.IsPlaying());
}

}  // namespace
