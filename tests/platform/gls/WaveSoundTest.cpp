// The RIFF WAVE loader and the playback of PCM held in memory.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/EWaveSound.h"
#include "platform/gls/WaveBytes.h"

namespace {

using namespace glstest;

// Loads WAVE images built in memory into one EWaveSound and compares what the mixer renders with
// values worked out by hand. Load returns null on success and a message otherwise, and Play and
// Stop follow the same convention. The server is opened at 44100 Hz stereo, 16 bits, so files in
// that format come through unchanged while others show the conversion. It is declared before the
// sound and therefore outlives it.
class WaveSoundTest : public ::testing::Test {
 protected:
  WaveSoundTest() : m_server(std::make_unique<EManualAudioDevice>()) {
    m_server.Open(1000, 33, 44100, 2, 16);
    m_sound.AttachServer(&m_server);
  }
  ESLError Load(const std::string& bytes) {
    EMemoryFile file;
    FillMemoryFile(file, bytes);
    return m_sound.LoadRiffWave(file);
  }
  EWaveMixingServer m_server;
  EWaveSound m_sound;
};

TEST_F(WaveSoundTest, DamagedOrUnsupportedFilesGiveAMessage) {
  // Four samples are 8 bytes, the honest size of the data chunks below; the rows that declare 5000
  // or 0xFFFFFFF0 bytes lie. Adding 16 to the latter in 32 bits gives 0, which a plain
  // end-of-chunk comparison would accept.
  const std::string pcm = Pcm16({1, 2, 3, 4});
  const std::string fmt = FormatBody(2, 44100, 16);
  struct Row {
    std::string bytes;
    const char* why;
  } const rows[] = {
      {"RIFF", "shorter than a header"},
      {"RIFX" + WaveFile(2, 44100, 16, pcm).substr(4), "not RIFF"},
      {Riff(Chunk("fmt ", fmt, 16) + Chunk("data", pcm, 5000)), "data chunk larger than the file"},
      {Riff(Chunk("fmt ", fmt, 0xFFFFFFF0u)), "a chunk size that wraps around"},
      {Riff(Chunk("fmt ", fmt.substr(0, 12), 12) + Chunk("data", pcm, 8)), "fmt chunk too small"},
      {Riff(Chunk("data", pcm, 8)), "no fmt chunk"},
      {Riff(Chunk("fmt ", fmt, 16)), "no data chunk"},
      {Riff(Chunk("fmt ", FormatBody(2, 44100, 16, 3), 16) + Chunk("data", pcm, 8)), "a float format"},
      {Riff(Chunk("fmt ", FormatBody(6, 44100, 16), 16) + Chunk("data", pcm, 8)), "six channels"},
      {Riff(Chunk("fmt ", FormatBody(2, 44100, 24), 16) + Chunk("data", pcm, 8)), "24-bit samples"},
      {Riff(Chunk("fmt ", fmt, 16) + Chunk("data", "", 0)), "no samples"},
  };
  for (const Row& row : rows) {
    EXPECT_NE(nullptr, Load(row.bytes)) << row.why;
    // One sound serves all rows, so this also shows that a refused load leaves nothing playable
    // behind.
    EXPECT_NE(nullptr, m_sound.Play(0, 0, nullptr, 33, 0)) << row.why << ": nothing to play";
  }
}

TEST_F(WaveSoundTest, OddChunksArePaddedAndUnknownChunksSkipped) {
  const std::string pcm = Pcm16({100, -100, 200, -200});
  const std::string fmt = FormatBody(2, 44100, 16);
  const std::string bytes =
      Riff(Chunk("LIST", "abc", 3) + std::string(1, '\0') + Chunk("fmt ", fmt, 16) + Chunk("data", pcm, 8));
  ASSERT_EQ(nullptr, Load(bytes));
  ASSERT_EQ(nullptr, m_sound.Play(0, 0, nullptr, 33, 0));
  // The file holds two frames, so the last two of the four must be silence.
  const auto out = Render(m_server, 4);
  EXPECT_EQ((std::vector<std::int16_t>{100, -100, 200, -200, 0, 0, 0, 0}), out);
  EXPECT_FALSE(m_sound.IsPlaying()) << "a sound that played out by itself reports not playing";
}

TEST_F(WaveSoundTest, MonoEightBitAtHalfRateIsWidenedAndInterpolated) {
  std::string pcm;
  // 8-bit WAVE samples are unsigned with silence at 128, so sample k stands for the value k and
  // widens to k * 256.
  for (int k = 0; k < 100; ++k) pcm.push_back(static_cast<char>(128 + k));
  ASSERT_EQ(nullptr, Load(WaveFile(1, 22050, 8, pcm)));
  ASSERT_EQ(nullptr, m_sound.Play(0, 0, nullptr, 33, 0));
  // 100 samples at half the rate cover 200 output frames; stopping at 150 keeps the end of the
  // data out of the check.
  const auto out = Render(m_server, 150);
  for (int j = 0; j < 150; ++j) {
    // Even frames hit a source sample and odd ones lie halfway to the next: frame 3 is 1 * 256 +
    // 128 = 384, midway between 256 and 512.
    const int expected = (j / 2) * 256 + (j % 2) * 128;
    ASSERT_EQ(expected, out[2 * j]) << "left of frame " << j;
    ASSERT_EQ(expected, out[2 * j + 1]) << "right of frame " << j;
  }
}

TEST_F(WaveSoundTest, LoopingMemorySoundRepeatsAndStopsOnRequest) {
  ASSERT_EQ(nullptr, Load(WaveFile(2, 44100, 16, Pcm16({1, 2, 3, 4, 5, 6}))));
  ASSERT_EQ(nullptr, m_sound.Play(0, 1, nullptr, 33, 0));
  // Nine frames are three passes over a three-frame sound within a single request, so each wrap
  // must be seamless.
  const auto out = Render(m_server, 9);
  EXPECT_EQ((std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}), out);
  EXPECT_TRUE(m_sound.IsPlaying());
  EXPECT_EQ(nullptr, m_sound.Stop());
  EXPECT_FALSE(m_sound.IsPlaying());
  EXPECT_FALSE(m_server.IsSoundActive(&m_sound));
  EXPECT_EQ(0u, m_server.GetRecordCount());
}

TEST_F(WaveSoundTest, EndEventIsSetWhenTheSoundHasPlayedOut) {
  ESLEvent ended(true, false);
  // 20000 samples are 10000 stereo frames: the first render stops at 4000, the second reaches
  // 12000 and passes the end.
  ASSERT_EQ(nullptr, Load(WaveFile(2, 44100, 16, Pcm16(std::vector<std::int16_t>(20000, 7)))));
  ASSERT_EQ(nullptr, m_sound.Play(0, 0, &ended, 33, 0));
  Render(m_server, 4000);
  EXPECT_FALSE(ended.IsSet());
  Render(m_server, 8000);
  EXPECT_TRUE(ended.IsSet());
  EXPECT_FALSE(m_sound.IsPlaying());
}

}  // namespace
