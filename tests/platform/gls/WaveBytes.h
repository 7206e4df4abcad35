// Test helpers: RIFF WAVE files built in memory, and rendering through a mixer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gls/EMemoryFile.h"
#include "platform/gls/EWaveMixingServer.h"

namespace glstest {

// Builds WAVE files as byte strings from the inside out, PutLe writing the little-endian numbers,
// and drives the mixer in device-sized steps. Sizes and format fields are passed in rather than
// checked, so a test can assemble a damaged file from the same pieces as a good one.
inline void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The declared size is independent of the body, which lets a test lie about it. No pad byte is
// added after an odd body; the caller appends it.
inline std::string Chunk(const char* id, const std::string& body, std::uint32_t declaredSize) {
  std::string s(id, 4);
  PutLe(s, declaredSize, 4);
  return s + body;
}

inline std::string FormatBody(int channels, std::uint32_t rate, int bits, int tag = 1) {
  std::string s;
  PutLe(s, tag, 2);
  PutLe(s, channels, 2);
  PutLe(s, rate, 4);
  // Bytes per second, then bytes per frame: 44100 Hz stereo at 16 bits gives 176400 and 4.
  PutLe(s, rate * channels * bits / 8, 4);
  PutLe(s, channels * bits / 8, 2);
  PutLe(s, bits, 2);
  return s;
}

inline std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  // The RIFF size counts the four bytes of "WAVE" as well as the chunks.
  PutLe(s, static_cast<std::uint32_t>(chunks.size() + 4), 4);
  return s + "WAVE" + chunks;
}

inline std::string WaveFile(int channels, std::uint32_t rate, int bits, const std::string& pcm) {
  const std::string fmt = FormatBody(channels, rate, bits);
  return Riff(Chunk("fmt ", fmt, static_cast<std::uint32_t>(fmt.size())) +
              Chunk("data", pcm, static_cast<std::uint32_t>(pcm.size())));
}

inline std::string Pcm16(const std::vector<std::int16_t>& samples) {
  std::string s;
  for (std::int16_t v : samples) PutLe(s, static_cast<std::uint16_t>(v), 2);
  return s;
}

inline void FillMemoryFile(EMemoryFile& file, const std::string& bytes) {
  file.Create(static_cast<DWORD>(bytes.size()));
  file.Write(bytes.data(), static_cast<DWORD>(bytes.size()));
  // Back to the start, where the loader has to find the RIFF header.
  file.Seek(0, ESLFileObject::FromBegin);
}

// The result is interleaved, frames times channels long. The period must be above zero, or the
// loop would not advance; the last step is cut to what remains.
inline std::vector<std::int16_t> Render(EWaveMixingServer& server, DWORD frames, DWORD period = 1024) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * server.GetChannels());
  for (DWORD done = 0; done < frames;) {
    const DWORD n = std::min(period, frames - done);
    server.Render(out.data() + static_cast<std::size_t>(done) * server.GetChannels(), n);
    done += n;
  }
  return out;
}

}  // namespace glstest
