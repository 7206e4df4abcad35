// Window views: showing elements by their visibility, hiding, drawing and framing in reverse
// order, picking through hit tests, and the message view's paging line by line.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "ViewTestSupport.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/screen/TRV_RectAppear.h"
#include "TRVLib/world/TRV_Space.h"
#include "TRVLib/screen/TRV_TextAppear.h"
#include "TRVLib/frame/TRV_WindowView.h"

namespace {

// The views are driven directly, and their effects are read from three places: the elements' shown
// flags, the shared call log and the pixels of a small buffer. Show must come before Draw and
// Pick, since it evaluates each element's visibility formula and both of them pass over elements
// that are not shown. Draw and Pick both work from the end of the element list, yet to opposite
// effect: the first element ends up on top of the picture, while a pick is answered by the last
// one hit. The message tests add the frame work, where picking pages through the lines and finally
// pops the view's frame.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);
// The colour in which DrawFrames is expected to outline an element that has no line colour of its
// own to use, here the text.
constexpr COLORREF kGrey = RGB(128, 128, 128);

class WindowViewTest : public ::testing::Test {
 protected:
  // The owners are locals of the test bodies and already gone at this point, so the global must
  // not carry a pointer to one into the next test.
  void TearDown() override { FormulaCurrentObject = nullptr; }

  // The view owns the new element; the returned pointer is for looking at it and must not be
  // deleted. With the default pick code 0 an element can be hit but fills no record.
  SwatchAppear* Add(RECT rect, COLORREF colour, const char* visible = "1", int pickCode = 0,
                    int pickValue = 0) {
    auto* element = new SwatchAppear(rect, colour, &m_log);
    element->m_visibleFormula.SetFormula(visible);
    element->m_pickCode = pickCode;
    element->m_pickValue = pickValue;
    m_view.AddElement(element);
    return element;
  }

  // Declared before the view so that it is destroyed after it: the elements, which the view
  // deletes, hold a pointer to this log.
  std::vector<SwatchCall> m_log;
  TRV_WindowView m_view;
};

TEST_F(WindowViewTest, ShowSetsEachElementByItsFormulaAndCallsOnShowForTheVisible) {
  SwatchAppear* a = Add(RECT{0, 0, 4, 4}, kRed);
  SwatchAppear* b = Add(RECT{0, 0, 4, 4}, kGreen, "0");
  // The owner holds one object, so the formula yields 1 and the element is shown; with an empty
  // owner it would be hidden.
  SwatchAppear* c = Add(RECT{0, 0, 4, 4}, kBlue, "THIS.COUNT");
  Shelf owner("owner");
  Shelf content;
  owner.m_contents = {&content};
  EXPECT_EQ(m_view.IsShown(), 0);
  EXPECT_EQ(m_view.Show(&owner), 3) << "answers the element count";
  EXPECT_EQ(m_view.IsShown(), 1);
  EXPECT_EQ((std::vector<int>{a->m_shown, b->m_shown, c->m_shown}), (std::vector<int>{1, 0, 1}));
  // The log does not say which element made a call. Two equal entries show how many were told, and
  // the flags above show which ones.
  EXPECT_EQ(m_log, (std::vector<SwatchCall>{{"show", &owner}, {"show", &owner}}))
      << "the owner is the formulas' current object and OnShow's argument";

  m_log.clear();
  // An object other than the owner, so that the log can tell whether OnHide receives Hide's
  // argument or the owner remembered from Show.
  Shelf parameter;
  m_view.Hide(&parameter);
  EXPECT_EQ(m_view.IsShown(), 0);
  EXPECT_EQ((std::vector<int>{a->m_shown, b->m_shown, c->m_shown}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(m_log, (std::vector<SwatchCall>{{"hide", &parameter}, {"hide", &parameter}}))
      << "only the shown elements are told";
}

TEST_F(WindowViewTest, DrawPaintsShownElementsLastFirstSoTheFirstLiesOnTop) {
  Add(RECT{0, 0, 6, 6}, kRed);
  Add(RECT{3, 3, 9, 9}, kGreen);
  Add(RECT{0, 0, 12, 12}, kBlue, "0");
  m_view.Show(nullptr);
  BackBuffer buffer(12, 12);
  m_view.Draw(buffer.DC(), 0);
  // (4, 4) lies in both the red square, 0 to 5, and the green one, 3 to 8, so its colour reveals
  // the drawing order. (7, 7) lies in the green one alone, and (10, 1) only in the hidden blue
  // one.
  EXPECT_EQ(buffer.At(4, 4), kRed) << "the first element drawn last, on top";
  EXPECT_EQ(buffer.At(7, 7), kGreen);
  EXPECT_EQ(buffer.Count(kBlue), 0) << "a hidden element is not drawn";
  EXPECT_EQ(buffer.At(10, 1), RGB(0, 0, 0));
}

TEST_F(WindowViewTest, DrawFramesFramesEveryElementShownOrNot) {
  TRV_StringAppear* text = new TRV_StringAppear;
  text->m_rect = RECT{1, 1, 5, 5};
  text->m_visibleFormula.SetFormula("0");
  m_view.AddElement(text);
  TRV_BoxAppear* box = new TRV_BoxAppear;
  box->m_rect = RECT{7, 7, 10, 10};
  box->m_lineColour = kGreen;
  m_view.AddElement(box);
  m_view.Show(nullptr);
  ASSERT_EQ(text->m_shown, 0);
  BackBuffer buffer(12, 12);
  m_view.DrawFrames(buffer.DC(), 0);
  EXPECT_EQ(buffer.At(1, 1), kGrey) << "the hidden text element is framed too";
  // The outline runs through the right and bottom coordinates themselves, so the corner pixel is
  // (5, 5). Hit tests differ: there these edges lie outside the rectangle.
  EXPECT_EQ(buffer.At(5, 5), kGrey);
  EXPECT_EQ(buffer.At(7, 7), kGreen) << "a box frames itself with its own line";
}

TEST_F(WindowViewTest, PickFillsFromTheShownHitElementNearestTheEnd) {
  Add(RECT{0, 0, 10, 10}, kRed, "1", 5, 1);
  Add(RECT{5, 5, 15, 15}, kGreen, "1", 6, 2);
  Add(RECT{0, 0, 20, 20}, kBlue, "0", 7, 3);   // hidden: never picked
  Add(RECT{12, 12, 20, 20}, kBlue, "1", 0, 4);  // no pick code: fills nothing
  m_view.Show(nullptr);
  const struct {
    int x, y;
    int answer, code, value;
  } rows[] = {
      {7, 7, 1, 6, 2},    // both overlap: the later element wins
      {2, 2, 1, 5, 1},    // only the first
      {14, 14, 1, 6, 2},  // the unpickable one does not stop the one under it
      {16, 16, 0, 0, 0},  // only unpickable and hidden elements
      {15, 15, 0, 0, 0},  // right and bottom edges lie outside
  };
  for (const auto& row : rows) {
    // Each row needs a fresh record, because Pick leaves a filled one as it is and the values of
    // the row before would stay.
    TRV_PickRecord record;
    EXPECT_EQ(m_view.Pick(row.x, row.y, &record, 99), row.answer) << row.x << "," << row.y;
    EXPECT_EQ(record.m_pickCode, row.code) << row.x << "," << row.y;
    EXPECT_EQ(record.m_pickValue, row.value) << row.x << "," << row.y;
    if (row.answer) EXPECT_EQ(record.m_param, 99) << "the caller's parameter is handed out";
  }
  // Hiding clears every element's shown flag, and that alone makes the pick at (7, 7), which was
  // answered above, find nothing.
  m_view.Hide(nullptr);
  TRV_PickRecord record;
  EXPECT_EQ(m_view.Pick(7, 7, &record, 0), 0) << "a hidden view's elements are not shown";
}

TEST_F(WindowViewTest, AnAlreadyFilledRecordStaysAsItWas) {
  Add(RECT{0, 0, 10, 10}, kRed, "1", 5, 1);
  m_view.Show(nullptr);
  TRV_PickRecord record;
  record.m_pickCode = 9;
  record.m_pickValue = 8;
  // The point hits the element with code 5, yet the record keeps 9 and 8. An answer of 1 therefore
  // does not prove that this call filled the record.
  EXPECT_EQ(m_view.Pick(2, 2, &record, 0), 1);
  EXPECT_EQ(record.m_pickCode, 9);
  EXPECT_EQ(record.m_pickValue, 8);
}

TEST(WindowViewOwnership, AddingNullIsRefusedAndTheViewDeletesItsElements) {
  TRV_WindowView view;
  // A refused null takes up no index: the next element added still gets 0.
  EXPECT_EQ(view.AddElement(nullptr), -1);
  EXPECT_EQ(view.AddElement(new TRV_AppearObject), 0);
  EXPECT_EQ(view.AddElement(new TRV_BoxAppear), 1);
  EXPECT_EQ(view.GetElement(2), nullptr);
  EXPECT_EQ(view.GetElement(-1), nullptr);
  EXPECT_EQ(view.m_nPriority, 10000);
}  // the sanitizer checks that both elements go with the view

// An object view tells about the object it is shown and drawn for: a mark shown only while
// the object holds something, and the object's name.
TEST(ObjectViewTest, DrawsTheInformationOfTheObjectItIsShownFor) {
  TRV_ObjectView view;
  auto* name = new TRV_NameStringAppear;
  // The name may use x from 0 to 149 and the mark begins at 150, so the pixel counts of one cannot
  // include the other.
  name->m_rect = RECT{0, 0, 150, 20};
  name->m_text = "%name";
  name->m_textColour = kGreen;
  view.AddElement(name);
  auto* mark = new TRV_BoxFillAppear;
  mark->m_rect = RECT{150, 0, 160, 20};
  mark->m_fillColour = mark->m_lineColour = kBlue;
  mark->m_visibleFormula.SetFormula("THIS.COUNT > 0");
  view.AddElement(mark);
  Shelf pebble;
  Shelf bag("WWWWWWWWWWWW");
  bag.m_contents = {&pebble};
  Shelf cup("W");
  const struct {
    Shelf* object;
    bool marked, wide;
  } rows[] = {{&bag, true, true}, {&cup, false, false}};
  for (const auto& row : rows) {
    // Visibility is worked out when the view is shown, so the view has to be shown anew for each
    // object. The bag holds one pebble and gets the mark; the empty cup does not.
    view.Show(row.object);
    BackBuffer buffer(160, 20);
    view.Draw(buffer.DC(), reinterpret_cast<INT_PTR>(row.object));
    const CString& who = row.object->GetName();
    EXPECT_EQ(buffer.At(155, 10) == kBlue, row.marked) << who;
    // Counts name pixels from x = 60 on, which twelve letters reach and a single one does not.
    int right = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 60; x < 150; ++x) right += buffer.At(x, y) == kGreen;
    EXPECT_EQ(right > 0, row.wide) << who << ": the name as long as it is";
    EXPECT_GT(buffer.Count(kGreen), 0) << who;
    view.Hide(row.object);
  }
  FormulaCurrentObject = nullptr;
}

// A message view on a frame of theSpace's frame work, with one message element.
class MessageViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    m_element = new TRV_MessageAppear;
    m_element->m_rect = RECT{0, 0, 160, 24};
    m_element->m_textColour = kGreen;
    m_view.AddElement(m_element);
    // Added after the message element, so it is painted first and gives the text a black ground.
    // UpdateLines also has to cope with its being in the list.
    m_view.AddElement(new SwatchAppear(RECT{0, 0, 160, 24}, RGB(0, 0, 0)));  // not a message element
    auto* bottom = new TRV_Frame;
    bottom->CreateSurface(nullptr, 160, 24);
    FrameWork().PushFrame(bottom);
  }
  void TearDown() override {
    // The frame work belongs to the global theSpace and outlives the fixture, so frames left here
    // would be counted by the next test and would still refer to this fixture's view.
    FrameWork().RemoveFrames(FrameWork().GetFrameCount());
    FrameWork().m_bRedraw = 0;
  }
  static TRV_FrameWork& FrameWork() { return *theSpace.m_frameWork; }

  // What the message result does: the lines, the first one shown, the view on a new frame.
  void Open(std::vector<const char*> lines) {
    for (const char* line : lines) m_view.m_lines.Add(line);
    // UpdateLines copies the line at index 0 into the element. The index is then set to 1, the
    // line that the first pick will bring up.
    m_view.m_nCurrentLine = 0;
    m_view.UpdateLines();
    m_view.m_nCurrentLine = 1;
    FrameWork().ShowView(&m_view, nullptr);
  }
  // Green pixels of the drawn line, left half and right half.
  std::pair<int, int> DrawnHalves() {
    CDC* dc = FrameWork().GetTopFrame()->GetDC();
    // Without the fill, pixels of a longer line drawn before would be counted again for a shorter
    // one.
    dc->FillSolidRect(0, 0, 160, 24, RGB(0, 0, 0));
    m_view.Draw(dc, 0);
    int left = 0, right = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 160; ++x) (x < 80 ? left : right) += dc->GetPixel(x, y) == kGreen;
    return {left, right};
  }

  TRV_MessageView m_view;
  TRV_MessageAppear* m_element = nullptr;
};

TEST_F(MessageViewTest, PagesLineByLineThenPopsItsFrame) {
  Open({"W", "WWWWWWWWWWWW", "WW"});
  ASSERT_EQ(FrameWork().GetFrameCount(), 2);
  auto [left, right] = DrawnHalves();
  EXPECT_GT(left, 0) << "the first line";
  EXPECT_EQ(right, 0);

  FrameWork().m_bRedraw = 0;
  TRV_PickRecord record;
  // With three lines the index goes from 1 to 2 to 3 over two picks, each showing the line at the
  // old index. The third pick finds 3, past the last line, and finishes the message.
  EXPECT_EQ(m_view.Pick(0, 0, &record, 0), 0) << "the message stays";
  EXPECT_EQ(m_element->m_text, CString("WWWWWWWWWWWW"));
  EXPECT_EQ(FrameWork().m_bRedraw, 1);
  std::tie(left, right) = DrawnHalves();
  EXPECT_GT(right, 0) << "the long second line reaches the right half";

  EXPECT_EQ(m_view.Pick(0, 0, &record, 0), 0);
  std::tie(left, right) = DrawnHalves();
  EXPECT_GT(left, 0);
  EXPECT_EQ(right, 0) << "the short third line";
  EXPECT_EQ(m_view.m_nCurrentLine, 3);

  FrameWork().m_bRedraw = 0;
  EXPECT_EQ(m_view.Pick(0, 0, &record, 0), 1) << "the message is finished";
  EXPECT_EQ(FrameWork().GetFrameCount(), 1) << "its frame is popped";
  EXPECT_EQ(m_view.IsShown(), 0) << "and the view hidden";
  EXPECT_EQ(m_element->m_shown, 0);
  EXPECT_EQ(FrameWork().m_bRedraw, 1);
  EXPECT_EQ(m_view.m_lines.GetSize(), 0);
  EXPECT_FALSE(record.IsFilled()) << "paging picks nothing";
}

TEST_F(MessageViewTest, FinishingWithNoFrameLeftOnlyEmptiesTheLines) {
  // Takes away the fixture's only frame, so finishing has nothing to pop and no redraw to ask for.
  FrameWork().RemoveFrames(1);
  m_view.m_lines.Add("only");
  // The index equals the number of lines, which is the state of a message whose last line is
  // already on view.
  m_view.m_nCurrentLine = 1;
  FrameWork().m_bRedraw = 0;
  EXPECT_EQ(m_view.Pick(0, 0, nullptr, 0), 1);
  EXPECT_EQ(FrameWork().m_bRedraw, 0);
  EXPECT_EQ(m_view.m_lines.GetSize(), 0);
}

TEST_F(MessageViewTest, AnIndexOffTheLinesShowsAnEmptyLine) {
  m_view.m_lines.Add("one");
  m_element->m_text = "old";
  m_view.m_nCurrentLine = -2;
  EXPECT_EQ(m_view.Pick(0, 0, nullptr, 0), 0);
  EXPECT_TRUE(m_element->m_text.IsEmpty());
  // The index still moves on by one, from -2 to -1, and the answer 0 means that the message stays
  // open.
  EXPECT_EQ(m_view.m_nCurrentLine, -1);
}

}  // namespace
