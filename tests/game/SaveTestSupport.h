// Helpers of the save-file tests: a private working folder, file bytes and a byte builder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/afx/MessageBox.h"

using Bytes = std::vector<std::uint8_t>;

// Each test runs in a fresh empty working folder (the save files are named relative to
// it) with every message box recorded and answered with its default button.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-saves-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
  }
  void TearDown() override {
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  static void MakeDataFolder() { std::filesystem::create_directory("data"); }

  static Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The texts of the boxes shown so far.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : m_boxes.Records()) texts.push_back(record.text.GetString());
    return texts;
  }

  RecordingMessageBoxRouter m_boxes;

 private:
  std::filesystem::path m_previous;
  std::filesystem::path m_folder;
};

// Builds the bytes of an archive by hand, value by value, in MFC's layout.
class ByteWriter {
 public:
  ByteWriter& Int(std::int32_t v) { return Raw(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)), 4); }
  ByteWriter& Word(std::uint16_t v) { return Raw(v, 2); }
  ByteWriter& Int64(std::int64_t v) { return Raw(static_cast<std::uint64_t>(v), 8); }
  // An ASCII text with its one-byte length (all texts used here are shorter than 255).
  ByteWriter& Text(const std::string& s) {
    m_bytes.push_back(static_cast<std::uint8_t>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    return *this;
  }
  // The new-class tag with schema 1 and the class name.
  ByteWriter& NewClass(const std::string& name) {
    Word(0xFFFF).Word(1).Word(static_cast<std::uint16_t>(name.size()));
    m_bytes.insert(m_bytes.end(), name.begin(), name.end());
    return *this;
  }
  ByteWriter& Ints(std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) Int(v);
    return *this;
  }
  const Bytes& Get() const { return m_bytes; }
  std::size_t Size() const { return m_bytes.size(); }

 private:
  ByteWriter& Raw(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  Bytes m_bytes;
};
