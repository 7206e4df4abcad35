// TempWorkingFolder: a fresh empty folder made the working folder for the life of the object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Files named relative to the working folder land in it; the previous working folder comes
// back and the folder is removed with everything in it when the object goes.
class TempWorkingFolder {
 public:
  explicit TempWorkingFolder(const char* prefix = "gravelorn") : m_previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
  }
  ~TempWorkingFolder() {
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_folder, ignored);
  }
  TempWorkingFolder(const TempWorkingFolder&) = delete;
  TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

  const std::filesystem::path& Path() const { return m_folder; }

 private:
  std::filesystem::path m_previous, m_folder;
};
