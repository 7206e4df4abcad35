// Tests of the world object: construction defaults, system variables, FindObject, Clear and its archive form.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/TRV_ArrangeParty.h"
#include "TRVLib/TRV_Currency.h"
#include "TRVLib/TRV_FrameWork.h"
#include "TRVLib/TRV_Party.h"
#include "TRVLib/TRV_Place.h"
#include "TRVLib/TRV_Reference.h"
#include "TRVLib/TRV_Space.h"
#include "TRVLib/TRV_Time.h"

namespace {

// Builds world objects and checks their defaults, their archive round trip and the refusal of
// damaged archives. Store turns a space into bytes and Load reads bytes into an existing space, so
// a test can change either side in between. ExpectDefaults holds the one list of expected values,
// applied both to a new space and to a loaded one. SystemVariable turns a missing name into the
// text "<absent>", so absence can stand in a table like a value and differs from an empty text.
CString SystemVariable(const TRV_Space& space, LPCTSTR name) {
  CString value;
  if (!space.m_systemVariables.Lookup(name, value)) return CString("<absent>");
  return value;
}

std::vector<BYTE> Store(TRV_Space& space) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    space.Serialize(ar);
    // Closing flushes the archive's buffer into the file; GetData has the complete bytes only
    // after that.
    ar.Close();
  }
  return file.GetData();
}

// Exceptions from Serialize pass through to the caller, which the refusal tests rely on.
void Load(TRV_Space& space, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  space.Serialize(ar);
}

// A second space builds its own 7.9 MB of pools; one per fixture keeps that cost low.
class SpaceTest : public ::testing::Test {
 protected:
  TRV_Space m_space;
};

// An ASSERT here leaves only this helper, and the calling test goes on; the ASSERTs guard the
// pointers and indexes used after them. PARTY is not in the table because its expected value
// differs between a new and a loaded space.
void ExpectDefaults(const TRV_Space& space, const char* when) {
  struct Row { LPCTSTR name; LPCTSTR value; };
  const Row rows[] = {
      {"VERSION", "0"}, {"REVISION", "0"}, {"TRUE", "1"}, {"FALSE", "0"},
      {"YEAR", "1"}, {"MONTH", "1"}, {"DAY", "1"}, {"HOUR", "0"}, {"MINUTE", "0"}, {"SECOND", "0"},
      {"PLACE", "<absent>"}, {"FLOOR", "<absent>"},
  };
  for (const Row& row : rows) EXPECT_EQ(SystemVariable(space, row.name), CString(row.value)) << when << ": " << row.name;
  EXPECT_EQ(space.m_version, 1) << when;
  EXPECT_EQ(space.m_storedSetting, 2097152) << when;
  EXPECT_EQ(space.m_firstYear, 1) << when;
  EXPECT_EQ(space.m_hoursPerDay, 24) << when;
  EXPECT_EQ(space.m_minutesPerHour, 60) << when;
  EXPECT_EQ(space.m_secondsPerMinute, 60) << when;
  ASSERT_NE(space.m_clock, nullptr) << when;
  EXPECT_EQ(space.m_clock->GetValue(), 0) << when;
  ASSERT_EQ(space.m_months.GetSize(), 12) << when;
  ASSERT_EQ(space.m_months.m_names.GetSize(), 12) << when;
  // Indexes count from 0, so 1 is the second month and 5, below, the sixth.
  EXPECT_EQ(space.m_months.GetAt(1), 28) << when;
  EXPECT_EQ(space.m_months.m_names.GetAt(5), CString("水無月")) << when;
  // 24 * 60 * 60 = 86400 seconds a day, times the 365 days of the twelve months: 31536000.
  EXPECT_EQ(space.SecondsPerYear(), 365LL * 86400) << when;
  ASSERT_EQ(space.m_weekdays.GetSize(), 7) << when;
  EXPECT_EQ(space.m_weekdays.GetAt(0), CString("日")) << when;
  EXPECT_EQ(space.m_weekdays.GetAt(6), CString("土")) << when;
  ASSERT_NE(space.m_arrangement, nullptr) << when;
  EXPECT_EQ(space.m_arrangement->m_nCount, 6) << when;
  for (const TRV_IntArray* pArray : {&space.m_arrangement->m_mostPerRow, &space.m_arrangement->m_firstPerRow}) {
    ASSERT_EQ(pArray->GetSize(), 3) << when;
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(pArray->GetAt(i), 2) << when;
  }
  const char* const folders[] = {"sound", "cg", "maskcg", "bgm", "text", "save", "output"};
  // The loop is bounded by kFolderCount, so the list above needs a name for each index below it,
  // in the same order.
  for (int i = 0; i < TRV_Space::kFolderCount; ++i) EXPECT_EQ(space.m_folders[i], CString(folders[i])) << when;
  EXPECT_EQ(space.m_declarations.GetCount(), 0) << when;
  EXPECT_EQ(space.m_statusDefinitions.GetCount(), 0) << when;
  EXPECT_EQ(space.m_currencies.GetSize(), 0) << when;
  EXPECT_EQ(space.m_places.GetSize(), 0) << when;
  EXPECT_EQ(space.m_variables.GetCount(), 0) << when;
  EXPECT_EQ(space.m_references.GetCount(), 0) << when;
  EXPECT_EQ(space.m_place, nullptr) << when;
  ASSERT_NE(space.m_party, nullptr) << when;
  EXPECT_EQ(space.m_party->m_members.GetSize(), 0) << when;
  ASSERT_NE(space.m_frameWork, nullptr) << when;
  EXPECT_TRUE(space.m_frameWork->m_frames.empty()) << when;
  EXPECT_EQ(space.m_pools.GetSize(), 6) << when;
}

}  // namespace

TEST_F(SpaceTest, ConstructionGivesTheDefaults) {
  ExpectDefaults(m_space, "constructed");
  EXPECT_EQ(SystemVariable(m_space, "PARTY"), CString("#0")) << "the party is made after the constants";
  // Both spaces give "#0", so the number does not run on from one space to the next.
  EXPECT_EQ(SystemVariable(theSpace, "PARTY"), CString("#0"));
}

TEST_F(SpaceTest, SaveAndLoadKeepsTheDefaults) {
  std::vector<BYTE> bytes = Store(m_space);
  TRV_Space loaded;
  loaded.m_currencies.Add(new TRV_Currency);  // replaced by the load
  // Neither the added currency nor year 9 is a default, so ExpectDefaults passes below only if
  // loading overwrites what the space held.
  loaded.m_firstYear = 9;
  Load(loaded, bytes);
  ExpectDefaults(loaded, "loaded");
  // Compared with the loaded party's own reference, not with a fixed "#0".
  EXPECT_EQ(SystemVariable(loaded, "PARTY"), FormatReference(loaded.m_party)) << "constants rebuilt with the party";
  EXPECT_EQ(Store(loaded), bytes) << "storing again writes the same bytes";
}

TEST_F(SpaceTest, AWrongEndMarkerIsRefused) {
  std::vector<BYTE> bytes = Store(m_space);
  // The marker is the last text: its length byte 10, then "End of TRQ".
  ASSERT_GE(bytes.size(), 11u);
  ASSERT_EQ(bytes[bytes.size() - 11], 10);
  // With length 11 and the added full stop the archive still holds a complete text, "End of TRQ.".
  // The load therefore fails on comparing the marker and not on running out of bytes.
  bytes[bytes.size() - 11] = 11;
  bytes.push_back('.');
  TRV_Space loaded;
  try {
    Load(loaded, bytes);
    FAIL() << "a marker followed by a full stop loaded";
  } catch (const CArchiveException& e) {
    // The cause tells a refused marker from an archive that ended early, which MFC reports as
    // endOfFile.
    EXPECT_EQ(e.m_cause, CArchiveException::genericException);
  }
}

// The space is filled first so that cuts also fall inside a currency, a place, a text map entry
// and a clock value other than 0.
TEST_F(SpaceTest, ATruncatedArchiveAlwaysRaises) {
  m_space.m_currencies.Add(new TRV_Currency);
  auto* pPlace = new TRV_PlaceObject;
  pPlace->SetName("TOWN");
  m_space.m_places.Add(pPlace);
  m_space.m_place = pPlace;
  m_space.m_textMap.SetAt("K", "V");
  m_space.m_clock->SetValue(12345);
  std::vector<BYTE> bytes = Store(m_space);
  TRV_Space loaded;
  // Runs from the empty archive to one byte short of the full one. The same space takes every cut,
  // so each load starts from whatever the failed one before it left behind.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(Load(loaded, cut), CException) << "cut at " << n << " of " << bytes.size();
  }
  Load(loaded, bytes);
  // Exactly one place: nothing from the failed loads may pile up in the list.
  ASSERT_EQ(loaded.m_places.GetSize(), 1);
  EXPECT_EQ(loaded.m_place, loaded.m_places.GetAt(0)) << "the archived place is the listed one";
  EXPECT_EQ(loaded.m_clock->GetValue(), 12345);
}
