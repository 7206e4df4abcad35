// Files on disk: open modes, the '\' rule, folder tests and creation, atomic saves.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempWorkingFolder.h"
#include "platform/afx/Afx.h"

namespace {

// Runs each test inside a fresh temporary working folder.
class FileTest : public ::testing::Test {
 protected:
  // Reads the raw bytes with no newline translation. A missing file gives an empty string, the
  // same as an empty file, so tests that care about existence use CFileFind.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and the
  // next line can read it. Earlier contents are replaced; the folder must already exist.
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  TempWorkingFolder m_folder{"afx-file-test"};
};

TEST_F(FileTest, OpenModes) {
  Put("a.dat", "old contents");
  {
    // The block closes the file before it is read back. Three bytes go over twelve, so without
    // truncation the result would be "new contents".
    CFile file;
    ASSERT_TRUE(file.Open("a.dat", CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone));
    file.Write("new", 3);
  }
  EXPECT_EQ(Contents("a.dat"), "new") << "modeCreate truncates";
  {
    CFile file("a.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    // Keeping the contents does not by itself append: written at offset 0, "er" would turn "new"
    // into "erw". From the end, 3 + 2 bytes give the length 5 checked below.
    file.SeekToEnd();
    file.Write("er", 2);
    EXPECT_EQ(file.GetLength(), 5u);
  }
  EXPECT_EQ(Contents("a.dat"), "newer") << "modeNoTruncate keeps the contents";

  CFile reader("a.dat", CFile::modeRead | CFile::shareDenyWrite);
  char buf[16] = {};
  // Asking for 16 bytes of a 5-byte file is no error: Read returns the count it got.
  EXPECT_EQ(reader.Read(buf, sizeof buf), 5u);
  EXPECT_EQ(reader.Read(buf, sizeof buf), 0u) << "0 at the end";
  EXPECT_THROW(reader.Write("x", 1), CFileException) << "writing a file opened for reading";
}

TEST_F(FileTest, OpenFailuresCarryCauseAndName) {
  struct Row { const char* name; UINT flags; int cause; const char* why; };
  ASSERT_EQ(::mkdir("folder", 0777), 0);
  const Row rows[] = {
      {"missing.dat", CFile::modeRead, CFileException::fileNotFound, "a file that is not there"},
      {"nofolder\\x.dat", CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound, "a folder that is not there"},
      {"folder", CFile::modeRead, CFileException::accessDenied, "a folder is not a file"},
  };
  for (const Row& r : rows) {
    // A new file and exception for each row keep one row's cause from passing as the next one's.
    // Given an exception to fill, Open returns FALSE instead of throwing, and the name is reported
    // as the caller spelled it, backslash included.
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(r.name, r.flags, &error)) << r.why;
    EXPECT_EQ(error.m_cause, r.cause) << r.why;
    EXPECT_EQ(error.m_strFileName, r.name) << r.why;
  }
}

TEST_F(FileTest, BackslashesBecomeSlashesWhereAFileIsOpened) {
  ASSERT_TRUE(CreateDirectory("data"));
  ASSERT_TRUE(CreateDirectoryA("data\\0"));
  EXPECT_FALSE(CreateDirectory("data\\0")) << "an existing folder is a failure";
  EXPECT_FALSE(CreateDirectory("none\\deeper")) << "parents are not made";
  {
    CFile file("data\\0\\1.dat", CFile::modeCreate | CFile::modeWrite);
    // Only the access to the disk converts the separators. The path reported keeps its
    // backslashes, while Contents below finds the same file under slashes.
    EXPECT_EQ(file.GetFilePath(), "data\\0\\1.dat");
    EXPECT_EQ(file.GetFileName(), "1.dat");
    CArchive ar(&file, CArchive::store);
    ar << CString("Begin of ZQV") << 1;
    ar.Close();
  }
  // One length byte (0x0C = 12), twelve characters and a four-byte little-endian 1 make 17 bytes.
  // The count is passed because the zeros would otherwise end the string, and the literal is split
  // because the "Be" of "Begin" would be read as more hex digits of the escape.
  EXPECT_EQ(Contents("data/0/1.dat"), std::string("\x0C" "Begin of ZQV\x01\0\0\0", 17));
}

TEST_F(FileTest, ArchiveOnDiskChecksLengthsAgainstTheFile) {
  {
    CFile file("big.dat", CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << CString(std::string(10000, 'x'));
    // A length is written in steps: 0xFF says it does not fit a byte, 0xFFFF that it does not fit
    // a word, and then four little-endian bytes hold 0x10000000. No text follows, so the file ends
    // right after the prefix.
    const BYTE hugeText[] = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10};  // 2^28 bytes follow, says the prefix
    ar.Write(hugeText, sizeof hugeText);
    ar.Close();
  }

  CFile file("big.dat", CFile::modeRead);
  // With a 4096-byte buffer the 10000-byte text cannot come from one fill, nor from two (8192).
  CArchive ar(&file, CArchive::load, 4096);
  CString s;
  ar >> s;
  EXPECT_EQ(s.GetLength(), 10000) << "a text across several buffers";
  // The fields of the exception are checked too, which EXPECT_THROW would not allow. The archive
  // has to pass on the name of the file beneath it.
  try {
    ar >> s;
    FAIL() << "a text longer than the file";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    EXPECT_EQ(e.m_strFileName, "big.dat");
  }
}

TEST_F(FileTest, FileFindTellsFilesAndFolders) {
  ASSERT_TRUE(CreateDirectory("data"));
  Put("data/b.dat", "12345");
  Put("data/a.dat", "");
  CFileFind find;
  EXPECT_FALSE(find.FindFile("nothing"));
  ASSERT_TRUE(find.FindFile("data"));
  // FindFile only starts the search; the entry's properties can be asked for after FindNextFile
  // has moved onto it, even when there is a single match.
  find.FindNextFile();
  EXPECT_TRUE(find.IsDirectory());
  EXPECT_FALSE(find.IsDots());

  ASSERT_TRUE(find.FindFile("data\\*.dat"));
  std::vector<std::string> names;
  BOOL more = TRUE;
  while (more) {
    // The result says whether another entry follows, not whether this one is valid. Here it is
    // TRUE at a.dat and FALSE at b.dat, so the name is taken after the call and before the loop
    // condition is tested; testing first would lose the last file.
    more = find.FindNextFile();
    names.push_back(find.GetFileName().Str());
    if (find.GetFileName() == "b.dat") {
      EXPECT_EQ(find.GetLength(), 5u);
    }
  }
  // b.dat was created first, so this also holds the search to name order.
  EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "b.dat"}));
}

TEST_F(FileTest, AtomicFileReplacesOnlyOnCommit) {
  ASSERT_TRUE(CreateDirectory("data"));
  Put("data/base.dat", "previous save");
  {
    // The block ends without Commit, so the destructor has to discard what was written. The
    // archive is declared later and therefore goes first, while its file still exists.
    AtomicFile file;
    file.Begin("data\\base.dat");
    CArchive ar(&file, CArchive::store);
    ar << CString("half");
    ar.Close();
    EXPECT_EQ(Contents("data/base.dat"), "previous save") << "untouched before Commit";
  }
  EXPECT_EQ(Contents("data/base.dat"), "previous save") << "an uncommitted file is dropped";
  CFileFind leftovers;
  EXPECT_FALSE(leftovers.FindFile("data\\*.tmp-*")) << "and its temporary file removed";

  AtomicFile file;
  file.Begin("data\\base.dat");
  // The path is the target's, not that of the temporary file actually being written.
  EXPECT_EQ(file.GetFilePath(), "data\\base.dat");
  {
    // The archive buffers, so it must be closed before Commit; otherwise bytes still in its buffer
    // would be missing from the committed file.
    CArchive ar(&file, CArchive::store);
    ar << CString("new save");
    ar.Close();
  }
  file.Commit();
  EXPECT_EQ(Contents("data/base.dat"), "\x08new save");
  EXPECT_FALSE(leftovers.FindFile("data\\*.tmp-*"));
}

TEST_F(FileTest, AtomicFileFailsWithoutTouchingTheTarget) {
  AtomicFile file;
  try {
    // The missing folder is noticed in Begin, before any data is written, and the exception names
    // the target the caller asked for.
    file.Begin("missing\\base.dat");
    FAIL() << "began in a folder that does not exist";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_strFileName, "missing\\base.dat");
  }
  EXPECT_THROW(file.Commit(), CFileException) << "nothing to commit";

  ASSERT_TRUE(CreateDirectory("target"));  // a folder in the way of the rename
  ASSERT_TRUE(CreateDirectory("target\\inside"));
  AtomicFile blocked;
  // Begin and Write succeed here, because the temporary file lies beside the target. Only the
  // rename in Commit fails, as a file cannot replace a folder.
  blocked.Begin("target");
  blocked.Write("x", 1);
  EXPECT_THROW(blocked.Commit(), CFileException);
  CFileFind find;
  ASSERT_TRUE(find.FindFile("target"));
  find.FindNextFile();
  EXPECT_TRUE(find.IsDirectory());
  // The object is still in scope, so the failed Commit itself must have removed the temporary
  // file, not the destructor.
  EXPECT_FALSE(find.FindFile("target.tmp-*"));
}

// The files of one commit, each written to its temporary file as the journal takes them.
class Commit {
 public:
  // Leaves the file written and prepared but not renamed, and keeps a second copy of its bytes for
  // the journal to store. Returning the object allows chained calls on an unnamed Commit, which
  // lives until the end of the whole statement and so through To.
  Commit& Add(const char* target, const std::string& text) {
    m_temporaries.push_back(std::make_unique<AtomicFile>());
    AtomicFile& file = *m_temporaries.back();
    file.Begin(target);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Prepare(FALSE);
    m_files.push_back({&file, std::vector<BYTE>(text.begin(), text.end())});
    return *this;
  }
  void To(AtomicFileJournal& journal) { journal.Commit(m_files.data(), static_cast<int>(m_files.size())); }

 private:
  // Owns the files that m_files points to. Each is allocated on its own, so its address stays
  // valid when a further Add makes the vector grow.
  std::vector<std::unique_ptr<AtomicFile>> m_temporaries;
  std::vector<AtomicFileJournal::File> m_files;
};

TEST_F(FileTest, AJournalReplacesEveryTargetOrNone) {
  ASSERT_TRUE(CreateDirectory("data"));
  ASSERT_TRUE(CreateDirectory("data\\0"));
  Put("data/base.dat", "old game");
  Put("data/0/1.dat", "old floor");
  AtomicFileJournal journal("data\\saving.jnl");
  Commit().Add("data\\0\\1.dat", "new floor").Add("data\\base.dat", "new game").To(journal);
  EXPECT_EQ(Contents("data/base.dat"), "new game");
  EXPECT_EQ(Contents("data/0/1.dat"), "new floor");
  CFileFind find;
  EXPECT_TRUE(find.FindFile("data\\saving.jnl")) << "the journal stays as the files' durable copy";
  // The return value is the number of files removed, so 0 shows that the commit left no temporary
  // file behind.
  EXPECT_EQ(AtomicFileJournal::RemoveTemporaries("data"), 0);

  ASSERT_TRUE(CreateDirectory("data\\0\\2.dat"));  // a folder where a target belongs
  // The valid target comes first and the blocked one second. base.dat can only stay unchanged if
  // the targets are all checked before the first is replaced. The unnamed Commit is destroyed as
  // the exception leaves the statement, taking its temporary files along.
  EXPECT_THROW(Commit().Add("data\\base.dat", "newer game").Add("data\\0\\2.dat", "new floor 2").To(journal),
               CFileException);
  EXPECT_EQ(Contents("data/base.dat"), "new game") << "refused before anything was written";
  EXPECT_EQ(AtomicFileJournal::RemoveTemporaries("data"), 0) << "and no temporary file left";

  Put("data/0/1.dat", "lost floor");  // as a power cut can leave a file not yet written back
  // The journal on disk is still that of the first commit, since the refused one did not replace
  // it. That is why "new floor" can be restored here.
  EXPECT_EQ(journal.RollForward(), AtomicFileJournal::Finished);
  EXPECT_EQ(Contents("data/0/1.dat"), "new floor") << "written again from the journal";
  EXPECT_EQ(Contents("data/base.dat"), "new game");
  EXPECT_FALSE(find.FindFile("data\\saving.jnl")) << "the journal goes when every file is settled";
  EXPECT_EQ(journal.RollForward(), AtomicFileJournal::NoJournal);
}

// A commit replacing only some of the files of the journal before it settles the others
// first: after the new journal they would have no durable copy.
TEST_F(FileTest, ACommitSettlesTheFilesOfThePreviousJournalThatItDoesNotReplace) {
  ASSERT_TRUE(CreateDirectory("data"));
  AtomicFileJournal journal("data\\saving.jnl");
  Commit().Add("data\\a.dat", "a1").Add("data\\b.dat", "b1").To(journal);
  Put("data/a.dat", "lost");  // the first commit's file, not yet on disk for good
  // The journal on disk covers a.dat and b.dat, the new one only b.dat. The damaged a.dat must be
  // rewritten as "a1" from the old journal before that is replaced, as the new one holds no copy
  // of it.
  Commit().Add("data\\b.dat", "b2").To(journal);
  EXPECT_EQ(Contents("data/a.dat"), "a1");
  EXPECT_EQ(Contents("data/b.dat"), "b2");
  // This journal knows only b.dat, so a.dat must come through unchanged.
  EXPECT_EQ(journal.RollForward(), AtomicFileJournal::Finished);
  EXPECT_EQ(Contents("data/a.dat"), "a1");
  EXPECT_EQ(Contents("data/b.dat"), "b2");
}

// A journal that is not whole and checked is never acted on: nothing is written and it stays.
TEST_F(FileTest, ADamagedJournalWritesNothing) {
  ASSERT_TRUE(CreateDirectory("data"));
  AtomicFileJournal journal("data\\saving.jnl");
  Commit().Add("data\\base.dat", "new game").Add("data\\other.dat", "new other").To(journal);
  const std::string whole = Contents("data/saving.jnl");
  // A file's text stands unencoded in the journal, so it can be found and one byte of it altered
  // below. The position must be valid before it is used to cut the string.
  const std::string::size_type bytesAt = whole.find("new game");
  ASSERT_NE(bytesAt, std::string::npos);
  // An older build's journal: names only, nothing to check them by.
  std::string renames;
  {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << CString("Renames of ZQV");
    ar.WriteCount(1);
    ar << CString("data\\base.dat") << CString("data/base.dat.tmp-7");
    ar.Close();
    renames.assign(file.GetData().begin(), file.GetData().end());
  }
  // A journal checked as a good one is, but naming a file outside the working folder.
  const auto naming = [](const char* target) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      ar << CString("Saves of ZQV");
      ar.WriteCount(1);
      const std::string text = "new outside";
      ar << CString(target) << static_cast<DWORD>(text.size())
         << static_cast<DWORD>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
      // Written raw, without a length prefix, because the size already stands before the checksum.
      ar.Write(text.data(), static_cast<UINT>(text.size()));
      ar.Close();
    }
    std::string bytes(file.GetData().begin(), file.GetData().end());
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    // The checksum covers the bytes before it, so it is computed first and then appended, low byte
    // first: 0x11223344 would be added as 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(crc >> shift));
    return bytes;
  };
  Put("outside", "kept");
  // The altered byte turns "new game" into "New game": the length stays right and only a checksum
  // can tell. Dropping the last byte leaves the entries whole and damages just the closing check.
  struct Row {
    const char* what;
    std::string journal;
  } rows[] = {
      {"a target above the working folder", naming("..\\outside")},
      {"an absolute target", naming(std::filesystem::absolute("outside").string().c_str())},
      {"cut short", whole.substr(0, whole.size() / 2)},
      {"its own check lost", whole.substr(0, whole.size() - 1)},
      {"a file's byte changed", whole.substr(0, bytesAt) + "N" + whole.substr(bytesAt + 1)},
      {"empty", ""},
      {"an older build's", renames},
  };
  for (const Row& row : rows) {
    // Set up anew for each row, so that no row inherits another's result. The temporary file is
    // the one the renaming journal names: acting on that journal would put "new game" into
    // base.dat and make base.dat.tmp-7 vanish.
    Put("data/base.dat", "old game");
    Put("data/base.dat.tmp-7", "new game");
    Put("data/saving.jnl", row.journal);
    // Even an empty journal counts as Unfinished, not as NoJournal: the file is there but cannot
    // be used.
    EXPECT_EQ(journal.RollForward(), AtomicFileJournal::Unfinished) << row.what;
    EXPECT_EQ(Contents("data/base.dat"), "old game") << row.what;
    EXPECT_EQ(Contents("data/base.dat.tmp-7"), "new game") << row.what;
    EXPECT_EQ(Contents("data/saving.jnl"), row.journal) << row.what << ": the journal stays";
    EXPECT_EQ(Contents("outside"), "kept") << row.what;
  }
}

TEST_F(FileTest, OnlyTemporarySaveFilesAreRemoved) {
  ASSERT_TRUE(CreateDirectory("data"));
  ASSERT_TRUE(CreateDirectory("data\\0"));
  ASSERT_TRUE(CreateDirectory("data\\0\\9.dat.tmp-4"));  // a folder, not a save
  // The first two names end in ".dat.tmp-" and digits, one of them in a subfolder, and are the two
  // removed. The others miss part of that pattern: no such suffix, no ".dat" and a letter for the
  // number, no digits at all, or a letter after the digit.
  for (const char* name : {"data/base.dat.tmp-123", "data/0/1.dat.tmp-9", "data/base.dat", "data/0/1.dat",
                           "data/0/c.tmp-x", "data/0/d.dat.tmp-", "data/0/e.dat.tmp-5x"}) {
    Put(name, "x");
  }
  EXPECT_EQ(AtomicFileJournal::RemoveTemporaries("data"), 2);
  CFileFind find;
  EXPECT_FALSE(find.FindFile("data\\base.dat.tmp-123"));
  EXPECT_FALSE(find.FindFile("data\\0\\1.dat.tmp-9"));
  for (const char* kept : {"data\\base.dat", "data\\0\\1.dat", "data\\0\\c.tmp-x", "data\\0\\d.dat.tmp-",
                           "data\\0\\e.dat.tmp-5x", "data\\0\\9.dat.tmp-4"}) {
    EXPECT_TRUE(find.FindFile(kept)) << kept;
  }
}

TEST(CMemFileTest, GrowsReadsAndRefusesWritesWhenFixed) {
  CMemFile grow(16);
  grow.Write("abc", 3);
  // Writing leaves the position at the end, so it is moved back to offset 1 to read "bc". The
  // length is the 3 bytes written, not the 16 passed to the constructor.
  grow.Seek(1, CFile::begin);
  char c[2] = {};
  EXPECT_EQ(grow.Read(c, 2), 2u);
  EXPECT_EQ(std::string(c, 2), "bc");
  EXPECT_EQ(grow.GetLength(), 3u);

  const BYTE fixedBytes[] = {1, 2};
  // Built over bytes that are given, the file cannot grow to take three bytes where there are two.
  CMemFile fixed(fixedBytes, 2);
  EXPECT_THROW(fixed.Write("abc", 3), CFileException);
}

TEST_F(FileTest, LogLinesAppendAndTimeFormats) {
  for (const char* line : {"一行目\n", "second\n"}) {
    // The log is opened and closed again for each line. modeNoTruncate keeps the first line at the
    // second opening, and SeekToEnd places the second after it.
    CStdioFile log("log0.txt", CFile::modeCreate | CFile::modeNoTruncate | CFile::typeText | CFile::modeWrite |
                                   CFile::shareDenyNone);
    log.SeekToEnd();
    log.WriteString(line);
  }
  EXPECT_EQ(Contents("log0.txt"), "一行目\nsecond\n");
  CStdioFile in("log0.txt", CFile::modeRead);
  CString line;
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, "一行目");
  ASSERT_TRUE(in.ReadString(line));
  EXPECT_EQ(line, "second");
  // The newline is stripped from each line, and the one that ends the file does not produce an
  // empty third line.
  EXPECT_FALSE(in.ReadString(line));

  std::tm noon{};
  // std::tm counts years from 1900 and months from 0, so 126 and 0 stand for January 2026.
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 0;
  noon.tm_mday = 2;
  noon.tm_hour = 3;
  noon.tm_min = 4;
  noon.tm_sec = 5;
  // A negative value lets mktime work out daylight saving itself. It reads the fields as local
  // time and Format prints local time, so the expected text does not depend on the time zone.
  noon.tm_isdst = -1;
  EXPECT_EQ(CTime(std::mktime(&noon)).Format("%Y/%m/%d %H:%M:%S"), "2026/01/02 03:04:05");
}

}  // namespace
