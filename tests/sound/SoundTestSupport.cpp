// Test helpers of the sound folder.
#include "sound/SoundTestSupport.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "platform/gls/EWaveMixingServer.h"
#include "tools/soundgen/OggWriter.h"

namespace soundtest {

// Supplies the sound tests with their inputs and a mixer clock: temporary folders, generated Ogg
// files, raw files, a reference decoder and a device that calls Render from its own thread. The
// process id and a counter keep folder names apart, both between test programs running at once and
// within one.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  m_path = std::filesystem::temp_directory_path() /
           ("sound_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string WriteTestOgg(const TempDir& dir, const std::string& name, std::size_t frames, std::uint32_t seed) {
  soundgen::StereoBuffer buffer(frames, false);
  soundgen::Rng rng(seed);
  // Seed 5 gives 220 + 40 * 5 = 420 Hz. Seeds 7 apart share a pitch and differ in their noise.
  const double base = 220.0 + 40.0 * (seed % 7);
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / soundgen::SampleRate;
    const double sweep = 1.0 + 0.2 * t;
    const double v = 0.3 * std::sin(2 * soundgen::Pi * base * sweep * t) +
                     0.2 * std::sin(2 * soundgen::Pi * base * 1.5 * t) + 0.02 * rng.Signed();
    buffer.Add(i, static_cast<float>(v), static_cast<float>(v * 0.8));
  }
  const std::string path = dir.File(name);
  soundgen::WriteOggVorbis(path, buffer, 0.3f, seed);
  return path;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::int16_t> DecodeAll(const std::string& path) {
  std::vector<std::int16_t> samples;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return samples;
  char buffer[8192];
  int bitstream = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples; the result is in bytes, hence got / 2 below.
    // Zero means the end and a negative value an error; both stop the loop.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &bitstream);
    if (got <= 0) break;
    const auto* p = reinterpret_cast<const std::int16_t*>(buffer);
    samples.insert(samples.end(), p, p + got / 2);
  }
  ov_clear(&file);
  return samples;
}

ESLError FlatOutDevice::Open(EWaveMixingServer& server, DWORD, DWORD channels, DWORD periodFrames) {
  m_period = periodFrames;
  // Set before the thread starts, or its loop could see false and end at once.
  m_running.store(true);
  m_thread = std::thread([this, &server, channels] {
    std::vector<std::int16_t> out(static_cast<std::size_t>(m_period) * channels);
    while (m_running.load()) {
      server.Render(out.data(), m_period);
      m_renders.fetch_add(1);
      // A short pause between periods lets the game thread take the mixer's lock.
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  return nullptr;
}

void FlatOutDevice::Close() {
  m_running.store(false);
  // After the join no Render is running, so the server may go. The joinable check allows a second
  // Close, such as the destructor's.
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace soundtest
