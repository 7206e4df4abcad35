// The streaming Ogg Vorbis source through a mixer with no device: blocks, modes,
// looping, stopping, closing and refusals.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/ERawFile.h"
#include "platform/gls/WaveBytes.h"
#include "sound/SoundTestSupport.h"
#include "sound/VorbisSoundStream.h"

namespace {

using namespace soundtest;

// Plays one generated file through VorbisSoundStream and compares what the mixer renders with the
// same file decoded by libvorbisfile alone. A stream is attached to a server, opened on a file and
// played; its blocks then pass through the mixer and come back through OnPlayEnd until the sound
// ends or is stopped. Most tests advance the mixer by calling Render, while the last one uses a
// device with its own thread to stop and destroy streams in mid-play. The length is no multiple of
// the 1024-frame period, so the sound ends inside a period.
constexpr std::size_t TestFrames = 30011;

// Logs the length of every block handed back to it.
class RecordingStream : public VorbisSoundStream {
 public:
  // Only adds the log: the call must go on to the base class, which handles the returned block.
  // The log has no lock, so this class suits tests that drive the mixer from their own thread.
  void OnPlayEnd(EWaveBlockRecord* record, const void* data, DWORD length) override {
    m_lengths.push_back(length);
    VorbisSoundStream::OnPlayEnd(record, data, length);
  }
  std::vector<DWORD> m_lengths;
};

class VorbisSoundStreamTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, which matters here: the folder must
  // exist before the file is written, and the file before it is decoded.
  VorbisSoundStreamTest()
      : m_path(WriteTestOgg(m_dir, "tone.ogg", TestFrames, 5)),
        m_decoded(DecodeAll(m_path)),
        m_server(std::make_unique<EManualAudioDevice>()) {
    m_server.Open(1000, 33, 44100, 2, 16);
  }
  // Opens stream on the test file with mode; the file stays open for mode 0.
  void Open(VorbisSoundStream& stream, SoundLoadMode mode) {
    // The server is attached before the stream is opened, the order that every test here keeps.
    stream.AttachServer(&m_server);
    ASSERT_EQ(0, m_file.Open(m_path.c_str(), ERawFile::modeReadShared));
    ASSERT_EQ(nullptr, stream.Open(&m_file, mode));
    // Closing the file at once shows that the other two modes no longer read from it. In stream
    // mode the test has to keep it open while the sound plays.
    if (mode != SoundLoadStream) m_file.Close();
  }

  TempDir m_dir;
  std::string m_path;
  std::vector<std::int16_t> m_decoded;
  EWaveMixingServer m_server;
  ERawFile m_file;
};

TEST_F(VorbisSoundStreamTest, BlocksHoldOneDecoderReadAndAddUpToTheFile) {
  ASSERT_EQ(TestFrames * 2, m_decoded.size()) << "the encoder keeps the exact length";
  RecordingStream stream;
  Open(stream, SoundLoadCopyFile);
  ASSERT_EQ(nullptr, stream.Play(0, 0, nullptr, 33, 0));
  std::vector<std::int16_t> out;
  // 30 periods of 1024 frames are 30720 and cover the 30011 of the file. The limit of 60 only
  // keeps a stream that never ends from looping forever.
  for (int period = 0; period < 60 && stream.IsPlaying(); ++period) {
    const auto chunk = glstest::Render(m_server, 1024);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  EXPECT_FALSE(stream.IsPlaying()) << "a stream that played out reports not playing";
  EXPECT_TRUE(stream.IsDrained());
  EXPECT_EQ(0u, m_server.GetRecordCount());
  DWORD total = 0;
  for (DWORD length : stream.m_lengths) {
    EXPECT_LE(length, VorbisSoundStream::BlockBytes);
    EXPECT_GT(length, 0u);
    total += length;
  }
  // A frame is two channels of two bytes, so the blocks must add up to 30011 * 4 = 120044 bytes,
  // with nothing lost or repeated.
  EXPECT_EQ(TestFrames * 4, total);
  ASSERT_GE(out.size(), m_decoded.size());
  EXPECT_TRUE(std::equal(m_decoded.begin(), m_decoded.end(), out.begin())) << "the mixer plays the decoded samples";
  // Whatever was rendered after the last decoded sample must be silence. With 30 periods that is
  // 30720 - 30011 = 709 frames.
  EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(m_decoded.size()), out.end(),
                          [](std::int16_t v) { return v == 0; }));
}

TEST_F(VorbisSoundStreamTest, EveryLoadModePlaysTheSameSamples) {
  const SoundLoadMode modes[] = {SoundLoadStream, SoundLoadCopyFile, SoundLoadDecodeAll};
  for (SoundLoadMode mode : modes) {
    VorbisSoundStream stream;
    Open(stream, mode);
    ASSERT_EQ(nullptr, stream.Play(0, 0, nullptr, 33, 0)) << "mode " << mode;
    // The 2048 frames beyond the file's length let the stream reach its end, so that IsPlaying can
    // be false afterwards.
    const auto out = glstest::Render(m_server, TestFrames + 2048);
    EXPECT_TRUE(std::equal(m_decoded.begin(), m_decoded.end(), out.begin())) << "mode " << mode;
    EXPECT_FALSE(stream.IsPlaying()) << "mode " << mode;
    // The same file object is opened again for the next mode, so stream mode's file must be closed
    // here, once the sound has ended.
    m_file.Close();
  }
}

TEST_F(VorbisSoundStreamTest, LoopingContinuesFromSampleZeroWithIdenticalSamples) {
  RecordingStream stream;
  Open(stream, SoundLoadCopyFile);
  ASSERT_EQ(nullptr, stream.Play(0, 1, nullptr, 33, 0));
  // Two and a half passes: 30011 * 5 / 2 = 75027 frames, which are two full passes of 60022 frames
  // together and 15005 frames of a third.
  const auto out = glstest::Render(m_server, static_cast<DWORD>(TestFrames * 5 / 2));
  const std::size_t n = m_decoded.size();
  for (std::size_t pass = 0; pass < 2; ++pass)
    ASSERT_TRUE(std::equal(m_decoded.begin(), m_decoded.end(), out.begin() + static_cast<std::ptrdiff_t>(pass * n)))
        << "pass " << pass;
  // Compares the partial third pass with the start of the file. The range ends with the output,
  // since the decoded file is longer than what is left.
  EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(2 * n), out.end(), m_decoded.begin()));
  EXPECT_TRUE(stream.IsPlaying());
  EXPECT_EQ(nullptr, stream.Stop());
  EXPECT_FALSE(stream.IsPlaying());
  EXPECT_TRUE(stream.IsDrained());
  EXPECT_EQ(0u, m_server.GetRecordCount());
}

TEST_F(VorbisSoundStreamTest, StopOnAStreamThatEndedByItselfReturnsZeroAtOnce) {
  VorbisSoundStream stream;
  Open(stream, SoundLoadCopyFile);
  ASSERT_EQ(nullptr, stream.Play(0, 0, nullptr, 33, 0));
  glstest::Render(m_server, TestFrames + 4096);
  ASSERT_FALSE(stream.IsPlaying());
  // Starts as a non-null value, so the nullptr checked below can only have come from Stop.
  ESLError result = "unset";
  EXPECT_LT(MillisecondsOf([&] { result = stream.Stop(); }), 50);
  EXPECT_EQ(nullptr, result);
}

TEST_F(VorbisSoundStreamTest, PlayingAgainRestartsFromWhereTheDecoderStands) {
  VorbisSoundStream stream;
  Open(stream, SoundLoadCopyFile);
  ASSERT_EQ(nullptr, stream.Play(0, 0, nullptr, 33, 0));
  glstest::Render(m_server, 2048);
  ASSERT_EQ(nullptr, stream.Play(-1, 0, nullptr, 33, 0));
  EXPECT_TRUE(stream.IsPlaying());
  EXPECT_TRUE(m_server.IsSoundActive(&stream));
  // The first 2048 frames are already used and the decoder is not rewound, so another 30011 frames
  // outlast the rest of the file.
  glstest::Render(m_server, TestFrames);
  EXPECT_FALSE(stream.IsPlaying());
  EXPECT_EQ(0u, m_server.GetRecordCount());
}

TEST_F(VorbisSoundStreamTest, RefusesFilesThatAreNotOggVorbisOrHoldNoSound) {
  WriteBytes(m_dir.File("text.ogg"), std::string(5000, 'x'));
  WriteBytes(m_dir.File("empty.ogg"), "");
  // An Ogg Vorbis file with zero frames: it opens without error, and the lack of sound is noticed
  // only when Play asks for the first data.
  const std::string silent = WriteTestOgg(m_dir, "silent.ogg", 0, 1);
  struct Row {
    std::string path;
    // A null openMessage means that Open must succeed and that the refusal is expected from Play,
    // with playMessage.
    ESLError openMessage;
    ESLError playMessage;
  } const rows[] = {
      {m_dir.File("text.ogg"), "OggVorbis ファイルを開けませんでした。", nullptr},
      {m_dir.File("empty.ogg"), "OggVorbis ファイルを開けませんでした。", nullptr},
      {silent, nullptr, "音声データを取得できませんでした。"},
  };
  for (const Row& row : rows) {
    VorbisSoundStream stream;
    stream.AttachServer(&m_server);
    ERawFile file;
    ASSERT_EQ(0, file.Open(row.path.c_str(), ERawFile::modeReadShared));
    ESLError opened = stream.Open(&file, SoundLoadCopyFile);
    if (row.openMessage) {
      ASSERT_NE(nullptr, opened) << row.path;
      EXPECT_STREQ(row.openMessage, opened) << row.path;
      // A stream that failed to open is not played; the row ends here.
      continue;
    }
    ASSERT_EQ(nullptr, opened) << row.path;
    ESLError played = stream.Play(0, 0, nullptr, 33, 0);
    ASSERT_NE(nullptr, played) << row.path;
    EXPECT_STREQ(row.playMessage, played);
    EXPECT_FALSE(stream.IsPlaying());
  }
}

TEST_F(VorbisSoundStreamTest, WithoutADeviceNothingPlaysAndNothingWaits) {
  // The inner scope below destroys the stream, the file and the server before the count is
  // compared. The stream is declared after the server, so it goes first.
  const long liveBefore = eslHeapLiveBlocks();
  {
    EWaveMixingServer silent(std::make_unique<EManualAudioDevice>(true));
    silent.Open(1000, 33, 44100, 2, 16);
    VorbisSoundStream stream;
    stream.AttachServer(&silent);
    ERawFile file;
    ASSERT_EQ(0, file.Open(m_path.c_str(), ERawFile::modeReadShared));
    ASSERT_EQ(nullptr, stream.Open(&file, SoundLoadCopyFile));
    // Play fails because the server has no open device. The block prepared for it stays with the
    // stream, and Stop and Close must not wait for its return.
    EXPECT_NE(nullptr, stream.Play(0, 1, nullptr, 33, 0));
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_LT(MillisecondsOf([&] { EXPECT_EQ(nullptr, stream.Stop()); }), 50);
    EXPECT_LT(MillisecondsOf([&] { stream.Close(); }), 50) << "no block of ours stays with the server";
  }
  EXPECT_EQ(liveBefore, eslHeapLiveBlocks()) << "destruction frees the block that never reached the server";
}

TEST_F(VorbisSoundStreamTest, StopAndCloseOfAPlayingLoopReturnWithinASecondWhileTheMixerRuns) {
  EWaveMixingServer running(std::make_unique<FlatOutDevice>());
  ASSERT_EQ(nullptr, running.Open(1000, 33, 44100, 2, 16));
  for (int round = 0; round < 20; ++round) {
    auto stream = std::make_unique<VorbisSoundStream>();
    stream->AttachServer(&running);
    ERawFile file;
    ASSERT_EQ(0, file.Open(m_path.c_str(), ERawFile::modeReadShared));
    ASSERT_EQ(nullptr, stream->Open(&file, SoundLoadCopyFile));
    ASSERT_EQ(nullptr, stream->Play(0, 1, nullptr, 33, 0));
    // Lets the mixer's thread work on the stream for a moment, so that stopping and destroying it
    // overlap with rendering.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Odd rounds stop the stream before destroying it; even rounds destroy it while it still
    // loops, so the destructor has to end the sound by itself.
    if (round % 2) {
      EXPECT_LT(MillisecondsOf([&] { stream->Stop(); }), 1000);
    }
    EXPECT_LT(MillisecondsOf([&] { stream.reset(); }), 1000);
  }
  // A record left here would belong to a stream that no longer exists, while the mixer's thread is
  // still running.
  EXPECT_EQ(0u, running.GetRecordCount());
}

}  // namespace
