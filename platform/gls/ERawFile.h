// A file of the file system opened for reading through the kit's file interface.
#pragma once

#include <cstdio>

#include "platform/gls/ESLFileObject.h"

class ERawFile : public ESLFileObject {
 public:
  enum OpenFlag { modeRead = 0x02, shareRead = 0x10, modeExisting = 0x00 };
  // The game opens with 18: read, shared read, existing file only.
  static constexpr int modeReadShared = modeRead | shareRead;

  ERawFile() = default;
  ~ERawFile() override { Close(); }
  ERawFile(const ERawFile&) = delete;
  ERawFile& operator=(const ERawFile&) = delete;

  // name is relative to the working folder; '\' separators become '/'. Only reading
  // is supported: flags without the read bit are refused. Returns 0 on success.
  int Open(const char* name, int flags);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }

  DWORD Read(void* buffer, DWORD bytes) override;
  DWORD GetLength() override;
  DWORD Seek(LONG offset, int origin) override;
  DWORD GetPosition() override;

 private:
  std::FILE* m_file = nullptr;
};
