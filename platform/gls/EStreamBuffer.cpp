// EStreamBuffer's growth and commit.
#include "platform/gls/EStreamBuffer.h"

#include <algorithm>
#include <cstring>

// Collects data of unknown total size in one contiguous block: Reserve hands out room behind the
// committed bytes, the caller fills it, and Commit makes it data.
EStreamBuffer::~EStreamBuffer() { eslHeapFree(nullptr, m_data); }

void* EStreamBuffer::Reserve(DWORD bytes) {
  if (m_length + bytes > m_capacity) {
    // Doubling keeps copies rare: 100 bytes full and 10 more wanted gives 200. Growing invalidates
    // pointers handed out earlier.
    const DWORD capacity = std::max(m_length + bytes, m_capacity * 2);
    BYTE* grown = static_cast<BYTE*>(eslHeapAllocate(nullptr, capacity, 0));
    if (!grown) return nullptr;
    if (m_data) std::memcpy(grown, m_data, m_length);
    eslHeapFree(nullptr, m_data);
    m_data = grown;
    m_capacity = capacity;
  }
  m_reserved = bytes;
  return m_data + m_length;
}

void EStreamBuffer::Commit(DWORD bytes) {
  m_length += std::min(bytes, m_reserved);
  m_reserved = 0;
}

void EStreamBuffer::GetFirstBlock(const void*& data, DWORD& length) const {
  data = m_length ? m_data : nullptr;
  length = m_length;
}
