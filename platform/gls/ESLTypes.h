// Fixed-width Windows-style integer names, the kit's message type and its PCM format record.
#pragma once

#include <cstdint>

typedef std::int32_t LONG;
typedef std::uint32_t DWORD;
typedef std::uint16_t WORD;
typedef std::uint8_t BYTE;

// A kit result: null on success, else a static message text (never freed by the caller).
typedef const char* ESLError;

// Integer PCM format as a wave file's "fmt " chunk holds it. Only tag 1 (PCM) is played.
struct ESLWaveFormat {
  WORD wFormatTag = 0;
  WORD nChannels = 0;
  DWORD nSamplesPerSec = 0;
  DWORD nAvgBytesPerSec = 0;
  WORD nBlockAlign = 0;
  WORD wBitsPerSample = 0;
  WORD cbSize = 0;
};

constexpr WORD ESL_WAVE_FORMAT_PCM = 1;
