// VorbisSoundStream: libvorbisfile over a kit file, block decoding, looping and the
// hand-back of blocks.
#include "sound/VorbisSoundStream.h"

#include <cstring>

#include "platform/gls/EWaveMixingServer.h"

// Decodes Ogg Vorbis through libvorbisfile and feeds it to the mixer block by block. Play queues
// the first block, the mixer asks GetNextBlock for more, and OnPlayEnd gets each block back and
// frees it. Queued blocks stand in a list sorted by data pointer, and the drained event is set
// when that list empties, which Stop and Close wait for. A sound held entirely as PCM skips all
// this and uses the base class's playback instead.
struct VorbisSoundStream::BlockEntry : ESLObject {
  const void* data = nullptr;
  EStreamBuffer* buffer = nullptr;
};

namespace {
// Returns bytes, which equal items because libvorbisfile reads with an item size of 1. The upper
// bound keeps the count within a DWORD.
size_t ReadCallback(void* ptr, size_t size, size_t count, void* source) {
  const size_t bytes = size * count;
  if (bytes == 0 || bytes > 0xFFFFFFFFu) return 0;
  return static_cast<ESLFileObject*>(source)->Read(ptr, static_cast<DWORD>(bytes));
}

// Returning 0 tells libvorbisfile that the source can seek; ov_pcm_total and the loop's
// ov_pcm_seek depend on that.
int SeekCallback(void* source, ogg_int64_t offset, int origin) {
  if (origin >= 0 && origin <= 2) static_cast<ESLFileObject*>(source)->Seek(static_cast<LONG>(offset), origin);
  return 0;
}

// ov_clear calls this, but the file belongs to the caller or to m_memoryCopy, so nothing is closed
// here.
int CloseCallback(void*) { return 0; }

long TellCallback(void* source) { return static_cast<long>(static_cast<ESLFileObject*>(source)->GetPosition()); }

const ov_callbacks Callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
}  // namespace

VorbisSoundStream::VorbisSoundStream() = default;

VorbisSoundStream::~VorbisSoundStream() {
  Close();
  // Takes the blocks the mixer did not hand back within Close's wait.
  DeleteAllBlocks();
}

void VorbisSoundStream::DeleteAllBlocks() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  for (std::size_t i = m_blocks.GetSize(); i-- > 0;) {
    auto* entry = static_cast<BlockEntry*>(m_blocks[i]);
    delete entry->buffer;
    delete entry;
  }
  m_blocks.RemoveAll();
  m_drained.Set();
}

ESLError VorbisSoundStream::Open(ESLFileObject* file, SoundLoadMode mode) {
  Close();
  if (!file) return "OggVorbis ファイルを開けませんでした。";
  ESLFileObject* source = file;
  if (mode != SoundLoadStream) {
    auto copy = std::make_unique<EMemoryFile>();
    const DWORD length = file->GetLength();
    if (copy->Create(length)) return "OggVorbis ファイルを開けませんでした。";
    file->Seek(0, ESLFileObject::FromBegin);
    if (file->Read(copy->GetBuffer(), length) != length) return "OggVorbis ファイルを開けませんでした。";
    // The bytes went straight into the buffer, so the end is set at length by hand before
    // rewinding for the decoder.
    copy->Seek(static_cast<LONG>(length), ESLFileObject::FromBegin);
    copy->SetEndOfFile();
    copy->Seek(0, ESLFileObject::FromBegin);
    // The decoder keeps a bare pointer to the copy, so the member must hold it until ov_clear.
    m_memoryCopy = std::move(copy);
    source = m_memoryCopy.get();
  }
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (ov_open_callbacks(source, &m_decoder, nullptr, 0, Callbacks) != 0) {
    m_memoryCopy.reset();
    return "OggVorbis ファイルを開けませんでした。";
  }
  m_decoderOpen = true;
  const vorbis_info* info = ov_info(&m_decoder, -1);
  m_loopStart = 0;
  const ESLWaveFormat format = VorbisPcmFormat(info);
  if (ESLError err = SetFormat(format)) return err;
  if (mode != SoundLoadDecodeAll) return nullptr;

  const ogg_int64_t frames = ov_pcm_total(&m_decoder, -1);
  // Counted in 64 bits before the range check: one second of 16-bit stereo at 44100 Hz is 44100 *
  // 4 = 176400 bytes.
  const std::uint64_t bytes = frames > 0 ? static_cast<std::uint64_t>(frames) * format.nBlockAlign : 0;
  if (bytes == 0 || bytes > 0x7FFFFFFFu) return "音声データを取得できませんでした。";
  BYTE* pcm = static_cast<BYTE*>(eslHeapAllocate(nullptr, bytes, 0));
  if (!pcm) return "メモリを確保できませんでした。";
  std::uint64_t filled = 0;
  while (filled < bytes) {
    int bitstream = 0;
    const int ask = static_cast<int>(std::min<std::uint64_t>(bytes - filled, 0x10000));
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. One call may return
    // less than asked, hence the loop.
    const long got = ov_read(&m_decoder, reinterpret_cast<char*>(pcm + filled), ask, 0, 2, 1, &bitstream);
    if (got <= 0) break;
    filled += static_cast<std::uint64_t>(got);
  }
  // If decoding ends early, the rest of the promised length plays as silence.
  if (filled < bytes) std::memset(pcm + filled, 0, bytes - filled);
  AdoptPcm(pcm, static_cast<DWORD>(bytes));
  // With all PCM decoded, neither the decoder nor the compressed copy is needed any more.
  ov_clear(&m_decoder);
  m_decoderOpen = false;
  m_memoryCopy.reset();
  return nullptr;
}

ESLError VorbisSoundStream::OpenDecoded(std::shared_ptr<const DecodedSound> sound) {
  Close();
  if (!sound || sound->pcm.empty() || sound->pcm.size() > 0x7FFFFFFFu) return "音声データを取得できませんでした。";
  if (ESLError err = SetFormat(sound->format)) return err;
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_decoded = std::move(sound);
  // Borrowed and only read: m_ownsPcm stays false, so the base never frees it.
  m_pcm = const_cast<BYTE*>(m_decoded->pcm.data());
  m_pcmBytes = static_cast<DWORD>(m_decoded->pcm.size());
  m_ownsPcm = false;
  return nullptr;
}

// End of data and a decoding error both give false. A block is often shorter than 4096 bytes,
// since ov_read returns at most what one packet decoded to.
bool VorbisSoundStream::DecodeInto(EStreamBuffer& buffer) {
  void* space = buffer.Reserve(BlockBytes);
  if (!space || !m_decoderOpen) return false;
  int bitstream = 0;
  const long got = ov_read(&m_decoder, static_cast<char*>(space), static_cast<int>(BlockBytes), 0, 2, 1, &bitstream);
  if (got <= 0) {
    buffer.Commit(0);
    return false;
  }
  buffer.Commit(static_cast<DWORD>(got));
  return true;
}

EStreamBuffer* VorbisSoundStream::DecodeBlock() {
  auto* buffer = new EStreamBuffer;
  if (DecodeInto(*buffer)) return buffer;
  delete buffer;
  return nullptr;
}

// The caller holds m_lock. The data pointer is the key because OnPlayEnd is given that pointer to
// identify the block.
void VorbisSoundStream::InsertBlock(EStreamBuffer* buffer) {
  auto* entry = new BlockEntry;
  DWORD length = 0;
  buffer->GetFirstBlock(entry->data, length);
  entry->buffer = buffer;
  std::size_t low = 0, high = m_blocks.GetSize();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    // Finds the place after equal or smaller pointers: 0x2000 into {0x1000, 0x3000} ends with low
    // = 1, between the two.
    if (static_cast<BlockEntry*>(m_blocks[mid])->data <= entry->data) low = mid + 1;
    else high = mid;
  }
  m_blocks.InsertAt(low, entry);
  m_drained.Reset();
}

ESLError VorbisSoundStream::Play(LONG startSample, BYTE loop, ESLEvent* endEvent, DWORD leadMs, DWORD extra) {
  if (m_pcm) return EWaveSound::Play(startSample, loop, endEvent, leadMs, extra);
  if (!m_server) return "ミキサーに接続されていません。";
  // The old playback leaves the mixer before its decoder is read again for the new one.
  if (m_playing.load()) RemoveFromServer();
  EStreamBuffer* buffer = nullptr;
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_loop = loop != 0;
    m_endEvent = endEvent;
    // Only later passes use this; the decoder is not moved here. After a fresh Open, startSample
    // 44100 with loop plays from the beginning once, then repeats from sample 44100.
    if (startSample != -1) m_loopStart = startSample;
    buffer = DecodeBlock();
    if (!buffer) return "音声データを取得できませんでした。";
    // Listed before the mixer sees the data, so that OnPlayEnd can find it however soon it comes.
    InsertBlock(buffer);
  }
  const void* data = nullptr;
  DWORD length = 0;
  buffer->GetFirstBlock(data, length);
  // Set before the mixer knows the sound: a short sound may end inside StartSound's
  // first period, and its end must not be overwritten here.
  m_playing.store(true);
  // Called without m_lock: the mixer thread takes the server's lock first and ours second, so the
  // reverse order here could deadlock.
  EWaveBlockRecord* record = m_server->QueueBlock(this, data, length);
  ESLError err = m_server->StartSound(this, record);
  if (err) m_playing.store(false);
  return err;
}

ESLError VorbisSoundStream::Stop() {
  if (m_pcm) return EWaveSound::Stop();
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // The exchange lets just one of Stop and OnPlayEnd end the playback; if it has already ended,
    // there is nothing to do.
    if (!m_playing.exchange(false)) return nullptr;
  }
  ESLError err = RemoveFromServer();
  // Waits outside the lock, because OnPlayEnd needs it to hand back the blocks.
  m_drained.Wait(1000);
  return err;
}

void VorbisSoundStream::Close() {
  bool wasPlaying = false;
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    wasPlaying = m_playing.exchange(false);
  }
  // Always, whatever the flag said, so that no block of ours stays with the mixer.
  RemoveFromServer();
  if (wasPlaying) m_drained.Wait(1000);
  {
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    // The decoder is cleared before the memory copy that it reads from.
    if (m_decoderOpen) ov_clear(&m_decoder);
    m_decoderOpen = false;
    m_memoryCopy.reset();
  }
  // Comes before m_decoded is dropped, since m_pcm may point into that shared PCM.
  ReleaseData();
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  m_decoded.reset();
}

// Null tells the mixer that no more data follows; the playback then ends in OnPlayEnd, once the
// blocks already queued have come back.
EWaveBlockRecord* VorbisSoundStream::GetNextBlock(EWaveMixingServer* server) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  if (m_pcm) return EWaveSound::GetNextBlock(server);
  if (!m_playing.load() || !server) return nullptr;
  auto* buffer = new EStreamBuffer;
  bool ok = DecodeInto(*buffer);
  // A single retry after seeking, so a loop start with no data behind it ends with null instead of
  // seeking forever.
  if (!ok && m_loop && m_decoderOpen) {
    ov_pcm_seek(&m_decoder, m_loopStart);
    ok = DecodeInto(*buffer);
  }
  if (!ok) {
    delete buffer;
    return nullptr;
  }
  InsertBlock(buffer);
  const void* data = nullptr;
  DWORD length = 0;
  buffer->GetFirstBlock(data, length);
  EWaveBlockRecord* record = server->QueueBlock(this, data, length);
  if (!record) {
    // The server was closed: the block never reaches it, so it is not kept either.
    for (std::size_t i = 0; i < m_blocks.GetSize(); ++i) {
      auto* entry = static_cast<BlockEntry*>(m_blocks[i]);
      if (entry->buffer == buffer) {
        m_blocks.RemoveAt(i);
        delete entry;
        break;
      }
    }
    delete buffer;
    // Without this a later Stop would wait its full 1000 ms for a block that was never queued.
    if (m_blocks.GetSize() == 0) m_drained.Set();
  }
  return record;
}

void VorbisSoundStream::OnPlayEnd(EWaveBlockRecord* record, const void* data, DWORD length) {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  std::size_t low = 0, high = m_blocks.GetSize();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    // Strictly less, unlike in InsertBlock, so the search stops on the matching entry: 0x2000 in
    // {0x1000, 0x2000} gives low = 1.
    if (static_cast<BlockEntry*>(m_blocks[mid])->data < data) low = mid + 1;
    else high = mid;
  }
  // Not a decoded block, as when the base class plays PCM from memory, so the base handles it.
  if (low >= m_blocks.GetSize() || static_cast<BlockEntry*>(m_blocks[low])->data != data) {
    EWaveSound::OnPlayEnd(record, data, length);
    return;
  }
  // The record goes back to the server before the memory it describes is freed.
  if (m_server && record) m_server->ReleaseBlock(record);
  auto* entry = static_cast<BlockEntry*>(m_blocks[low]);
  delete entry->buffer;
  delete entry;
  m_blocks.RemoveAt(low);
  if (m_blocks.GetSize() != 0) return;
  m_drained.Set();
  // Stop and Close clear m_playing first, so a sound they cut off does not signal the end event
  // here.
  if (!m_loop && m_playing.exchange(false)) {
    if (m_endEvent) m_endEvent->Set();
  }
}

std::size_t VorbisSoundStream::GetQueuedBlockCount() {
  std::lock_guard<std::recursive_mutex> guard(m_lock);
  return m_blocks.GetSize();
}
