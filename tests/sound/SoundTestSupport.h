// Test helpers of the sound folder: generated Ogg files, an independent decoder, a
// device that renders flat out on its own thread, and a temporary folder.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/gls/EAudioDevice.h"

namespace soundtest {

// A folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return m_path; }
  std::string File(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

// Writes an Ogg Vorbis file of frames stereo frames at 44100 Hz: a chord with a slow
// sweep and a little noise, different for each seed. Returns its path.
std::string WriteTestOgg(const TempDir& dir, const std::string& name, std::size_t frames, std::uint32_t seed);
void WriteBytes(const std::string& path, const std::string& bytes);

// Interleaved 16-bit samples of a whole file, decoded with libvorbisfile alone.
std::vector<std::int16_t> DecodeAll(const std::string& path);

// A device whose thread renders period frames again and again, many times faster
// than real time (50 us apart), until closed.
class FlatOutDevice : public EAudioDevice {
 public:
  ~FlatOutDevice() override { Close(); }
  ESLError Open(EWaveMixingServer& server, DWORD frequency, DWORD channels, DWORD periodFrames) override;
  void Close() override;
  DWORD GetPeriodFrames() const override { return m_period; }
  // Render calls made so far (any thread).
  long Renders() const { return m_renders.load(); }

 private:
  std::thread m_thread;
  std::atomic<bool> m_running{false};
  std::atomic<long> m_renders{0};
  DWORD m_period = 0;
};

// Milliseconds that f took.
template <class F>
long MillisecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace soundtest
