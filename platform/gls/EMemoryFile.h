// A file held in a block of the kit heap, readable through the kit's file interface.
#pragma once

#include "platform/gls/ESLFileObject.h"

class EMemoryFile : public ESLFileObject {
 public:
  EMemoryFile() = default;
  ~EMemoryFile() override;
  EMemoryFile(const EMemoryFile&) = delete;
  EMemoryFile& operator=(const EMemoryFile&) = delete;

  // A zeroed block of bytes, length bytes long, position 0. Returns null or a message.
  ESLError Create(DWORD bytes);
  // Writes at the position, never beyond the block; returns the bytes written.
  DWORD Write(const void* data, DWORD bytes);
  // The length becomes the position (never more than the block).
  void SetEndOfFile();
  void* GetBuffer() { return m_data; }

  DWORD Read(void* buffer, DWORD bytes) override;
  DWORD GetLength() override { return m_length; }
  DWORD Seek(LONG offset, int origin) override;
  DWORD GetPosition() override { return m_position; }

 private:
  BYTE* m_data = nullptr;
  DWORD m_capacity = 0;
  DWORD m_length = 0;
  DWORD m_position = 0;
};
