// DecodedSoundCache: short Ogg Vorbis files decoded once and kept as PCM for every channel.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gls/ESLTypes.h"

struct vorbis_info;

// The whole decoded PCM of one file, never changed after it is made; every stream that
// plays it holds a reference, so it outlives its place in the cache.
struct DecodedSound {
  ESLWaveFormat format;            // 16-bit PCM with the file's channels and rate
  std::vector<std::uint8_t> pcm;   // what the decoder's reads give, one after another
};

// Keyed by the file's whole compressed content, so a changed file is decoded anew. Holds
// at most GetBudget bytes of PCM, dropping the sounds used longest ago.
// Game thread only (the mixer thread reads the PCM of a DecodedSound, never the cache).
class DecodedSoundCache {
 public:
  // Files that decode to more than this are not kept: long music goes on streaming.
  static constexpr std::size_t MaxSoundBytes = 10u * 44100u * 4u;  // 10 s of 44.1 kHz stereo
  static constexpr std::size_t DefaultBudget = 32u * 1024u * 1024u;

  // The game's one cache.
  static DecodedSoundCache& Instance();

  explicit DecodedSoundCache(std::size_t budget = DefaultBudget) : m_budget(budget) {}

  // The decoded sound of this Ogg Vorbis file's bytes, decoded now unless already kept;
  // null when the bytes are no Ogg Vorbis file, decode to nothing or to more than
  // MaxSoundBytes.
  std::shared_ptr<const DecodedSound> Find(const std::string& compressed);

  std::size_t GetBudget() const { return m_budget; }
  std::size_t GetHeldBytes() const { return m_heldBytes; }
  std::size_t GetSoundCount() const { return m_sounds.size(); }
  // Forgets every sound (streams playing one keep it).
  void Clear();

 private:
  struct Entry {
    std::shared_ptr<const DecodedSound> sound;
    std::list<const std::string*>::iterator use;  // place in m_uses
  };

  void Trim();

  std::size_t m_budget;
  std::size_t m_heldBytes = 0;
  std::unordered_map<std::string, Entry> m_sounds;
  std::list<const std::string*> m_uses;  // keys of m_sounds, used most recently first
};

// Decodes a whole Ogg Vorbis file held in memory with libvorbisfile, one read after
// another, up to maxBytes of PCM; null when it is no Ogg Vorbis file, decodes to nothing
// or to more.
std::shared_ptr<DecodedSound> DecodeVorbis(const std::string& compressed, std::size_t maxBytes);

// The format of what libvorbisfile's 16-bit little-endian reads give for a stream of that
// info (channels and rate 0 for none).
ESLWaveFormat VorbisPcmFormat(const vorbis_info* info);
