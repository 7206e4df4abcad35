// The kit's abstract file: bounded reads, length, seek and position.
#pragma once

#include "platform/gls/ESLHeap.h"

class ESLFileObject : public ESLObject {
 public:
  enum SeekOrigin { FromBegin = 0, FromCurrent = 1, FromEnd = 2 };

  // Bytes actually read, 0 at the end or on any error; never more than bytes.
  virtual DWORD Read(void* buffer, DWORD bytes) = 0;
  virtual DWORD GetLength() = 0;
  // The new position, clamped to 0..length; an unknown origin leaves it unchanged.
  virtual DWORD Seek(LONG offset, int origin) = 0;
  virtual DWORD GetPosition() = 0;
};
