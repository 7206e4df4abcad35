// ERawFile over C stdio.
#include "platform/gls/ERawFile.h"

#include <string>

// Reads a disk file through stdio, with the stream's own offset as the only position. Open drops
// any earlier file first; Read, Seek and the queries answer 0 while nothing is open.
int ERawFile::Open(const char* name, int flags) {
  Close();
  if (!name || !(flags & modeRead)) return 1;
  std::string path(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  m_file = std::fopen(path.c_str(), "rb");
  return m_file ? 0 : 1;
}

void ERawFile::Close() {
  if (m_file) std::fclose(m_file);
  // The null handle lets Open and the destructor call Close again without closing twice.
  m_file = nullptr;
}

DWORD ERawFile::Read(void* buffer, DWORD bytes) {
  if (!m_file || !buffer) return 0;
  const std::size_t got = std::fread(buffer, 1, bytes, m_file);
  return static_cast<DWORD>(got);
}

DWORD ERawFile::GetLength() {
  if (!m_file) return 0;
  // The length is found by moving to the end, so the offset is saved here and put back afterwards.
  const long here = std::ftell(m_file);
  if (std::fseek(m_file, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(m_file);
  std::fseek(m_file, here < 0 ? 0 : here, SEEK_SET);
  return end < 0 ? 0 : static_cast<DWORD>(end);
}

DWORD ERawFile::Seek(LONG offset, int origin) {
  if (!m_file) return 0;
  long base = 0;
  if (origin == FromCurrent) base = std::ftell(m_file);
  else if (origin == FromEnd) base = static_cast<long>(GetLength());
  else if (origin != FromBegin) return GetPosition();
  long target = base + offset;
  if (target < 0) target = 0;
  const long length = static_cast<long>(GetLength());
  // In a 100-byte file, FromEnd with +10 aims at 110 and lands on 100.
  if (target > length) target = length;
  std::fseek(m_file, target, SEEK_SET);
  return GetPosition();
}

DWORD ERawFile::GetPosition() {
  if (!m_file) return 0;
  const long here = std::ftell(m_file);
  return here < 0 ? 0 : static_cast<DWORD>(here);
}
