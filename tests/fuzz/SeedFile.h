// Writing a seed of a fuzz corpus: the bytes an archive stored in memory, as one file.
#pragma once

#include <cstdio>
#include <string>

#include "platform/afx/CMemFile.h"

inline void WriteSeedFile(const std::string& path, const CMemFile& file) {
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(file.GetData().data(), 1, file.GetData().size(), out);
    std::fclose(out);
  }
}
