// DecodedSoundCache: decoding a file held in memory, lookup by content and the byte budget.
#include "sound/DecodedSoundCache.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace {

// Decodes Ogg Vorbis data held in memory to 16-bit PCM and keeps the results under their
// compressed bytes. Find consults the map first; on a miss it runs DecodeVorbis, which reads
// through the memory callbacks, then stores the sound and lets Trim drop the least recently used
// ones. The map, the list of uses and the held byte count describe the same set of sounds and must
// change together.
struct MemorySource {
  const std::string* bytes;
  std::size_t position = 0;
};

// The subtraction cannot wrap because the position never passes the end: reads are cut to what is
// left and seeks are clamped. At the end it gives 0, which the decoder takes as end of file.
size_t ReadMemory(void* ptr, size_t size, size_t count, void* source) {
  auto* s = static_cast<MemorySource*>(source);
  const std::size_t n = std::min(size * count, s->bytes->size() - s->position);
  std::memcpy(ptr, s->bytes->data() + s->position, n);
  s->position += n;
  return n;
}

// A target before the start is refused and leaves the position alone; one past the end is clamped
// to the size.
int SeekMemory(void* source, ogg_int64_t offset, int origin) {
  auto* s = static_cast<MemorySource*>(source);
  const auto size = static_cast<ogg_int64_t>(s->bytes->size());
  const ogg_int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? static_cast<ogg_int64_t>(s->position) : size;
  if (origin < SEEK_SET || origin > SEEK_END || base + offset < 0) return -1;
  s->position = static_cast<std::size_t>(std::min(base + offset, size));
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemorySource*>(source)->position); }

// No close callback, as the bytes belong to the caller. Offering seek and tell makes the stream
// seekable, which ov_pcm_total needs.
const ov_callbacks MemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// Size of one decoder read: what the streaming source asks for per block.
constexpr int ReadBytes = 4096;

}  // namespace

ESLWaveFormat VorbisPcmFormat(const vorbis_info* info) {
  ESLWaveFormat format;
  format.wFormatTag = ESL_WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(info ? info->channels : 0);
  format.nSamplesPerSec = static_cast<DWORD>(info ? info->rate : 0);
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * 2);
  // Stereo at 44100 Hz gives blocks of 4 bytes and 176400 bytes per second.
  format.nAvgBytesPerSec = format.nBlockAlign * format.nSamplesPerSec;
  return format;
}

std::shared_ptr<DecodedSound> DecodeVorbis(const std::string& compressed, std::size_t maxBytes) {
  MemorySource source{&compressed};
  OggVorbis_File decoder{};
  if (ov_open_callbacks(&source, &decoder, nullptr, 0, MemoryCallbacks) != 0) return nullptr;
  auto sound = std::make_shared<DecodedSound>();
  const vorbis_info* info = ov_info(&decoder, -1);
  sound->format = VorbisPcmFormat(info);
  const ESLWaveFormat& format = sound->format;
  const ogg_int64_t frames = ov_pcm_total(&decoder, -1);
  // Turns away a stream without channels, a negative total (the library's error answer) and one
  // too long, before memory is reserved. A limit of 1764000 bytes admits 441000 stereo frames.
  bool fits = format.nBlockAlign != 0 && frames >= 0 &&
              static_cast<std::uint64_t>(frames) * format.nBlockAlign <= maxBytes;
  if (fits) {
    // The total is a promise of the stream's headers: the reads decide what is kept.
    sound->pcm.reserve(static_cast<std::size_t>(frames) * format.nBlockAlign);
    for (;;) {
      const std::size_t filled = sound->pcm.size();
      // Stops a stream that runs past its stated total; the buffer exceeds the limit by at most
      // one read, and the check after the loop then rejects it.
      if (filled > maxBytes) break;
      sound->pcm.resize(filled + ReadBytes);
      int bitstream = 0;
      const long got = ov_read(&decoder, reinterpret_cast<char*>(sound->pcm.data() + filled), ReadBytes, 0, 2, 1,
                               &bitstream);
      // A read may give fewer bytes than asked for, so the unused tail is cut off before the next
      // one is appended.
      sound->pcm.resize(filled + static_cast<std::size_t>(got > 0 ? got : 0));
      // An error in the middle ends the sound there, as it ends a streamed one.
      if (got <= 0) break;
    }
    fits = fits && !sound->pcm.empty() && sound->pcm.size() <= maxBytes;
  }
  ov_clear(&decoder);
  return fits ? sound : nullptr;
}

DecodedSoundCache& DecodedSoundCache::Instance() {
  static DecodedSoundCache cache;
  return cache;
}

std::shared_ptr<const DecodedSound> DecodedSoundCache::Find(const std::string& compressed) {
  if (const auto found = m_sounds.find(compressed); found != m_sounds.end()) {
    // Splicing moves the node without invalidating iterators, so the entry's stored place stays
    // right.
    m_uses.splice(m_uses.begin(), m_uses, found->second.use);
    return found->second.sound;
  }
  std::shared_ptr<const DecodedSound> sound = DecodeVorbis(compressed, MaxSoundBytes);
  // A sound bigger than the whole budget is handed out uncached; storing it would push out every
  // other sound and then itself.
  if (!sound || sound->pcm.size() > m_budget) return sound;
  const auto [at, inserted] = m_sounds.emplace(compressed, Entry{sound, {}});
  // The list points at the key inside the map node, whose address survives rehashing and ends only
  // with erasure.
  m_uses.push_front(&at->first);
  at->second.use = m_uses.begin();
  m_heldBytes += sound->pcm.size();
  Trim();
  return sound;
}

void DecodedSoundCache::Trim() {
  while (m_heldBytes > m_budget && !m_uses.empty()) {
    // The key is looked up through the list's pointer while its node still exists, and the size is
    // subtracted before the erase destroys the entry.
    const auto oldest = m_sounds.find(*m_uses.back());
    m_uses.pop_back();
    m_heldBytes -= oldest->second.sound->pcm.size();
    m_sounds.erase(oldest);
  }
}

void DecodedSoundCache::Clear() {
  m_sounds.clear();
  m_uses.clear();
  m_heldBytes = 0;
}
