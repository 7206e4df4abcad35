// The mixer's render core: sums, volumes, pause, the order in which blocks are asked
// for and handed back, and a server without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gls/EManualAudioDevice.h"
#include "platform/gls/EWaveSound.h"
#include "platform/gls/WaveBytes.h"

namespace {

using namespace glstest;

// Runs the mixer by hand: each test opens an EWaveMixingServer over an EManualAudioDevice, starts
// sounds on it and pulls the output with Render, so playback moves on only as far as a test asks.
// ScriptedSound feeds numbered blocks and notes what the server does at each hand-back, while
// MemorySound gives samples whose output can be computed exactly. Errors are returned as messages,
// so a null ESLError means success. LeadFrames is 33 ms at 44100 Hz, 1455 frames after integer
// division, and is the least amount that must stay queued ahead of the output.
constexpr DWORD LeadFrames = 44100 * 33 / 1000;

// A stereo source of `blocks` blocks of `frames` frames; every sample of block b is
// base + b. It checks the server's promises as they happen.
class ScriptedSound : public EWaveSound {
 public:
  // All blocks are built here and m_data never changes afterwards, so the pointers handed to
  // QueueBlock stay valid while the server holds them.
  ScriptedSound(EWaveMixingServer& server, int blocks, DWORD frames, std::int16_t base)
      : m_server(server), m_blocks(blocks), m_frames(frames) {
    AttachServer(&server);
    ESLWaveFormat format{ESL_WAVE_FORMAT_PCM, 2, 44100, 44100 * 4, 4, 16, 0};
    SetFormat(format);
    for (int b = 0; b < blocks; ++b) m_data.emplace_back(frames * 2, static_cast<std::int16_t>(base + b));
  }

  // Queue() runs as an argument, so the first block is already queued when StartSound is called;
  // the later ones are asked for through GetNextBlock.
  ESLError Start() {
    m_playing.store(true);
    return m_server.StartSound(this, Queue());
  }

  // Null tells the server that the source is exhausted. Blocks still queued are then played out
  // and handed back through OnPlayEnd.
  EWaveBlockRecord* GetNextBlock(EWaveMixingServer*) override { return m_given < m_blocks ? Queue() : nullptr; }

  void OnPlayEnd(EWaveBlockRecord*, const void* data, DWORD) override {
    ++m_handedBack;
    // The server's state is sampled inside the callback, because the promise concerns this very
    // moment: when the last block comes back, the sound must already be inactive.
    const bool last = m_handedBack == m_blocks;
    if (last) {
      m_activeAtLastHandBack = m_server.IsSoundActive(this);
      m_playing.store(false);
    } else if (m_given == m_handedBack && m_given < m_blocks) {
      m_handedBackWithNothingQueued = true;
    }
    // The first sample identifies the block: with base 100, a value of 103 is block 3.
    m_order.push_back(static_cast<const std::int16_t*>(data)[0]);
  }

  int m_given = 0;
  int m_handedBack = 0;
  bool m_activeAtLastHandBack = true;
  bool m_handedBackWithNothingQueued = false;
  std::vector<int> m_order;

 private:
  EWaveBlockRecord* Queue() {
    const auto& block = m_data[static_cast<std::size_t>(m_given++)];
    // The size is in bytes: two channels of two bytes make 4 per frame, so 300 frames are 1200
    // bytes.
    return m_server.QueueBlock(this, block.data(), m_frames * 4);
  }
  EWaveMixingServer& m_server;
  int m_blocks;
  DWORD m_frames;
  std::vector<std::vector<std::int16_t>> m_data;
};

class MixingServerTest : public ::testing::Test {
 protected:
  MixingServerTest() : m_server(std::make_unique<EManualAudioDevice>()) {
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_EQ(nullptr, m_server.Open(1000, 33, 44100, 2, 16));
  }
  // An in-memory sound of the given interleaved stereo samples.
  std::unique_ptr<EWaveSound> MemorySound(const std::vector<std::int16_t>& samples) {
    auto sound = std::make_unique<EWaveSound>();
    sound->AttachServer(&m_server);
    // The file lives only until this function returns, so the tests play the sound after its
    // source has gone.
    EMemoryFile file;
    FillMemoryFile(file, WaveFile(2, 44100, 16, Pcm16(samples)));
    EXPECT_EQ(nullptr, sound->LoadRiffWave(file));
    return sound;
  }
  EWaveMixingServer m_server;
};

TEST_F(MixingServerTest, OutputIsTheSaturatedSumOfItsInputsScaledByVolume) {
  // 20000 interleaved samples are 10000 stereo frames, exactly what is rendered below, so every
  // output sample has an input to be compared with.
  std::vector<std::int16_t> a(20000), b(20000);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A fixed seed and wrapping unsigned arithmetic give the same noise on each run. Input a spans
    // the whole 16-bit range, b only -16384 to 16383.
    seed = seed * 1664525u + 1013904223u;
    a[i] = static_cast<std::int16_t>(seed >> 16);
    b[i] = static_cast<std::int16_t>((seed >> 3) & 0x7FFF) - 16384;
  }
  struct Row {
    float volumeA, volumeB;
    const char* why;
  } const rows[] = {{1.0f, 1.0f, "full volume adds exactly"}, {0.5f, 1.0f, "half volume halves one input"},
                    {0.0f, 1.0f, "zero volume silences one input"}};
  for (const Row& row : rows) {
    auto first = MemorySound(a), second = MemorySound(b);
    first->SetVolume(row.volumeA, row.volumeA);
    second->SetVolume(row.volumeB, row.volumeB);
    ASSERT_EQ(nullptr, first->Play(0, 0, nullptr, 33, 0));
    ASSERT_EQ(nullptr, second->Play(0, 0, nullptr, 33, 0));
    // The period of 512 does not divide 10000: 19 full periods are followed by one of 272 frames,
    // so a short last request is covered too.
    const auto out = Render(m_server, 10000, 512);
    // Gains are 16.16 fixed point: 1.0 becomes 65536 and 0.5 becomes 32768.
    const std::int32_t gainA = static_cast<std::int32_t>(row.volumeA * 65536), gainB = static_cast<std::int32_t>(row.volumeB * 65536);
    int saturated = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      // Each input is scaled before the sum, and the shift rounds down: -3 at half volume gives
      // -2, not -1. The expected value must round like this, since the comparison is exact.
      const std::int32_t sum = ((a[i] * gainA) >> 16) + ((b[i] * gainB) >> 16);
      saturated += sum > 32767 || sum < -32768;
      ASSERT_EQ(std::clamp(sum, -32768, 32767), out[i]) << row.why << ", sample " << i;
    }
    // Only full volume can saturate. With a halved, the extremes are 16383 + 16383 = 32766 and
    // -16384 - 16384 = -32768, both still in range.
    if (row.volumeA == 1.0f) {
      EXPECT_GT(saturated, 0) << "the data reaches the saturation limits";
    }
  }
}

TEST_F(MixingServerTest, NextBlockIsAskedForBeforeTheLastQueuedOneIsHandedBack) {
  ScriptedSound sound(m_server, 40, 300, 100);
  ASSERT_EQ(nullptr, sound.Start());
  DWORD rendered = 0;
  // The sound lasts 12000 frames; the 4096 extra ones bound the loop, so a sound that never ends
  // fails the checks below instead of hanging the test.
  while (sound.IsPlaying() && rendered < 40 * 300 + 4096) {
    Render(m_server, 1024);
    rendered += 1024;
    // Once all 40 blocks are given the lead can only shrink, so it is checked just before that.
    // After 1024 frames, 8 blocks would leave 2400 - 1024 = 1376 frames, too few; 9 leave 1676.
    if (sound.m_given < 40) {
      const long queuedAhead = static_cast<long>(sound.m_given) * 300 - static_cast<long>(rendered);
      EXPECT_GE(queuedAhead, static_cast<long>(LeadFrames)) << "after " << rendered << " frames";
    }
  }
  EXPECT_FALSE(sound.m_handedBackWithNothingQueued) << "a block was handed back while none followed it";
  EXPECT_EQ(40, sound.m_handedBack);
  EXPECT_FALSE(sound.m_activeAtLastHandBack) << "the sound must be forgotten before its last block comes back";
  std::vector<int> expected(40);
  for (int b = 0; b < 40; ++b) expected[b] = 100 + b;
  EXPECT_EQ(expected, sound.m_order) << "blocks come back in the order they were queued";
  EXPECT_EQ(0u, m_server.GetRecordCount());
}

TEST_F(MixingServerTest, RemoveSoundHandsBackEveryQueuedBlockBeforeReturning) {
  ScriptedSound sound(m_server, 100, 256, 0);
  ASSERT_EQ(nullptr, sound.Start());
  Render(m_server, 1024);
  // At least two blocks must be outstanding, or the removal would not show that it returns more
  // than the current one.
  ASSERT_GT(sound.m_given - sound.m_handedBack, 1);
  EXPECT_EQ(nullptr, m_server.RemoveSound(&sound));
  EXPECT_EQ(sound.m_given, sound.m_handedBack);
  EXPECT_FALSE(m_server.IsSoundActive(&sound));
  EXPECT_EQ(0u, m_server.GetRecordCount());
  EXPECT_NE(nullptr, m_server.RemoveSound(&sound)) << "removing it again answers a message";
}

TEST_F(MixingServerTest, PausedSoundIsSilentAndResumesWhereItStood) {
  std::vector<std::int16_t> ramp(8000);
  // Each sample holds its own index, so an output value tells the position it was read from.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
  auto sound = MemorySound(ramp);
  ASSERT_EQ(nullptr, sound->Play(0, 0, nullptr, 33, 0));
  const auto before = Render(m_server, 1000);
  ASSERT_EQ(nullptr, sound->Pause());
  const auto paused = Render(m_server, 1000);
  EXPECT_TRUE(std::all_of(paused.begin(), paused.end(), [](std::int16_t v) { return v == 0; }));
  ASSERT_EQ(nullptr, sound->Restart());
  const auto after = Render(m_server, 1000);
  EXPECT_EQ(1999, before.back());
  // 1000 stereo frames use up samples 0 to 1999. Had the position moved on during the pause, the
  // first value here would be 4000.
  EXPECT_EQ(2000, after.front()) << "restart goes on from the paused position";
}

TEST_F(MixingServerTest, ReleaseBlockAnswersAMessageForARecordItNoLongerHolds) {
  ScriptedSound sound(m_server, 2, 100, 0);
  // Queued without StartSound, so no playback can release the record first. The four bytes are one
  // stereo 16-bit frame.
  EWaveBlockRecord* loose = m_server.QueueBlock(&sound, "abcd", 4);
  ASSERT_NE(nullptr, loose);
  EXPECT_EQ(nullptr, m_server.ReleaseBlock(loose));
  EXPECT_NE(nullptr, m_server.ReleaseBlock(loose));
  // QueueBlock returns a record, so null is a refusal here, whereas null from ReleaseBlock above
  // is success.
  EXPECT_EQ(nullptr, m_server.QueueBlock(&sound, "abcd", 0)) << "an empty block is refused";
}

TEST(MixingServerNoDeviceTest, EverythingFailsQuietlyWithoutAnOutputDevice) {
  EWaveMixingServer server(std::make_unique<EManualAudioDevice>(true));
  EXPECT_NE(nullptr, server.Open(1000, 33, 44100, 2, 16));
  EXPECT_FALSE(server.IsOpen());
  ScriptedSound sound(server, 3, 100, 0);
  EXPECT_EQ(nullptr, server.QueueBlock(&sound, "abcd", 4)) << "no block record without a device";
  // Queue() yields a null record here, and StartSound has to answer that with a message.
  EXPECT_NE(nullptr, sound.Start());
  EWaveSound memory;
  memory.AttachServer(&server);
  EMemoryFile file;
  FillMemoryFile(file, WaveFile(2, 44100, 16, Pcm16({1, 2})));
  // Loading needs no device; only Play fails.
  ASSERT_EQ(nullptr, memory.LoadRiffWave(file));
  EXPECT_NE(nullptr, memory.Play(0, 1, nullptr, 33, 0));
  EXPECT_FALSE(memory.IsPlaying());
  EXPECT_EQ(0u, server.GetRecordCount());
}

TEST(MixingServerFormatTest, OutputFormatsOtherThanSixteenBitMonoOrStereoAreRefused) {
  // A fresh server for each row keeps one refusal from influencing the next. The last row has an
  // accepted sample layout and is refused for its rate alone.
  struct Row {
    DWORD frequency, channels, bits;
    bool opens;
  } const rows[] = {{44100, 2, 16, true}, {22050, 1, 16, true}, {44100, 2, 8, false}, {44100, 6, 16, false}, {100, 2, 16, false}};
  for (const Row& row : rows) {
    EWaveMixingServer server(std::make_unique<EManualAudioDevice>());
    EXPECT_EQ(row.opens, server.Open(1000, 33, row.frequency, row.channels, row.bits) == nullptr)
        << row.frequency << " Hz, " << row.channels << " channels, " << row.bits << " bits";
  }
}

}  // namespace
