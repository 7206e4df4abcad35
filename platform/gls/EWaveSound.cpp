// EWaveSound: format, volume, in-memory playback and the RIFF WAVE loader.
#include "platform/gls/EWaveSound.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gls/EWaveMixingServer.h"

namespace {
// Plays PCM held in memory by cutting it into small blocks for the mixing server. LoadRiffWave
// checks a WAVE image, then sets the format and copies the samples. Play queues the first block,
// and the server pulls the rest through GetNextBlock and returns each one through OnPlayEnd. Both
// paths share m_cursor, the next byte to queue, and m_blocksOut, the blocks not yet returned,
// under the sound's lock. m_playing is atomic and gates the pulling as well as the end event.
constexpr DWORD MaxWaveFileBytes = 256u * 1024u * 1024u;

// The top byte is widened to DWORD before its shift, since shifting a promoted int by 24 could
// reach the sign bit.
DWORD ReadLe32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24); }
WORD ReadLe16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
}  // namespace

EWaveSound::EWaveSound() = default;

EWaveSound::~EWaveSound() {
  // Detaching comes first because queued records point straight into m_pcm, which ReleaseData then
  // frees.
  RemoveFromServer();
  ReleaseData();
}

ESLError EWaveSound::SetFormat(const ESLWaveFormat& format) {
  if (format.wFormatTag != ESL_WAVE_FORMAT_PCM) return "PCM 以外の形式には対応していません。";
  if (format.nChannels < 1 || format.nChannels > 2) return "チャネル数に対応していません。";
  if (format.wBitsPerSample != 8 && format.wBitsPerSample != 16) return "サンプルのビット数に対応していません。";
  if (format.nSamplesPerSec < 1 || format.nSamplesPerSec > 384000) return "サンプリング周波数に対応していません。";
  const WORD align = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  // Both derived fields must agree with the others: 16-bit stereo at 44100 Hz needs an alignment
  // of 4 and 176400 bytes per second.
  if (format.nBlockAlign != align || format.nAvgBytesPerSec != align * format.nSamplesPerSec)
    return "フォーマットが正しくありません。";
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_format = format;
  m_format.cbSize = 0;
  return nullptr;
}

ESLError EWaveSound::RemoveFromServer() {
  if (!m_server) return nullptr;
  return m_server->RemoveSound(this);
}

void EWaveSound::AdoptPcm(BYTE* pcm, DWORD bytes) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  // Only a buffer this sound owns is freed; a null pcm leaves it empty, with a length of 0.
  if (m_ownsPcm) eslHeapFree(nullptr, m_pcm);
  m_pcm = pcm;
  m_pcmBytes = pcm ? bytes : 0;
  m_ownsPcm = pcm != nullptr;
}

void EWaveSound::ReleaseData() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_ownsPcm) eslHeapFree(nullptr, m_pcm);
  m_pcm = nullptr;
  m_pcmBytes = 0;
  m_ownsPcm = false;
  m_format = ESLWaveFormat();
}

bool EWaveSound::TakeMemoryBlock(const BYTE*& data, DWORD& length) {
  // At the end of the data a looping sound goes back to m_loopStart; a loop start at or past the
  // end gives no block, which avoids endless empty ones.
  if (m_cursor >= m_pcmBytes) {
    if (!m_loop || m_loopStart >= m_pcmBytes) return false;
    m_cursor = m_loopStart;
  }
  const DWORD align = std::max<DWORD>(m_format.nBlockAlign, 1);
  // Blocks hold whole frames and the last may be shorter: 10000 bytes at alignment 4 go out as
  // 4096, 4096 and 1808.
  DWORD n = std::min(MemoryBlockBytes / align * align, m_pcmBytes - m_cursor);
  if (n == 0) return false;
  data = m_pcm + m_cursor;
  length = n;
  m_cursor += n;
  return true;
}

ESLError EWaveSound::Play(LONG startSample, BYTE loop, ESLEvent* endEvent, DWORD, DWORD) {
  if (!m_server) return "ミキサーに接続されていません。";
  if (m_playing.load()) RemoveFromServer();
  const BYTE* data = nullptr;
  DWORD length = 0;
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    if (!m_pcm || m_pcmBytes == 0) return "音声データがありません。";
    const DWORD align = std::max<DWORD>(m_format.nBlockAlign, 1);
    const DWORD frames = m_pcmBytes / align;
    // A negative start becomes 0 and one past the end becomes the frame count, so TakeMemoryBlock
    // then finds nothing and Play answers a message. Frame 100 of 16-bit stereo puts the cursor at
    // byte 400.
    const DWORD start = startSample < 0 ? 0 : std::min<DWORD>(static_cast<DWORD>(startSample), frames);
    m_loop = loop != 0;
    m_endEvent = endEvent;
    m_cursor = start * align;
    m_loopStart = m_cursor;
    if (!TakeMemoryBlock(data, length)) return "音声データがありません。";
    m_blocksOut = 1;
  }
  // Set before StartSound, because GetNextBlock answers null while m_playing is false and the
  // mixer may ask as soon as the sound starts.
  m_playing.store(true);
  EWaveBlockRecord* record = m_server->QueueBlock(this, data, length);
  ESLError err = m_server->StartSound(this, record);
  // StartSound has already freed the record on failure, so only the count and the flag are undone
  // here.
  if (err) {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_blocksOut = 0;
    m_playing.store(false);
  }
  return err;
}

ESLError EWaveSound::Stop() {
  // Cleared before the removal so that the blocks handed back through OnPlayEnd do not set the end
  // event.
  m_playing.store(false);
  ESLError err = RemoveFromServer();
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_blocksOut = 0;
  m_cursor = 0;
  return err;
}

ESLError EWaveSound::Pause() {
  if (!m_server) return "ミキサーに接続されていません。";
  return m_server->PauseSound(this);
}

ESLError EWaveSound::Restart() {
  if (!m_server) return "ミキサーに接続されていません。";
  return m_server->RestartSound(this);
}

void EWaveSound::GetVolume(float& left, float& right) const {
  left = m_volumeLeft.load();
  right = m_volumeRight.load();
}

ESLError EWaveSound::SetVolume(float left, float right) {
  m_volumeLeft.store(std::clamp(left, 0.0f, 1.0f));
  m_volumeRight.store(std::clamp(right, 0.0f, 1.0f));
  return nullptr;
}

EWaveBlockRecord* EWaveSound::GetNextBlock(EWaveMixingServer* server) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (!m_playing.load() || !server) return nullptr;
  const BYTE* data = nullptr;
  DWORD length = 0;
  if (!TakeMemoryBlock(data, length)) return nullptr;
  EWaveBlockRecord* record = server->QueueBlock(this, data, length);
  if (record) ++m_blocksOut;
  return record;
}

void EWaveSound::OnPlayEnd(EWaveBlockRecord* record, const void*, DWORD) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_server && record) m_server->ReleaseBlock(record);
  if (m_blocksOut > 0) --m_blocksOut;
  // A looping sound counts as having more data, so it ends only through Stop or removal, not by
  // itself.
  const bool moreData = m_loop || m_cursor < m_pcmBytes;
  // The exchange lets one caller alone see the change from true to false, so the event is set at
  // most once per Play.
  if (m_blocksOut == 0 && !moreData && m_playing.exchange(false)) {
    if (m_endEvent) m_endEvent->Set();
  }
}

ESLError EWaveSound::LoadRiffWave(ESLFileObject& file) {
  const DWORD fileBytes = file.GetLength();
  if (fileBytes < 12 || fileBytes > MaxWaveFileBytes) return "WAVE ファイルの大きさが正しくありません。";
  std::vector<BYTE> bytes(fileBytes);
  file.Seek(0, ESLFileObject::FromBegin);
  if (file.Read(bytes.data(), fileBytes) != fileBytes) return "WAVE ファイルを読み込めませんでした。";
  if (std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return "RIFF WAVE ファイルではありません。";
  // The sum is done in 64 bits because a declared size near the DWORD limit would wrap; the result
  // is then cut to the bytes actually read.
  const DWORD riffEnd = static_cast<DWORD>(std::min<std::uint64_t>(8ull + ReadLe32(bytes.data() + 4), fileBytes));

  ESLWaveFormat format;
  bool haveFormat = false;
  const BYTE* pcm = nullptr;
  DWORD pcmBytes = 0;
  DWORD pos = 12;
  while (pos + 8 <= riffEnd) {
    const BYTE* chunk = bytes.data() + pos;
    const DWORD size = ReadLe32(chunk + 4);
    // The loop condition keeps pos + 8 within riffEnd, so this subtraction cannot wrap and the
    // body is known to lie inside the buffer.
    if (size > riffEnd - pos - 8) return "WAVE ファイルが壊れています。";
    const BYTE* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return "WAVE ファイルが壊れています。";
      format.wFormatTag = ReadLe16(body);
      format.nChannels = ReadLe16(body + 2);
      format.nSamplesPerSec = ReadLe32(body + 4);
      format.nAvgBytesPerSec = ReadLe32(body + 8);
      format.nBlockAlign = ReadLe16(body + 12);
      format.wBitsPerSample = ReadLe16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      pcm = body;
      pcmBytes = size;
    }
    // Chunks are padded to even length: a body of 5 bytes moves pos by 14. Unknown chunks are
    // skipped the same way, and a repeated one replaces the earlier.
    pos += 8 + size + (size & 1);
  }
  if (!haveFormat || !pcm) return "WAVE ファイルに必要なチャンクがありません。";
  if (m_playing.load()) Stop();
  // ReleaseData also resets the format, so it must run before SetFormat. From here on a failure
  // leaves the sound without its former PCM.
  ReleaseData();
  if (ESLError err = SetFormat(format)) return err;
  // A trailing partial frame is dropped; SetFormat has already ensured that the alignment is not
  // 0.
  pcmBytes -= pcmBytes % format.nBlockAlign;
  if (pcmBytes == 0) return "音声データがありません。";
  BYTE* copy = static_cast<BYTE*>(eslHeapAllocate(nullptr, pcmBytes, 0));
  if (!copy) return "メモリを確保できませんでした。";
  // pcm points into the local file buffer, which dies on return, so the samples need their own
  // copy on the kit heap.
  std::memcpy(copy, pcm, pcmBytes);
  AdoptPcm(copy, pcmBytes);
  return nullptr;
}
