// Bounded reads, seeks and lengths of the kit's raw and memory files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/gls/EMemoryFile.h"
#include "platform/gls/ERawFile.h"
#include "platform/gls/EStreamBuffer.h"

namespace {

// Each test gets a ten-byte file in a directory named after the process id, so test processes
// running at the same time do not share or delete each other's files.
class RawFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() / ("gls_raw_" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir / "sub");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a test opens it.
    std::ofstream(m_dir / "sub" / "ten.bin", std::ios::binary) << "0123456789";
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::filesystem::path m_dir;
};

TEST_F(RawFileTest, BackslashNamesOpenAndReadsStopAtTheEnd) {
  ERawFile file;
  const std::string name = m_dir.string() + "\\sub\\ten.bin";
  // Open answers 0 for success and something else for failure.
  ASSERT_EQ(0, file.Open(name.c_str(), ERawFile::modeReadShared));
  EXPECT_EQ(10u, file.GetLength());
  char buffer[16] = {};
  EXPECT_EQ(4u, file.Read(buffer, 4));
  EXPECT_EQ(4u, file.GetPosition());
  // Four of the ten bytes have been read, so a request for 16 gives the remaining 6.
  EXPECT_EQ(6u, file.Read(buffer, 16)) << "a read past the end gives what is left";
  EXPECT_EQ(0u, file.Read(buffer, 16)) << "at the end a read gives 0, never a negative count";
}

TEST_F(RawFileTest, SeeksAreClampedAndUnknownOriginsIgnored) {
  ERawFile file;
  ASSERT_EQ(0, file.Open((m_dir / "sub" / "ten.bin").c_str(), ERawFile::modeReadShared));
  struct Row {
    LONG offset;
    int origin;
    DWORD expected;
    const char* why;
  } const rows[] = {
      {3, 0, 3, "from the start"},     {2, 1, 5, "from the current position"}, {-1, 2, 9, "from the end"},
      {-50, 1, 0, "clamped at 0"},     {50, 0, 10, "clamped at the length"},   {1, 7, 10, "unknown origin: unchanged"},
  };
  // The rows share one file and depend on their order: 0 + 3 = 3, 3 + 2 = 5, 10 - 1 = 9, 9 - 50
  // stops at 0, 0 + 50 stops at 10, and origin 7 leaves it at 10.
  for (const auto& row : rows) EXPECT_EQ(row.expected, file.Seek(row.offset, row.origin)) << row.why;
}

TEST_F(RawFileTest, MissingFilesAndClosedFilesReadNothing) {
  ERawFile file;
  EXPECT_NE(0, file.Open((m_dir / "missing.ogg").c_str(), ERawFile::modeReadShared));
  char buffer[4];
  // After a failed Open the object can still be called and behaves like an empty file.
  EXPECT_EQ(0u, file.Read(buffer, 4));
  EXPECT_EQ(0u, file.GetLength());
  EXPECT_NE(0, file.Open((m_dir / "sub" / "ten.bin").c_str(), 0)) << "only reading is supported";
}

TEST(MemoryFileTest, WritesAndReadsStayInsideTheBlock) {
  EMemoryFile file;
  // Create answers null on success, unlike Open, which answers 0.
  ASSERT_EQ(nullptr, file.Create(8));
  EXPECT_EQ(5u, file.Write("hello", 5));
  // The block has 8 bytes and 5 are taken, so only "wor" fits.
  EXPECT_EQ(3u, file.Write("world", 5)) << "a write never passes the block's end";
  file.Seek(5, ESLFileObject::FromBegin);
  // The file is cut at the current position, so the seek to 5 must come first. That drops "wor"
  // and leaves "hello".
  file.SetEndOfFile();
  EXPECT_EQ(5u, file.GetLength());
  file.Seek(0, ESLFileObject::FromBegin);
  char buffer[16] = {};
  EXPECT_EQ(5u, file.Read(buffer, 16));
  EXPECT_STREQ("hello", buffer);
  EXPECT_EQ(0u, file.Read(buffer, 16));
}

TEST(StreamBufferTest, CommitCountsOnlyWhatWasReserved) {
  EStreamBuffer buffer;
  const void* data = nullptr;
  // The 99 makes sure that the 0 expected below was written by GetFirstBlock.
  DWORD length = 99;
  buffer.GetFirstBlock(data, length);
  EXPECT_EQ(nullptr, data);
  EXPECT_EQ(0u, length);
  std::memcpy(buffer.Reserve(4), "abcd", 4);
  // Only 4 bytes were reserved, so 4 are counted and not 10. With the 3 committed below, the block
  // holds 7.
  buffer.Commit(10);
  std::memcpy(buffer.Reserve(3000), "efg", 3);
  buffer.Commit(3);
  buffer.GetFirstBlock(data, length);
  ASSERT_EQ(7u, length) << "a commit is clamped to its reserve, and growth keeps the data";
  EXPECT_EQ(0, std::memcmp(data, "abcdefg", 7));
}

}  // namespace
