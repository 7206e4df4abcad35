// EWaveMixingServer: block bookkeeping, sound lifetime and the render core.
#include "platform/gls/EWaveMixingServer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gls/ESdlAudioDevice.h"
#include "platform/gls/EWaveSound.h"

namespace {
// Mixes queued PCM blocks of several sounds into 16-bit output whenever the device calls Render.
// StartSound turns a queued block into a Voice; Render then asks each unpaused voice's sound for
// more blocks, mixes them into m_mix and returns played ones through OnPlayEnd. m_records owns the
// block records, and the voices' queues only point to them. One lock guards both; it is recursive
// because sounds are called while it is held and may call the server back.
constexpr std::uint64_t UnitStep = 1ull << 32;

// Frames per device period: bufferMs / 32 rounded down to a power of two.
DWORD PeriodFrames(DWORD bufferMs, DWORD frequency) {
  // The result stays within 256 to 1024: 500 ms at 44100 Hz wants 689 frames and gets 512, 20 ms
  // wants 27 and gets 256.
  const std::uint64_t wanted = static_cast<std::uint64_t>(frequency) * bufferMs / 1000 / 32;
  DWORD period = 256;
  while (period < 1024 && period * 2 <= wanted) period *= 2;
  return period;
}

// Volume as 16.16 fixed point: 0.5 becomes 32768. Gains up to 65536 keep a 16-bit sample times its
// gain within 32 bits.
std::int32_t Gain(float volume) { return static_cast<std::int32_t>(std::lround(volume * 65536.0f)); }

constexpr std::int32_t UnitGain = 65536;

// Adds frames stereo frames of 16-bit little-endian PCM to the mix, as the frame-by-frame
// path would: each sample times its gain, shifted down 16 bits. At unit gain that is the
// sample itself, so the loop is a plain widening add the compiler vectorises.
// Sixteen-bit samples of the mix, each saturated to -32768..32767.
void Saturate(const std::int32_t* mix, std::int16_t* out, std::size_t samples) {
  std::size_t k = 0;
#if defined(__SSE2__)
  for (; k + 8 <= samples; k += 8) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mix + k));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mix + k + 4));
    // The pack saturates to the same limits as the clamp below, so vector part and tail agree:
    // 40000 becomes 32767 in both.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packs_epi32(low, high));
  }
#endif
  for (; k < samples; ++k) out[k] = static_cast<std::int16_t>(std::clamp<std::int32_t>(mix[k], -32768, 32767));
}

void AddStereo16(std::int32_t* mix, const std::uint8_t* pcm, DWORD frames, std::int32_t gainLeft,
                 std::int32_t gainRight) {
  const std::size_t samples = static_cast<std::size_t>(frames) * 2;
  // The shortcut reads PCM bytes as native integers, which is right only on a little-endian host;
  // otherwise the byte-wise loop below serves unit gain too.
  if constexpr (std::endian::native == std::endian::little) {
    if (gainLeft == UnitGain && gainRight == UnitGain) {
      std::size_t k = 0;
#if defined(__SSE2__)
      // Eight samples at a time: each widened with its sign (paired with itself, shifted
      // down) and added.
      for (; k + 8 <= samples; k += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pcm + 2 * k));
        const __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
        const __m128i high = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
        auto* m = reinterpret_cast<__m128i*>(mix + k);
        _mm_storeu_si128(m, _mm_add_epi32(_mm_loadu_si128(m), low));
        _mm_storeu_si128(m + 1, _mm_add_epi32(_mm_loadu_si128(m + 1), high));
      }
#endif
      for (; k < samples; ++k) {
        std::int16_t v;
        // memcpy because pcm need not be aligned for 16-bit access.
        std::memcpy(&v, pcm + 2 * k, 2);
        mix[k] += v;
      }
      return;
    }
  }
  for (std::size_t k = 0; k < samples; k += 2) {
    const std::int32_t left = static_cast<std::int16_t>(pcm[2 * k] | (pcm[2 * k + 1] << 8));
    const std::int32_t right = static_cast<std::int16_t>(pcm[2 * k + 2] | (pcm[2 * k + 3] << 8));
    mix[k] += (left * gainLeft) >> 16;
    mix[k + 1] += (right * gainRight) >> 16;
  }
}
}  // namespace

// Play state of one started sound. The play position is frameInFront plus fraction / 2^32 frames
// into the front block; a step may carry it past that block's end until MixVoice retires the
// block.
struct EWaveMixingServer::Voice {
  EWaveSound* sound = nullptr;
  WORD channels = 2;
  WORD bits = 16;
  WORD align = 4;
  std::uint64_t step = UnitStep;  // source frames per output frame, 32.32 fixed point
  std::deque<EWaveBlockRecord*> queue;
  // Must change with each push and pop while the voice plays, because TopUp judges the supply from
  // it without walking the queue.
  std::uint64_t queuedFrames = 0;  // frames of every record in the queue, the front's included
  DWORD frameInFront = 0;
  std::uint32_t fraction = 0;
  bool paused = false;
  // The sound has no further blocks to give; those already queued still play.
  bool ended = false;

  DWORD FramesOf(const EWaveBlockRecord* record) const { return record->length / align; }

  void ReadFrame(const EWaveBlockRecord* record, DWORD frame, std::int32_t& left, std::int32_t& right) const {
    const std::uint8_t* p = record->data + static_cast<std::size_t>(frame) * align;
    if (bits == 16) {
      left = static_cast<std::int16_t>(p[0] | (p[1] << 8));
      right = channels == 2 ? static_cast<std::int16_t>(p[2] | (p[3] << 8)) : left;
    } else {
      // 8-bit samples are unsigned around 128 and are scaled to the 16-bit range: 0 gives -32768,
      // 128 gives 0, 255 gives 32512.
      left = (static_cast<std::int32_t>(p[0]) - 128) << 8;
      right = channels == 2 ? (static_cast<std::int32_t>(p[1]) - 128) << 8 : left;
    }
  }
};

EWaveMixingServer::EWaveMixingServer(std::unique_ptr<EAudioDevice> device)
    : m_device(device ? std::move(device) : std::make_unique<ESdlAudioDevice>()) {}

EWaveMixingServer::~EWaveMixingServer() { Close(); }

ESLError EWaveMixingServer::Open(DWORD bufferMs, DWORD leadMs, DWORD frequency, DWORD channels, DWORD bits) {
  if (m_open.load()) return "ミキサーは既に開かれています。";
  if (bits != 16 || channels < 1 || channels > 2 || frequency < 8000 || frequency > 192000)
    return "出力形式に対応していません。";
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_frequency = frequency;
    m_channels = channels;
    m_leadFrames = static_cast<DWORD>(static_cast<std::uint64_t>(leadMs) * frequency / 1000);
  }
  // Called after the lock is released, since the device may start calling Render at once and
  // Render takes it. Until m_open is set no sound can start, so such early calls write silence.
  if (ESLError err = m_device->Open(*this, frequency, channels, PeriodFrames(bufferMs, frequency))) return err;
  m_open.store(true);
  return nullptr;
}

void EWaveMixingServer::Close() {
  // Must come before the lock: the device waits for the last Render to return, and Render needs
  // the lock, so holding it here would deadlock.
  m_device->Close();
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_open.store(false);
  while (!m_voices.empty()) {
    std::unique_ptr<Voice> voice = std::move(m_voices.back());
    m_voices.pop_back();
    HandBackAll(*voice);
  }
  // What remains was queued but never attached to a voice; it goes without an OnPlayEnd call.
  for (EWaveBlockRecord* record : m_records) delete record;
  m_records.clear();
}

EWaveMixingServer::Voice* EWaveMixingServer::FindVoice(EWaveSound* sound) {
  for (auto& voice : m_voices) {
    if (voice->sound == sound) return voice.get();
  }
  return nullptr;
}

void EWaveMixingServer::FreeRecord(EWaveBlockRecord* record) {
  // Deletes only what the set still holds, as OnPlayEnd may already have released the record.
  if (m_records.erase(record)) delete record;
}

// The record keeps the caller's pointer, not a copy, so the data must stay valid until the block
// is handed back or released. Without a voice for the sound the record waits unattached for
// StartSound; with one it joins the end of the queue.
EWaveBlockRecord* EWaveMixingServer::QueueBlock(EWaveSound* sound, const void* data, DWORD length) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (!m_open.load() || !sound || !data || length == 0) return nullptr;
  auto* record = new EWaveBlockRecord{sound, static_cast<const std::uint8_t*>(data), length, false};
  m_records.insert(record);
  if (Voice* voice = FindVoice(sound)) {
    record->attached = true;
    voice->queue.push_back(record);
    voice->queuedFrames += voice->FramesOf(record);
  }
  return record;
}

ESLError EWaveMixingServer::ReleaseBlock(EWaveBlockRecord* record) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // The set is searched by address before the record is read, so a handle already freed is refused
  // without being dereferenced.
  if (!record || !m_records.count(record)) return "ブロックは既に解放されています。";
  // An attached block is still in a voice's queue, and the mixer would go on reading it.
  if (record->attached) return "再生待ちのブロックは解放できません。";
  FreeRecord(record);
  return nullptr;
}

ESLError EWaveMixingServer::StartSound(EWaveSound* sound, EWaveBlockRecord* first) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (!first || !m_records.count(first) || first->sound != sound) return "ブロックがありません。";
  const ESLWaveFormat& format = sound->GetFormat();
  ESLError err = nullptr;
  if (!m_open.load()) err = "ミキサーが開かれていません。";
  else if (FindVoice(sound)) err = "既に再生中です。";
  else if (format.nBlockAlign == 0 || format.nSamplesPerSec == 0) err = "形式が設定されていません。";
  if (err) {
    FreeRecord(first);
    return err;
  }
  auto voice = std::make_unique<Voice>();
  voice->sound = sound;
  voice->channels = format.nChannels;
  voice->bits = format.wBitsPerSample;
  voice->align = format.nBlockAlign;
  // A 22050 Hz sound on a 44100 Hz output steps 0.5, or 0x80000000. Equal rates give exactly
  // UnitStep, which selects the path without interpolation.
  voice->step = (static_cast<std::uint64_t>(format.nSamplesPerSec) << 32) / m_frequency;
  first->attached = true;
  voice->queue.push_back(first);
  voice->queuedFrames = voice->FramesOf(first);
  m_voices.push_back(std::move(voice));
  return nullptr;
}

void EWaveMixingServer::HandBack(EWaveSound* sound, EWaveBlockRecord* record) {
  // Cleared before the callback so that OnPlayEnd may call ReleaseBlock on this record.
  record->attached = false;
  sound->OnPlayEnd(record, record->data, record->length);
  FreeRecord(record);
}

void EWaveMixingServer::HandBackAll(Voice& voice) {
  while (!voice.queue.empty()) {
    EWaveBlockRecord* record = voice.queue.front();
    voice.queue.pop_front();
    HandBack(voice.sound, record);
  }
}

// Unattached records of the sound are deleted silently, even when it is not playing and an error
// is returned; blocks in the voice's queue go back through OnPlayEnd.
ESLError EWaveMixingServer::RemoveSound(EWaveSound* sound) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  for (auto it = m_records.begin(); it != m_records.end();) {
    EWaveBlockRecord* record = *it;
    if (record->sound == sound && !record->attached) {
      it = m_records.erase(it);
      delete record;
    } else {
      ++it;
    }
  }
  const auto it = std::find_if(m_voices.begin(), m_voices.end(), [sound](const auto& v) { return v->sound == sound; });
  if (it == m_voices.end()) return "再生中ではありません。";
  // The voice leaves the list before its blocks are handed back, so during OnPlayEnd the sound
  // already counts as inactive.
  std::unique_ptr<Voice> voice = std::move(*it);
  m_voices.erase(it);
  HandBackAll(*voice);
  return nullptr;
}

ESLError EWaveMixingServer::SetPaused(EWaveSound* sound, bool paused) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  Voice* voice = FindVoice(sound);
  if (!voice) return "再生中ではありません。";
  // A paused voice keeps its queue and position and still counts as active; Render merely skips
  // it.
  voice->paused = paused;
  return nullptr;
}

ESLError EWaveMixingServer::PauseSound(EWaveSound* sound) { return SetPaused(sound, true); }

ESLError EWaveMixingServer::RestartSound(EWaveSound* sound) { return SetPaused(sound, false); }

bool EWaveMixingServer::IsSoundActive(EWaveSound* sound) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  return FindVoice(sound) != nullptr;
}

std::size_t EWaveMixingServer::GetRecordCount() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  return m_records.size();
}

void EWaveMixingServer::TopUp(Voice& voice, DWORD outFrames) {
  // Source frames for the lead plus this call, with 2 spare for the fraction and the interpolation
  // neighbour. Lead 4410, 1024 frames out and step 0.5 need 2717 + 2 = 2719.
  const std::uint64_t needed = ((static_cast<std::uint64_t>(m_leadFrames) + outFrames) * voice.step >> 32) + 2;
  while (!voice.ended && voice.queuedFrames - voice.frameInFront < needed) {
    const std::size_t before = voice.queue.size();
    // GetNextBlock is expected to queue through QueueBlock. Success without a longer queue also
    // counts as the end, or this loop would never finish.
    if (!voice.sound->GetNextBlock(this) || voice.queue.size() == before) voice.ended = true;
  }
}

// Returns true when the voice has finished. Its final block is then passed out in lastBlock, not
// handed back here, so that Render can remove the voice first.
bool EWaveMixingServer::MixVoice(Voice& voice, DWORD frames, EWaveBlockRecord*& lastBlock) {
  float volumeLeft = 1.0f, volumeRight = 1.0f;
  voice.sound->GetVolume(volumeLeft, volumeRight);
  const std::int32_t gainLeft = Gain(volumeLeft), gainRight = Gain(volumeRight);
  const bool mono = m_channels == 1;
  std::int32_t* mix = m_mix.data();

  // Hands back blocks played through; false when the voice has played its last one.
  auto retirePlayed = [&]() {
    while (!voice.queue.empty()) {
      EWaveBlockRecord* front = voice.queue.front();
      const DWORD blockFrames = voice.FramesOf(front);
      if (voice.frameInFront < blockFrames) return true;
      voice.queue.pop_front();
      voice.queuedFrames -= blockFrames;
      // Keeps the overshoot: position 102 in a block of 100 frames becomes 2 in the next.
      voice.frameInFront -= blockFrames;
      if (voice.queue.empty() && voice.ended) {
        lastBlock = front;
        return false;
      }
      HandBack(voice.sound, front);
    }
    return !voice.ended;
  };

  auto accumulate = [&](DWORD frame, std::int32_t left, std::int32_t right) {
    left = (left * gainLeft) >> 16;
    right = (right * gainRight) >> 16;
    if (mono) {
      // Mono output takes the average of both sides, so a centred sound keeps its level.
      mix[frame] += (left + right) / 2;
    } else {
      mix[2 * frame] += left;
      mix[2 * frame + 1] += right;
    }
  };

  DWORD out = 0;
  while (out < frames) {
    if (!retirePlayed() || voice.queue.empty()) break;
    const EWaveBlockRecord* front = voice.queue.front();
    const DWORD blockFrames = voice.FramesOf(front);
    std::int32_t left, right;
    // At equal rates fraction stays 0, so whole runs can be added, each bounded by the end of the
    // output or of the front block.
    if (voice.step == UnitStep && voice.fraction == 0) {
      const DWORD n = std::min(frames - out, blockFrames - voice.frameInFront);
      if (voice.bits == 16 && voice.channels == 2 && !mono) {
        AddStereo16(mix + 2 * static_cast<std::size_t>(out), front->data + static_cast<std::size_t>(voice.frameInFront) * 4,
                    n, gainLeft, gainRight);
        out += n;
        voice.frameInFront += n;
        continue;
      }
      for (DWORD k = 0; k < n; ++k, ++out) {
        voice.ReadFrame(front, voice.frameInFront + k, left, right);
        accumulate(out, left, right);
      }
      voice.frameInFront += n;
      continue;
    }
    std::int32_t nextLeft, nextRight;
    voice.ReadFrame(front, voice.frameInFront, left, right);
    // The neighbour may lie in the following block, which keeps the seam smooth; at the end of the
    // last queued block the frame stands in for its own neighbour.
    if (voice.frameInFront + 1 < blockFrames) voice.ReadFrame(front, voice.frameInFront + 1, nextLeft, nextRight);
    else if (voice.queue.size() > 1) voice.ReadFrame(voice.queue[1], 0, nextLeft, nextRight);
    else nextLeft = left, nextRight = right;
    const std::int64_t f = voice.fraction;
    // The 64-bit f keeps the product from overflowing. From 100 towards 200 at fraction
    // 0x40000000, a quarter, gives 125.
    left += static_cast<std::int32_t>(((nextLeft - left) * f) >> 32);
    right += static_cast<std::int32_t>(((nextRight - right) * f) >> 32);
    accumulate(out, left, right);
    ++out;
    const std::uint64_t position = voice.fraction + voice.step;
    // The upper half of the sum is whole frames, the lower the new fraction: 0x80000000 plus a
    // step of 1.5 moves 2 frames and leaves 0.
    voice.frameInFront += static_cast<DWORD>(position >> 32);
    voice.fraction = static_cast<std::uint32_t>(position);
  }
  // Retires a block that ended exactly with this output now, not on the next call. If the loop
  // already met the end, the queue is empty and lastBlock is kept.
  return !retirePlayed();
}

void EWaveMixingServer::Render(std::int16_t* out, DWORD frames) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  const std::size_t samples = static_cast<std::size_t>(frames) * m_channels;
  m_mix.assign(samples, 0);
  for (std::size_t i = 0; i < m_voices.size();) {
    // Refers to the heap object, not the vector slot, so it survives m_voices growing during a
    // callback.
    Voice& voice = *m_voices[i];
    if (voice.paused) {
      ++i;
      continue;
    }
    TopUp(voice, frames);
    EWaveBlockRecord* lastBlock = nullptr;
    if (MixVoice(voice, frames, lastBlock)) {
      // Removed before the last hand-back, so OnPlayEnd can start the same sound again. The loop
      // rereads the size, so a voice added then is mixed in this same call.
      std::unique_ptr<Voice> finished = std::move(m_voices[i]);
      m_voices.erase(m_voices.begin() + static_cast<std::ptrdiff_t>(i));
      if (lastBlock) HandBack(finished->sound, lastBlock);
      continue;
    }
    ++i;
  }
  // Clipping waits until all voices are summed in 32 bits: 30000 + 30000 - 30000 comes out as
  // 30000, not 2767.
  Saturate(m_mix.data(), out, samples);
}
