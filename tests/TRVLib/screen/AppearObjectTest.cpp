// Tests of the screen element base: picks, hit tests, visibility, the archive form, the grey
// frame and DrawRectOutline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/afx/CException.h"
#include "platform/gdi/GdiTestSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/screen/TRV_AppearObject.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/screen/TRV_WalkAppear.h"

namespace {

// FillPick hands back the record it was given whether or not it wrote to it, so the return value
// does not tell the two cases apart; IsFilled does. The parameter 9 is passed so that a stray
// write would show against the record's initial 0.
TEST(AppearObject, FreshElementIsVisibleButHiddenAndNeverPicks) {
  TRV_AppearObject element;
  EXPECT_EQ(element.m_visibleFormula.GetFormula(), CString("1"));
  EXPECT_EQ(element.IsVisible(nullptr), 1);
  EXPECT_EQ(element.m_shown, 0);
  TRV_PickRecord record;
  EXPECT_EQ(element.FillPick(&record, 9), &record);
  EXPECT_FALSE(record.IsFilled());
  EXPECT_EQ(record.m_param, 0) << "an element without a pick code writes nothing";
}

// One case: code and value go into the element, before is the record handed to FillPick, and after
// is what that record must hold when the call returns.
struct PickRow {
  const char* what;
  int code, value;
  TRV_PickRecord before;
  TRV_PickRecord after;
};

// The record's fields are, in order, pick code, pick value, value flag, parameter and event point.
// With code 5 and value 7 an empty record becomes {5, 7, 1, wide, event}; with value 0 the flag
// stays 0. The flag follows "not zero" rather than "positive", which is why -1 is among the rows.
TEST(AppearObject, FillPickFillsOnlyAnEmptyRecord) {
  TRV_EventPoint point;
  TRV_EventPoint* event = &point;
  // A parameter beyond 32 bits survives whole: it may carry a pointer.
  const INT_PTR wide = static_cast<INT_PTR>(std::uintptr_t{0x7654321012345678});
  // Each number here differs from what the element would write, so even a partial overwrite of a
  // filled record is caught.
  const TRV_PickRecord filled{3, 4, 1, 5, nullptr};
  const std::vector<PickRow> rows = {
      {"value 0: no value flag", 5, 0, {}, {5, 0, 0, wide, event}},
      {"value 7: value flag 1", 5, 7, {}, {5, 7, 1, wide, event}},
      {"negative value counts as present", 2, -1, {}, {2, -1, 1, wide, event}},
      {"already filled: untouched", 5, 7, filled, filled},
      {"no pick code: untouched", 0, 7, {}, {}},
  };
  // The element and the record are made anew for each row, because a record filled by one row
  // would block the next.
  for (const PickRow& row : rows) {
    TRV_AppearObject element;
    element.m_pickCode = row.code;
    element.m_pickValue = row.value;
    element.m_eventPoint = event;
    TRV_PickRecord record = row.before;
    element.FillPick(&record, wide);
    EXPECT_EQ(record.m_pickCode, row.after.m_pickCode) << row.what;
    EXPECT_EQ(record.m_pickValue, row.after.m_pickValue) << row.what;
    EXPECT_EQ(record.m_hasValue, row.after.m_hasValue) << row.what;
    EXPECT_EQ(record.m_param, row.after.m_param) << row.what;
    EXPECT_EQ(record.m_eventPoint, row.after.m_eventPoint) << row.what;
  }
  TRV_AppearObject element;
  // A nonzero code means there is something to write, so the null record itself has to be noticed
  // before any field is touched.
  element.m_pickCode = 1;
  EXPECT_EQ(element.FillPick(nullptr, 0), nullptr);
}

// The rectangle is half-open, as in Win32: left <= x < right and top <= y < bottom. With left 10
// and right 30 the hits run from x = 10 to x = 29, so two elements that share an edge never both
// claim a pixel on it.
TEST(AppearObject, HitTestTakesLeftAndTopButNotRightAndBottom) {
  TRV_AppearObject element;
  element.m_rect = RECT{10, 20, 30, 40};
  const struct {
    int x, y;
    BOOL hit;
    const char* what;
  } rows[] = {
      {10, 20, TRUE, "top left corner"},  {29, 39, TRUE, "last pixel inside"},
      {30, 25, FALSE, "right edge"},      {15, 40, FALSE, "bottom edge"},
      {9, 25, FALSE, "left of it"},       {15, 19, FALSE, "above it"},
  };
  for (const auto& row : rows) EXPECT_EQ(element.HitTest(row.x, row.y), row.hit) << row.what;
}

// FormulaCurrentObject is a global that these tests point at their own local objects. Resetting it
// after each test keeps a later formula from reaching an object that no longer exists.
class AppearVisibility : public ::testing::Test {
 protected:
  void TearDown() override { FormulaCurrentObject = nullptr; }
};

// IsVisible has a side effect beyond its answer: a suitable owner stays behind as the current
// object after the call. The global is first set by hand to a known object, so "kept" can be told
// apart from "cleared to null".
TEST_F(AppearVisibility, OnlyAnObjectOfTheProtocolBecomesTheCurrentObject) {
  TRV_GenerateObject first, second;
  TRV_Wall notAnObject;
  TRV_AppearObject element;
  FormulaCurrentObject = &first;
  element.IsVisible(&notAnObject);
  EXPECT_EQ(FormulaCurrentObject, &first) << "another kind of owner keeps the current object";
  element.IsVisible(nullptr);
  EXPECT_EQ(FormulaCurrentObject, &first) << "no owner keeps it too";
  element.IsVisible(&second);
  EXPECT_EQ(FormulaCurrentObject, &second);
}

// The value comes back as it is, not reduced to 0 or 1: "3-1" answers 2. Callers should therefore
// test for nonzero and not compare with TRUE.
TEST_F(AppearVisibility, AnswerIsTheFormulasValue) {
  const struct {
    const char* formula;
    int value;
  } rows[] = {{"1", 1}, {"0", 0}, {"3-1", 2}, {"2>1", 1}};
  for (const auto& row : rows) {
    TRV_AppearObject element;
    element.m_visibleFormula.SetFormula(row.formula);
    EXPECT_EQ(element.IsVisible(nullptr), row.value) << row.formula;
  }
}

// Almost every value differs from the others, so two fields swapped in the archive change the
// bytes. The shown flag and the event point are left as constructed; a test that needs them sets
// them itself.
void FillFields(TRV_AppearObject& element) {
  element.m_pickCode = 5;
  element.m_rect = RECT{1, 2, 3, 4};
  element.m_reserved1 = 6;
  element.m_reserved2 = 7;
  element.m_pickValue = 8;
  element.m_shadowColour = RGB(0x33, 0x22, 0x11);
  element.m_shadowOffset = POINT{-1, 2};
  element.m_visibleFormula.SetFormula("1");
}

TEST(AppearArchive, StoresTheFieldsInTheirOrder) {
  TRV_AppearObject element;
  FillFields(element);
  // The flag is set only to show that it leaves no trace: the expected bytes have no place for it.
  element.m_shown = 1;
  // Integers are little-endian, so -1 becomes four 0xFF bytes. A null object reference takes two
  // zero bytes, and a short string is one length byte followed by its characters. That makes 11 *
  // 4 + 2 + 2 = 48 bytes.
  const std::vector<BYTE> expected = {
      5, 0, 0, 0,                                       // pick code
      1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,   // rectangle
      6, 0, 0, 0, 7, 0, 0, 0,                           // reserved integers
      8, 0, 0, 0,                                       // pick value
      0x33, 0x22, 0x11, 0,                              // shadow colour
      0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0,               // shadow offset
      0, 0,                                             // no event point
      1, '1'};                                          // the formula's text
  EXPECT_EQ(SerializedBytes(element), expected);
}

TEST(AppearArchive, LoadRestoresEveryArchivedFieldAndStartsHidden) {
  TRV_AppearObject stored;
  FillFields(stored);
  // 2*3 gives 6, which neither the default formula "1" nor the text alone could produce, so the
  // check further down proves that the loaded text was really parsed.
  stored.m_visibleFormula.SetFormula("2*3");
  TRV_AppearObject loaded;
  // Set before the load so that a Serialize that cleared the flag would be noticed. The hidden
  // start comes from the constructor, as the fresh element at the end shows.
  loaded.m_shown = 1;
  LoadSerialized(loaded, SerializedBytes(stored));
  EXPECT_EQ(loaded.m_pickCode, 5);
  EXPECT_EQ(loaded.m_rect.left, 1);
  EXPECT_EQ(loaded.m_rect.bottom, 4);
  EXPECT_EQ(loaded.m_reserved1, 6);
  EXPECT_EQ(loaded.m_reserved2, 7);
  EXPECT_EQ(loaded.m_pickValue, 8);
  EXPECT_EQ(loaded.m_shadowColour, RGB(0x33, 0x22, 0x11));
  EXPECT_EQ(loaded.m_shadowOffset.x, -1);
  EXPECT_EQ(loaded.m_shadowOffset.y, 2);
  EXPECT_EQ(loaded.m_eventPoint, nullptr);
  EXPECT_EQ(loaded.IsVisible(nullptr), 6) << "the formula is parsed again";
  EXPECT_EQ(loaded.m_shown, 1) << "Serialize leaves the shown flag alone";
  TRV_AppearObject fresh;
  LoadSerialized(fresh, SerializedBytes(stored));
  EXPECT_EQ(fresh.m_shown, 0);
}

TEST(AppearArchive, EventPointOfAnotherClassFailsTheLoad) {
  // A plain element's bytes with a wall where the event point stands.
  TRV_AppearObject plain;
  const std::vector<BYTE> nullPoint = SerializedBytes(plain);
  // The event point follows eleven 32-bit fields: pick code, four rectangle edges, two reserved
  // integers, pick value, shadow colour and two offset coordinates. A field added before the event
  // point must be counted here too.
  constexpr size_t kFieldBytes = 11 * 4;
  TRV_Wall wall;
  // The splice keeps the first 44 bytes, puts the wall in place of the two-byte null reference,
  // and resumes after it with the formula text. Only the class of the object is wrong; the rest of
  // the stream stays well formed.
  const std::vector<BYTE> bytes =
      ArchiveBytes()
          .Append({nullPoint.begin(), nullPoint.begin() + kFieldBytes})
          .Append(WrittenObjectBytes(&wall))
          .Append({nullPoint.begin() + kFieldBytes + 2, nullPoint.end()});
  TRV_AppearObject loaded;
  // The exception is caught by hand because its cause matters: badClass means the class check
  // failed, whereas a badly cut stream would fail for another reason.
  try {
    LoadSerialized(loaded, bytes);
    ADD_FAILURE() << "a wall is no event point";
  } catch (CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
  EXPECT_EQ(loaded.m_eventPoint, nullptr);
}

TEST(AppearArchive, LoadedEventPointIsSharedAndReleasedWithTheElement) {
  TRV_EventPoint point;
  point.SetName("pick");
  TRV_AppearObject stored;
  // A plain assignment takes no share, so the count of this local point stays 0. The point is
  // declared before the element and so outlives it.
  stored.m_eventPoint = &point;
  const std::vector<BYTE> bytes = SerializedBytes(stored);
  TRV_EventPoint* loadedPoint = nullptr;
  {
    TRV_AppearObject loaded;
    LoadSerialized(loaded, bytes);
    // This pointer is good only until the next load, which releases the object behind it. The
    // later checks therefore read loaded.m_eventPoint again.
    loadedPoint = loaded.m_eventPoint;
    ASSERT_NE(loadedPoint, nullptr);
    EXPECT_EQ(loadedPoint->GetName(), "pick");
    EXPECT_EQ(TRV_SharedCount(loadedPoint), 1);
    LoadSerialized(loaded, bytes);
    EXPECT_EQ(TRV_SharedCount(loaded.m_eventPoint), 1) << "a reload releases the one before";
    TRV_PickRecord record;
    loaded.m_pickCode = 1;
    loaded.FillPick(&record, 0);
    EXPECT_EQ(record.m_eventPoint, loaded.m_eventPoint);
  }
  // Leaving the scope deleted the loaded point; the sanitizer presets see a leak otherwise.
  EXPECT_EQ(TRV_SharedCount(&point), 0) << "an element never releases a point it did not load";
}

// SerializedBytes holds only what Serialize writes, and there the depth of 6 is missing.
// WrittenObjectBytes also carries the class name, which is what lets a reader create the derived
// class although its fields match the base.
TEST(AppearArchive, CorridorViewKeepsTheBaseFormOnly) {
  TRV_WalkAppear stored;
  FillFields(stored);
  stored.m_depth = 6;
  TRV_AppearObject base;
  FillFields(base);
  EXPECT_EQ(SerializedBytes(stored), SerializedBytes(base));
  const std::vector<BYTE> object = WrittenObjectBytes(&stored);
  const std::string name = "TRV_WalkAppear";
  EXPECT_NE(std::search(object.begin(), object.end(), name.begin(), name.end()), object.end());
}

class AppearFrame : public MemoryDcTest {};

// The outline includes the right and bottom edges: columns 5 to 15 are 11 pixels and rows 5 to 10
// are 6, of which the two corner rows are already counted. That gives 22 + 8 = 30 grey pixels.
TEST_F(AppearFrame, DrawFrameOutlinesInGreyThroughTheFarCorner) {
  TRV_AppearObject element;
  element.m_rect = RECT{5, 5, 15, 10};
  EXPECT_TRUE(element.DrawFrame(&m_dc, 0)) << "its own pen is deleted";
  const COLORREF grey = RGB(128, 128, 128);
  EXPECT_EQ(Count(grey, 0, 0, 40, 30), 2 * 11 + 2 * 4) << "the ring from (5,5) to (15,10)";
  EXPECT_EQ(At(15, 10), grey) << "right bottom corner included";
  EXPECT_EQ(At(10, 7), m_background) << "inside untouched";
  // LineTo omits its end point, so this line covers x = 0 to 4. Pixel (2,20) shows whichever pen
  // is selected now, and grey there would mean that the frame left its own pen behind.
  m_dc.MoveTo(0, 20);
  m_dc.LineTo(5, 20);
  EXPECT_EQ(At(2, 20), RGB(0, 0, 0)) << "the previous pen is selected back";
}

TEST_F(AppearFrame, DrawRectOutlineUsesTheGivenPenForTheCallOnly) {
  const RECT r{2, 3, 8, 6};
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  DrawRectOutline(&m_dc, &r, &red);
  // Columns 2 to 8 give 7 pixels for each horizontal side, and rows 4 and 5 give 2 more for each
  // vertical one: 18 in all.
  EXPECT_EQ(Count(RGB(255, 0, 0), 0, 0, 40, 30), 2 * 7 + 2 * 2);
  EXPECT_EQ(At(8, 6), RGB(255, 0, 0));

  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  CPen* old = m_dc.SelectObject(&blue);
  const RECT s{20, 10, 30, 20};
  DrawRectOutline(&m_dc, &s, nullptr);
  EXPECT_EQ(At(20, 15), RGB(0, 0, 255)) << "no pen: the selected one";
  // SelectObject returns the pen it replaces, so this one call checks that blue was still selected
  // and also takes it out of the context before the local pen is destroyed.
  EXPECT_EQ(m_dc.SelectObject(old), &blue) << "and it stays selected";
}

}  // namespace
