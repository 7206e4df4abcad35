// Tests of the world object: construction defaults, system variables, FindObject, Clear and its archive form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "TRVLib/rules/TRV_ArrangeParty.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/maze/TRV_Position.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/world/TRV_Space.h"
#include "TRVLib/object/TRV_Time.h"
#include "tests/TRVLib/TrvArchiveBytes.h"

namespace {

// Checks the world object through its system variables, its owned collections and its archive.
// ExpectDefaults is the common yardstick: it is applied to a constructed space, to theSpace and to
// loaded spaces, with a flag for whether the party's place variables should exist yet. The archive
// tests serialize one space and load the bytes, whole, cut short or altered, into another. The
// rest change the clock, calendar, party position or collections, then call UpdateVariables,
// SetConstants, FindObject or Clear and read the outcome. SystemVariable turns a missing entry
// into a marker text, so absent and empty stay distinct.
CString SystemVariable(const TRV_Space& space, LPCTSTR name) {
  CString value;
  if (!space.m_systemVariables.Lookup(name, value)) return CString("<absent>");
  return value;
}

// A second space builds its own 7.9 MB of pools; one per fixture keeps that cost low.
class SpaceTest : public ::testing::Test {
 protected:
  TRV_Space m_space;
};

// After construction the party's place variables are absent: the constants are set
// before the party exists.  Every later SetConstants (a load) sets them from the party.
void ExpectDefaults(const TRV_Space& space, const char* when, bool bPartyVariables) {
  struct Row { LPCTSTR name; LPCTSTR value; };
  const Row rows[] = {
      {"VERSION", "0"}, {"REVISION", "0"}, {"TRUE", "1"}, {"FALSE", "0"},
      {"YEAR", "1"}, {"MONTH", "1"}, {"DAY", "1"}, {"HOUR", "0"}, {"MINUTE", "0"}, {"SECOND", "0"},
  };
  for (const Row& row : rows) EXPECT_EQ(SystemVariable(space, row.name), CString(row.value)) << when << ": " << row.name;
  const Row partyRows[] = {{"PLACE", "#0"}, {"FLOOR", "0"}, {"XPOS", "0"}, {"YPOS", "0"}, {"DIR", "0"}};
  // The same five names are checked in both cases: with bPartyVariables false they must be missing
  // altogether, not merely hold zero.
  for (const Row& row : partyRows)
    EXPECT_EQ(SystemVariable(space, row.name), CString(bPartyVariables ? row.value : "<absent>")) << when << ": " << row.name;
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
  // Month indexes count from 0, so index 1 is the second month with its 28 days, and index 5 below
  // is the sixth name.
  EXPECT_EQ(space.m_months.GetAt(1), 28) << when;
  EXPECT_EQ(space.m_months.m_names.GetAt(5), CString("水無月")) << when;
  // The twelve default month lengths add up to 365, and a day is 24 * 60 * 60 = 86400 seconds,
  // which gives 31536000.
  EXPECT_EQ(space.SecondsPerYear(), 365LL * 86400) << when;
  ASSERT_EQ(space.m_weekdays.GetSize(), 7) << when;
  EXPECT_EQ(space.m_weekdays.GetAt(0), CString("日")) << when;
  EXPECT_EQ(space.m_weekdays.GetAt(6), CString("土")) << when;
  ASSERT_NE(space.m_arrangement, nullptr) << when;
  EXPECT_EQ(space.m_arrangement->m_nCount, 6) << when;
  // Both formation arrays have one entry per row: three rows of 2, which agrees with the count of
  // 6 above.
  for (const TRV_IntArray* pArray : {&space.m_arrangement->m_mostPerRow, &space.m_arrangement->m_firstPerRow}) {
    ASSERT_EQ(pArray->GetSize(), 3) << when;
    for (INT_PTR i = 0; i < 3; ++i) EXPECT_EQ(pArray->GetAt(i), 2) << when;
  }
  const char* const folders[] = {"sound", "cg", "maskcg", "bgm", "text", "save", "output"};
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
  EXPECT_TRUE(space.m_frameWork->GetFrameCount() == 0) << when;
  EXPECT_EQ(space.m_pools.GetSize(), 6) << when;
}

}  // namespace

TEST_F(SpaceTest, ConstructionGivesTheDefaults) {
  ExpectDefaults(m_space, "constructed", false);
  EXPECT_EQ(SystemVariable(m_space, "PARTY"), CString("#0")) << "the party is made after the constants";
}

// Storing theSpace sets its constants again, so this is the one test that reads its defaults.
TEST(GlobalSpace, StartsWithTheDefaultsAndSavesThem) {
  ExpectDefaults(theSpace, "theSpace", false);
  EXPECT_EQ(SystemVariable(theSpace, "PARTY"), CString("#0"));
  TRV_Space loaded;
  // SerializedBytes runs before the load, and storing already resets the constants of theSpace;
  // that is why its own defaults are checked first.
  LoadSerialized(loaded, SerializedBytes(theSpace));
  ExpectDefaults(loaded, "theSpace loaded into another space", true);
}

TEST_F(SpaceTest, SaveAndLoadKeepsTheDefaults) {
  std::vector<BYTE> bytes = SerializedBytes(m_space);
  TRV_Space loaded;
  // The loaded space starts with a currency and a different first year, so the default checks fail
  // if loading adds to the old content or skips a field.
  loaded.m_currencies.Add(new TRV_Currency);  // replaced by the load
  loaded.m_firstYear = 9;
  LoadSerialized(loaded, bytes);
  ExpectDefaults(loaded, "loaded", true);
  // After construction PARTY is "#0"; after a load it must name the party of the loaded space, not
  // that of the space that was saved.
  EXPECT_EQ(SystemVariable(loaded, "PARTY"), FormatReference(loaded.m_party)) << "constants rebuilt with the party";
  EXPECT_EQ(SerializedBytes(loaded), bytes) << "storing again writes the same bytes";
}

TEST_F(SpaceTest, AWrongEndMarkerIsRefused) {
  std::vector<BYTE> bytes = SerializedBytes(m_space);
  // The marker is the last text: its length byte 10, then "End of TRQ".
  ASSERT_GE(bytes.size(), 11u);
  // The marker takes 11 bytes at the end, one for the length and ten for the characters, so its
  // length byte sits at size - 11.
  ASSERT_EQ(bytes[bytes.size() - 11], 10);
  // Raising the length to 11 and appending one character keeps the archive well formed. The text
  // is read in full and only the comparison with the expected marker can fail, which is why a
  // generic cause is expected and not an end-of-file one.
  bytes[bytes.size() - 11] = 11;
  bytes.push_back('.');
  TRV_Space loaded;
  try {
    LoadSerialized(loaded, bytes);
    FAIL() << "a marker followed by a full stop loaded";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::genericException);
  }
}

TEST_F(SpaceTest, ATruncatedArchiveAlwaysRaises) {
  // Filling a list, the current place, the text map and the clock gives the cuts more kinds of
  // data to fall into than a fresh space would.
  m_space.m_currencies.Add(new TRV_Currency);
  auto* pPlace = new TRV_PlaceObject;
  pPlace->SetName("TOWN");
  m_space.m_places.Add(pPlace);
  // The place is both the current one and a member of m_places. The archive has to keep that
  // identity, or the loaded space would hold two separate objects.
  m_space.m_place = pPlace;
  m_space.m_textMap.SetAt("K", "V");
  m_space.m_clock->SetValue(12345);
  std::vector<BYTE> bytes = SerializedBytes(m_space);
  TRV_Space loaded;
  // Tries each proper prefix, from no bytes to all but the last. The same target is used
  // throughout, so each failed load must also leave a space that can be loaded into again and
  // finally accepts the whole archive.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(LoadSerialized(loaded, cut), CException) << "cut at " << n << " of " << bytes.size();
  }
  LoadSerialized(loaded, bytes);
  ASSERT_EQ(loaded.m_places.GetSize(), 1);
  EXPECT_EQ(loaded.m_place, loaded.m_places.GetAt(0)) << "the archived place is the listed one";
  EXPECT_EQ(loaded.m_clock->GetValue(), 12345);
}

TEST_F(SpaceTest, AFailedLoadLeavesAPlaceOwnedElsewhereAlone) {
  // This place lives on the stack and is in no list of either space, so any attempt to delete it
  // would be an error at once.
  TRV_PlaceObject elsewhere;
  elsewhere.SetName("ELSEWHERE");
  m_space.m_place = &elsewhere;
  std::vector<BYTE> bytes = SerializedBytes(m_space);
  // The cuts fall before the first byte, near the start, and one byte before the end. In the last
  // case everything ahead of the end marker, the archived place included, has already been read
  // when the load fails.
  for (std::size_t n : {std::size_t{0}, std::size_t{3}, bytes.size() - 1}) {
    TRV_Space loaded;
    loaded.m_place = &elsewhere;
    std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(LoadSerialized(loaded, cut), CException) << "cut at " << n;
    // Both outcomes are allowed: the load may have cleared the pointer or not reached it yet. A
    // pointer to a place that the failed load created and deleted again would be neither.
    EXPECT_TRUE(loaded.m_place == nullptr || loaded.m_place == &elsewhere) << "cut at " << n << ": no dangling place";
    loaded.m_place = nullptr;
  }
  EXPECT_EQ(elsewhere.GetName(), CString("ELSEWHERE")) << "never deleted by a failed load";
  // The fixture's space outlives the local place, so the pointer is dropped before it would
  // dangle.
  m_space.m_place = nullptr;
}

TEST_F(SpaceTest, TimeVariablesFollowTheClock) {
  struct Row { LONGLONG seconds; const char* year; const char* month; const char* day; const char* hour;
               const char* minute; const char* second; };
  const Row rows[] = {
      {31LL * 86400, "1", "2", "1", "0", "0", "0"},
      {86399, "1", "1", "1", "23", "59", "59"},
      {365LL * 86400, "2", "1", "1", "0", "0", "0"},
      {(31LL + 28) * 86400 + 3661, "1", "3", "1", "1", "1", "1"},
      {365LL * 86400 - 1, "1", "12", "31", "23", "59", "59"},
  };
  // Months and days count from 1, hours, minutes and seconds from 0. In the fourth row 31 + 28
  // whole days lead to day 1 of month 3, and the remaining 3661 seconds are 1 hour, 1 minute and 1
  // second. The last row is one second short of a year and must not roll over.
  for (const Row& row : rows) {
    m_space.m_clock->SetValue(row.seconds);
    m_space.UpdateVariables();
    EXPECT_EQ(SystemVariable(m_space, "YEAR"), CString(row.year)) << row.seconds;
    EXPECT_EQ(SystemVariable(m_space, "MONTH"), CString(row.month)) << row.seconds;
    EXPECT_EQ(SystemVariable(m_space, "DAY"), CString(row.day)) << row.seconds;
    EXPECT_EQ(SystemVariable(m_space, "HOUR"), CString(row.hour)) << row.seconds;
    EXPECT_EQ(SystemVariable(m_space, "MINUTE"), CString(row.minute)) << row.seconds;
    EXPECT_EQ(SystemVariable(m_space, "SECOND"), CString(row.second)) << row.seconds;
  }
}

TEST_F(SpaceTest, ACalendarWithoutLengthGivesNoTimeVariables) {
  struct Row { int hours, minutes, seconds, monthDays; const char* what; };
  const Row rows[] = {
      {24, 60, 0, 31, "zero seconds per minute"},
      {24, 0, 60, 31, "zero minutes per hour"},
      {0, 60, 60, 31, "zero hours per day"},
      {24, 60, -60, 31, "negative seconds per minute"},
      {24, 60, 60, 0, "months of zero days"},
      {2147483647, 2147483647, 2147483647, 31, "a year past 64 bits"},
  };
  // One space serves all rows, so each row sets every calendar field again. The last row overflows
  // because the product of the three largest 32-bit values is near 9.9e27, while a signed 64-bit
  // number ends near 9.2e18.
  for (const Row& row : rows) {
    TRV_Space& space = m_space;
    space.m_hoursPerDay = row.hours;
    space.m_minutesPerHour = row.minutes;
    space.m_secondsPerMinute = row.seconds;
    for (INT_PTR i = 0; i < space.m_months.GetSize(); ++i) space.m_months.SetAt(i, row.monthDays);
    space.m_clock->SetValue(1000);
    // Construction had set YEAR to "1", so its absence afterwards shows that SetConstants drops
    // old values as well as declining to compute new ones. TRUE does not depend on the calendar
    // and must still be set.
    space.SetConstants();
    EXPECT_EQ(SystemVariable(space, "YEAR"), CString("<absent>")) << row.what;
    EXPECT_EQ(SystemVariable(space, "SECOND"), CString("<absent>")) << row.what;
    EXPECT_EQ(SystemVariable(space, "TRUE"), CString("1")) << row.what;
  }
}

TEST_F(SpaceTest, FindObjectResolvesReferencesAndNames) {
  auto* pParty = m_space.m_party;
  CString party = FormatReference(pParty);
  // Until this call PARTY still holds the "#0" from construction, and the lookups by that name
  // would find nothing.
  m_space.SetConstants();
  TRV_Object named;
  m_space.m_references.SetAt("Sword", &named);
  CMapStringToString locals;
  locals.SetAt("ME", party);
  locals.SetAt("COUNT", "12");
  CString dead;
  {
    TRV_Object gone;
    // Takes the reference text while the object exists; once the block ends, the number is well
    // formed but no longer belongs to a live object.
    dead = FormatReference(&gone);
  }
  struct Row { CString text; const CMapStringToString* pLocals; CObject* pExpected; const char* what; };
  const Row rows[] = {
      {"", nullptr, nullptr, "an empty text"},
      {"#0", nullptr, nullptr, "#0 is nobody"},
      {party, nullptr, pParty, "a reference text"},
      {party + "abc", nullptr, pParty, "reading stops at the first other character"},
      {"#+" + party.Mid(1), nullptr, pParty, "a leading sign"},
      {"#-" + party.Mid(1), nullptr, nullptr, "a negative number"},
      {"#", nullptr, nullptr, "no digits read as 0"},
      {"#99999999999", nullptr, nullptr, "a number past 32 bits"},
      {dead, nullptr, nullptr, "a number whose object is gone"},
      {"party", nullptr, pParty, "the system variable PARTY, any case"},
      {"Party", nullptr, pParty, "the system variable PARTY, any case"},
      {"sword", nullptr, &named, "a named reference"},
      {"1party", nullptr, nullptr, "a text that begins with a digit"},
      {"me", &locals, pParty, "a local variable holding a reference"},
      {"count", &locals, nullptr, "a local variable without #"},
      {"_x", nullptr, nullptr, "an underscore name that is nowhere"},
      {"TRUE", nullptr, nullptr, "a system variable that is no reference"},
  };
  // A text starting with # is read as a number directly, while a name is looked up first and its
  // value must itself be a reference. So "me" leads through the locals to the party, but "count"
  // finds "12" and "TRUE" finds "1", and neither yields an object.
  for (const Row& row : rows) EXPECT_EQ(m_space.FindObject(row.text, row.pLocals), row.pExpected) << row.what;
}

TEST_F(SpaceTest, ClearEmptiesTheOwnedPartsAndDropsThePlaceReference) {
  auto* pPlace = new TRV_PlaceObject;
  m_space.m_places.Add(pPlace);
  // The current place points into the owned list, so Clear, which deletes the listed places, must
  // reset this pointer too.
  m_space.m_place = pPlace;
  m_space.m_currencies.Add(new TRV_Currency);
  m_space.m_declarations.SetAt("str", new TRV_AccomParam);
  m_space.m_statusDefinitions.SetAt("poison", new TRV_Status);
  m_space.m_collection4.Add(new TRV_Object);
  m_space.m_textMap.SetAt("KEY", "VALUE");
  m_space.m_variables.SetAt("GOLD", "5");
  // Remembers the address, because Clear has to keep the very same party and not replace it with a
  // new one.
  TRV_Party* pParty = m_space.m_party;
  m_space.Clear();
  EXPECT_EQ(m_space.m_place, nullptr) << "no reference to a deleted place";
  EXPECT_EQ(m_space.m_places.GetSize(), 0);
  EXPECT_EQ(m_space.m_currencies.GetSize(), 0);
  EXPECT_EQ(m_space.m_declarations.GetCount(), 0);
  EXPECT_EQ(m_space.m_statusDefinitions.GetCount(), 0);
  EXPECT_EQ(m_space.m_collection4.GetSize(), 0);
  EXPECT_EQ(m_space.m_variables.GetCount(), 0);
  EXPECT_EQ(m_space.m_systemVariables.GetCount(), 0);
  EXPECT_EQ(m_space.m_clock, nullptr);
  EXPECT_EQ(m_space.m_arrangement, nullptr);
  // The text map and the party survive, whereas the clock and the formation become null; code that
  // runs after Clear must not count on those two.
  EXPECT_EQ(m_space.m_textMap.GetCount(), 1) << "the text map is kept";
  EXPECT_EQ(m_space.m_party, pParty) << "the party is kept";
  EXPECT_NE(m_space.m_frameWork, nullptr);
  EXPECT_EQ(m_space.m_pools.GetSize(), 6);
}

// Owned collections refuse objects of other classes and second owners of one object.
TEST_F(SpaceTest, OwnedCollectionsRefuseForeignAndSharedObjects) {
  // Each fill is a lambda without captures, so it converts to a plain function pointer. The
  // expected cause separates an object of the wrong class (badClass) from an object with a second
  // owner (badIndex).
  struct Row { void (*fill)(TRV_Space&); int cause; const char* what; };
  const Row rows[] = {
      {[](TRV_Space& s) { s.m_currencies.Add(new TRV_Object); }, CArchiveException::badClass,
       "a plain object in the currency list"},
      {[](TRV_Space& s) { s.m_declarations.CMapStringToOb::SetAt("X", new TRV_Status); },
       CArchiveException::badClass, "a status in the declaration map"},
      {[](TRV_Space& s) {
         auto* p = new TRV_Currency;
         s.m_currencies.Add(p);
         s.m_collection1.Add(p);
       },
       CArchiveException::badIndex, "one object in two owned lists"},
      {[](TRV_Space& s) {
         auto* p = new TRV_PlaceObject;
         s.m_places.Add(p);
         s.m_places.Add(p);
       },
       CArchiveException::badIndex, "one place twice in the place list"},
  };
  for (const Row& row : rows) {
    TRV_Space source;
    row.fill(source);
    // Storing accepts these contents; the refusal is expected from the load. The bytes must be
    // taken before the lists are emptied below.
    std::vector<BYTE> bytes = SerializedBytes(source);
    // The source's lists may hold one object twice: delete each object once and unhook them.
    std::set<CObject*> owned;
    // The set keeps one entry per address, so an object listed twice is deleted once. RemoveAll
    // only forgets the pointers, which leaves nothing in these lists for the source's destructor
    // to delete again.
    for (CObArray* pList : {&source.m_currencies, &source.m_collection1, &source.m_places}) {
      for (INT_PTR i = 0; i < pList->GetSize(); ++i) owned.insert(pList->GetAt(i));
      pList->RemoveAll();
    }
    for (CObject* pObject : owned) delete pObject;
    TRV_Space loaded;
    try {
      LoadSerialized(loaded, bytes);
      ADD_FAILURE() << row.what << " loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, row.cause) << row.what;
    }
  }
}

// At exit other static destructors may delete small objects after theSpace is gone;
// their pool must still be there.  The child process ends without further destructors.
TEST(GlobalSpaceDeathTest, PoolsOutliveTheSpaceWhileObjectsRemain) {
  // The block runs in a child process, so destroying theSpace by hand does not touch the one other
  // tests use. Ending through std::_Exit matters: a normal exit would run the destructor of
  // theSpace a second time.
  EXPECT_EXIT(
      {
        auto* pLate = new TRV_Time(1);
        theSpace.~TRV_Space();
        delete pLate;
        auto* pAfter = new TRV_Time(2);  // served by the pool that stayed, or the heap
        delete pAfter;
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SpaceTest, PlaceVariablesFollowThePartyPositionAndClearDropsItsPlace) {
  auto* pPlace = new TRV_PlaceObject;
  // The list owns the place and the party's position merely points to it, so Clear must find and
  // reset that pointer as well.
  m_space.m_places.Add(pPlace);
  TRV_Position& position = m_space.m_party->m_position;
  position.m_place = pPlace;
  position.m_floor = 3;
  position.m_gridPos.Set(4, -5, HeadingEast);
  m_space.SetConstants();
  struct Row { LPCTSTR name; CString value; };
  const Row rows[] = {{"PLACE", FormatReference(pPlace)}, {"FLOOR", "3"}, {"XPOS", "4"}, {"YPOS", "-5"}, {"DIR", "2"}};
  for (const Row& row : rows) EXPECT_EQ(SystemVariable(m_space, row.name), row.value) << row.name;
  // Resolves in two steps: the name leads to the variable PLACE, whose reference text then leads
  // to the object.
  EXPECT_EQ(m_space.FindObject("place", nullptr), pPlace) << "through the system variable";
  m_space.Clear();
  EXPECT_EQ(position.m_place, nullptr) << "no reference to a deleted place";
  EXPECT_EQ(position.m_floor, 3) << "the rest of the position stays";
  // The clock is already gone after Clear, so this also exercises SetConstants without one; the
  // missing place is written as "#0".
  m_space.SetConstants();
  EXPECT_EQ(SystemVariable(m_space, "PLACE"), CString("#0"));
}
