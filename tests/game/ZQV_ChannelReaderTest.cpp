// The remote players' message reader: whole or not yet, never misread; names cut; access words compared.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/ZQV_ChannelReader.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"

namespace {

constexpr int kWidth = 3;
constexpr int kHeight = 2;

bool Shape(DWORD floor, int& width, int& height) {
  if (floor != 4) return false;
  width = kWidth;
  height = kHeight;
  return true;
}

// Messages written by one archive that lives across them, as a peer's does.
std::vector<BYTE> Stream(const std::vector<std::function<void(CArchive&)>>& messages,
                         std::vector<std::size_t>* ends = nullptr) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  for (const auto& write : messages) {
    write(ar);
    ar.Flush();
    ar.ForgetStoredObjects();
    if (ends) ends->push_back(file.GetData().size());
  }
  ar.Close();
  return file.GetData();
}

// Every other cell holds a monster; all of them live until the message is written, so no
// two share an address (the archive would write the second as a back-reference).
void Occupants(CArchive& ar) {
  ar << static_cast<WORD>(ChannelFloorOccupants) << static_cast<DWORD>(4);
  std::vector<std::unique_ptr<ZQV_Enemy>> cells(kWidth * kHeight);
  for (int i = 1; i < kWidth * kHeight; i += 2) {
    cells[i] = std::make_unique<ZQV_Enemy>();
    cells[i]->m_position.Set(i % kWidth, i / kWidth, HeadingSouth);
    cells[i]->m_monsterKind = i;
  }
  for (const auto& cell : cells) ar.WriteObject(cell.get());
}

struct Row {
  const char* what;
  int state;
  std::function<void(CArchive&)> write;
};

const Row kMessages[] = {
    {"version check", ChannelAwaitingVersion,
     [](CArchive& ar) { ar << static_cast<WORD>(ChannelVersionCheck) << ChannelCheckValueA << ChannelCheckValueB; }},
    {"login", ChannelVersionAccepted, [](CArchive& ar) { ar << static_cast<WORD>(ChannelLogin) << CString("鍵"); }},
    {"long name", ChannelLoggedIn,
     [](CArchive& ar) { ar << static_cast<WORD>(ChannelSetName) << CString(std::string(300, 'n')); }},
    {"token request", ChannelLoggedIn, [](CArchive& ar) { ar << static_cast<WORD>(ChannelTokenRequest); }},
    {"floor occupants", ChannelLoggedIn, Occupants},
    {"floor occupants again, the class by its index", ChannelLoggedIn, Occupants},
};

// Each message of one stream, cut at every length: a cut one is not yet whole, leaves the
// archive where it was and says how far to wait; the whole one is, and reading it for real
// ends where the look did.
TEST(ZQV_ChannelReaderTest, EveryCutMessageWaitsAndEveryWholeOneReadsToItsEnd) {
  std::vector<std::function<void(CArchive&)>> writers;
  for (const Row& row : kMessages) writers.push_back(row.write);
  std::vector<std::size_t> ends;
  const std::vector<BYTE> stream = Stream(writers, &ends);

  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    CMemFile file(stream.data(), static_cast<UINT>(cut));
    CArchive ar(&file, CArchive::load);
    std::size_t start = 0;
    for (std::size_t m = 0; m < ends.size(); ++m) {
      const Row& row = kMessages[m];
      WORD type = 0;
      ULONGLONG end = 0;
      const ZQV_ChannelReader::Result result = ZQV_ChannelReader::Peek(ar, row.state, Shape, type, end);
      ASSERT_EQ(ar.GetLoadMark().nPosition, start) << row.what << " cut at " << cut << ": the look takes nothing";
      if (cut < ends[m]) {
        EXPECT_EQ(result, ZQV_ChannelReader::Incomplete) << row.what << " cut at " << cut;
        // The length to wait for: more than there is, and never past the message's end (a
        // channel would then wait for bytes its peer never sends).
        EXPECT_GT(end, cut) << row.what;
        EXPECT_LE(end, ends[m]) << row.what << " cut at " << cut;
        break;
      }
      ASSERT_EQ(result, ZQV_ChannelReader::Complete) << row.what << " cut at " << cut;
      EXPECT_EQ(end, ends[m]) << row.what;
      ar >> type;
      ZQV_ChannelReader::SkipBody(ar, type, Shape);
      EXPECT_EQ(ar.GetLoadMark().nPosition, ends[m]) << row.what;
      start = ends[m];
    }
  }
}

TEST(ZQV_ChannelReaderTest, MessagesOutOfTheirStateOrOfUnknownTypesAreDamaged) {
  struct Case {
    const char* what;
    WORD type;
    int state;
  } cases[] = {
      {"version check after it passed", ChannelVersionCheck, ChannelVersionAccepted},
      {"login while waiting for the version", ChannelLogin, ChannelAwaitingVersion},
      {"login once logged in", ChannelLogin, ChannelLoggedIn},
      {"name before the login", ChannelSetName, ChannelVersionAccepted},
      {"release in a replaced channel", ChannelTokenRelease, ChannelReplaced},
      {"a players' message", ChannelSwept, ChannelLoggedIn},
      {"type 0", 0, ChannelLoggedIn},
      {"type 0xFFFF", 0xFFFF, ChannelLoggedIn},
  };
  for (const Case& c : cases) {
    const std::vector<BYTE> bytes = Stream({[&c](CArchive& ar) { ar << c.type << static_cast<DWORD>(0) << static_cast<DWORD>(0); }});
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    WORD type = 0;
    ULONGLONG end = 0;
    EXPECT_EQ(ZQV_ChannelReader::Peek(ar, c.state, Shape, type, end), ZQV_ChannelReader::Damaged) << c.what;
  }
}

TEST(ZQV_ChannelReaderTest, NamesKeepSixteenBytesWithoutSplittingACharacter) {
  struct Case {
    const char* name;
    const char* kept;
  } cases[] = {
      {"", ""},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopq", "abcdefghijklmnop"},
      {"あいうえおかきく", "あいうえおかきく"},     // 16 bytes
      {"aあいうえおかきく", "aあいうえおかき"},     // the 17th byte would split く
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ"},  // half-width katakana: one byte each
  };
  for (const Case& c : cases) EXPECT_EQ(ZQV_ChannelReader::CutName(c.name), c.kept) << c.name;
}

TEST(ZQV_ChannelReaderTest, AccessWordsMatchOnlyByteForByte) {
  EXPECT_TRUE(ZQV_ChannelReader::SameWord("鍵word", "鍵word"));
  for (const char* other : {"鍵wor", "鍵word ", "鍵Word", "錠word", "", "鍵word\x01"})
    EXPECT_FALSE(ZQV_ChannelReader::SameWord("鍵word", other)) << other;
}

}  // namespace
