// EMemoryFile over one kit-heap block.
#include "platform/gls/EMemoryFile.h"

#include <algorithm>
#include <cstring>

// Keeps a file image in one fixed-size kit-heap block. Position never exceeds length, nor length
// capacity, so the unsigned differences in Write and Read cannot wrap. Write can raise the length
// up to the block's size, SetEndOfFile cuts it to the position, and Read and Seek stop at the
// length.
EMemoryFile::~EMemoryFile() { eslHeapFree(nullptr, m_data); }

ESLError EMemoryFile::Create(DWORD bytes) {
  eslHeapFree(nullptr, m_data);
  m_data = static_cast<BYTE*>(eslHeapAllocate(nullptr, bytes, 0));
  m_capacity = m_data ? bytes : 0;
  m_length = m_capacity;
  m_position = 0;
  if (!m_data) return "メモリを確保できませんでした。";
  std::memset(m_data, 0, bytes);
  return nullptr;
}

DWORD EMemoryFile::Write(const void* data, DWORD bytes) {
  if (!m_data || !data) return 0;
  const DWORD n = std::min(bytes, m_capacity - m_position);
  std::memcpy(m_data + m_position, data, n);
  m_position += n;
  m_length = std::max(m_length, m_position);
  return n;
}

void EMemoryFile::SetEndOfFile() { m_length = std::min(m_position, m_capacity); }

DWORD EMemoryFile::Read(void* buffer, DWORD bytes) {
  if (!m_data || !buffer || m_position >= m_length) return 0;
  const DWORD n = std::min(bytes, m_length - m_position);
  std::memcpy(buffer, m_data + m_position, n);
  m_position += n;
  return n;
}

DWORD EMemoryFile::Seek(LONG offset, int origin) {
  std::int64_t base = 0;
  if (origin == FromCurrent) base = m_position;
  else if (origin == FromEnd) base = m_length;
  else if (origin != FromBegin) return m_position;
  // The sum is 64-bit and signed, so a target before the start clamps to 0: position 10 with
  // offset -20 gives -10, then 0.
  const std::int64_t target = std::clamp<std::int64_t>(base + offset, 0, m_length);
  m_position = static_cast<DWORD>(target);
  return m_position;
}
