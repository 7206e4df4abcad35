// A growable byte buffer on the kit heap, filled by reserve-and-commit.
#pragma once

#include "platform/gls/ESLHeap.h"

class EStreamBuffer : public ESLObject {
 public:
  EStreamBuffer() = default;
  ~EStreamBuffer() override;
  EStreamBuffer(const EStreamBuffer&) = delete;
  EStreamBuffer& operator=(const EStreamBuffer&) = delete;

  // Space for bytes more after the committed data; null when it cannot be had.
  void* Reserve(DWORD bytes);
  // Counts bytes of the last reserve as data (clamped to what was reserved).
  void Commit(DWORD bytes);
  // The committed data as one block; pointer null when nothing was committed.
  void GetFirstBlock(const void*& data, DWORD& length) const;
  DWORD GetLength() const { return m_length; }

 private:
  BYTE* m_data = nullptr;
  DWORD m_capacity = 0;
  DWORD m_length = 0;
  DWORD m_reserved = 0;
};
