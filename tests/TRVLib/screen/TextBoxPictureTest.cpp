// Tests of the text, box and picture elements: filling and alignment, named and formula texts,
// shadowed drawing, box outlines and fills, and their archive forms.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/gdi/GdiTestSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/object/TRV_Font.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/screen/TRV_RectAppear.h"
#include "TRVLib/screen/TRV_TextAppear.h"

namespace {

// A named object with a caption of its own, as the rule objects have.
class CaptionedObject : public TRV_Object {
 public:
  // The plain TRV_Object answers with an empty caption, as the "Rock" case below shows. This
  // override gives the tests an object whose caption has something to put in.
  const CString& GetCaption() const override { return m_caption; }
  void SetCaption(const CString& caption) override { m_caption = caption; }
  CString m_caption;
};

// Align 2 fills on the left, 0 on the right, and 1 not at all. The number of fill characters is
// the width less the columns of the text: 10 - 3 = 7 for "abc". Text as wide as the field or wider
// is kept whole, never cut. The Japanese character is three bytes in UTF-8 but takes two columns,
// so a width of 4 leaves room for two stars.
TEST(TextAppear, FillFollowsWidthAndAlignment) {
  const struct {
    const char* text;
    int width, align;
    const char* filled;
  } rows[] = {
      {"abc", 10, 2, "*******abc"},
      {"abc", 10, 0, "abc*******"},
      {"abc", 10, 1, "abc"},
      {"abcdefghij", 10, 2, "abcdefghij"},
      {"abcdefghijkl", 10, 0, "abcdefghijkl"},
      {"abc", 0, 2, "abc"},
      {"\xE5\xAE\x9D", 4, 2, "**\xE5\xAE\x9D"},  // one Japanese character counts 2
      {"", 3, 0, "***"},
  };
  for (const auto& row : rows) {
    TRV_StringAppear element;
    element.m_text = row.text;
    element.m_width = row.width;
    element.m_align = row.align;
    element.m_padChar = '*';
    EXPECT_EQ(element.FilledText(0), CString(row.filled)) << row.text << " " << row.align;
  }
}

// Widths and fill bytes come from archives, so extreme values must give a bounded text. INT_MAX is
// held to kMaxWidth instead of asking for a string of that size, and a negative width acts like no
// width.
TEST(TextAppear, DamagedWidthsAndFillBytesStaySound) {
  TRV_StringAppear element;
  element.m_text = "ab";
  element.m_padChar = '*';
  element.m_width = INT_MAX;
  EXPECT_EQ(element.FilledText(0).GetLength(), TRV_TextAppear::kMaxWidth);
  element.m_width = INT_MIN;
  EXPECT_EQ(element.FilledText(0), CString("ab"));
  element.m_width = 4;
  // As a char this byte may be negative, and on its own it is not valid UTF-8. It is turned into
  // the three-byte form of the character, which fills one column, so 4 - 2 = 2 copies follow "ab".
  element.m_padChar = static_cast<char>(0xB1);  // half-width katakana A in CP932
  EXPECT_EQ(element.FilledText(0), CString("ab\xEF\xBD\xB1\xEF\xBD\xB1"));
}

// Signed overflow is undefined in C++, so the sums are clamped: INT_MAX - 1 + 10 stops at INT_MAX
// and INT_MIN + 1 - 10 at INT_MIN. Edges within range are simply added, 5 + 10 = 15 and 6 - 10 =
// -4.
TEST(TextAppear, ShiftedRectHoldsEdgesInRange) {
  const RECT r = ShiftedRect(RECT{INT_MAX - 1, INT_MIN + 1, 5, 6}, POINT{10, -10});
  EXPECT_EQ(r.left, INT_MAX);
  EXPECT_EQ(r.top, INT_MIN);
  EXPECT_EQ(r.right, 15);
  EXPECT_EQ(r.bottom, -4);
}

TEST(TextAppear, DefaultsAndBaseText) {
  TRV_TextAppear element;
  EXPECT_EQ(element.m_textColour, RGB(255, 255, 255));
  EXPECT_EQ(element.m_font, nullptr);
  EXPECT_EQ(element.m_width, 0);
  EXPECT_EQ(element.m_align, 0);
  EXPECT_EQ(element.m_padChar, ' ');
  EXPECT_EQ(element.m_visibleFormula.GetFormula(), CString("1"));
  // GetText writes into the caller's string, so the base must clear it. Without that, text from an
  // earlier call would be drawn for an element that has none.
  CString text("left over");
  element.GetText(text, 0);
  EXPECT_TRUE(text.IsEmpty());
}

// The integer parameter carries the address of the owner, and 0 means no owner. The same element
// is asked four times with different owners, which also shows that m_text remains the template:
// markers replaced in one call are back in the next.
TEST(NameStringAppear, PutsInNameAndCaptionOnlyForAnObject) {
  CaptionedObject object;
  object.SetName("Sword");
  object.SetCaption("Old blade");
  TRV_NameStringAppear element;
  // The name marker appears twice to show that every occurrence is replaced. "%name" is not
  // contained in "%subname", so replacing one cannot damage the other.
  element.m_text = "%name / %subname / %name";
  CString text;
  element.GetText(text, 0);
  EXPECT_EQ(text, CString("%name / %subname / %name")) << "no object: markers unchanged";
  element.GetText(text, reinterpret_cast<INT_PTR>(&object));
  EXPECT_EQ(text, CString("Sword / Old blade / Sword"));
  TRV_Object plain;
  plain.SetName("Rock");
  element.GetText(text, reinterpret_cast<INT_PTR>(&plain));
  EXPECT_EQ(text, CString("Rock /  / Rock")) << "a plain object has an empty caption";
  // An element is a valid object without a name, so the class of the owner has to be checked
  // before its name is read.
  TRV_BoxAppear notNamed;
  element.GetText(text, reinterpret_cast<INT_PTR>(&notNamed));
  EXPECT_EQ(text, CString("%name / %subname / %name")) << "an unnamed kind: unchanged";
}

// GetText can leave a test's local object in the global FormulaCurrentObject, so it is cleared
// after each test.
class ParamAppearTest : public ::testing::Test {
 protected:
  void TearDown() override { FormulaCurrentObject = nullptr; }
};

TEST_F(ParamAppearTest, WritesTheFormulasValueInDecimal) {
  const struct {
    const char* formula;
    const char* text;
  } rows[] = {{"3*4", "12"}, {"0-7", "-7"}, {"2>1", "1"}};
  for (const auto& row : rows) {
    TRV_ParamAppear element;
    element.m_valueFormula.SetFormula(row.formula);
    CString text;
    element.GetText(text, 0);
    EXPECT_EQ(text, CString(row.text)) << row.formula;
  }
  TRV_ParamAppear empty;
  // The expected text is taken from a fresh formula and not written as a fixed number, so this
  // check follows whatever an empty formula yields.
  TRV_StatusObForm reference;
  CString expected, text;
  expected.Format("%d", reference.Calculate(nullptr, nullptr));
  empty.GetText(text, 0);
  EXPECT_EQ(text, expected) << "an empty formula gives its own value";
}

// The owner arrives as an integer and must be recognised by class. The plain object has a name but
// is not a TRV_GenerateObject, so it and the 0 leave the first object in place; only the second
// one replaces it.
TEST_F(ParamAppearTest, OnlyAnObjectOfTheProtocolBecomesTheCurrentObject) {
  TRV_GenerateObject first, second;
  TRV_Object plain;
  TRV_ParamAppear element;
  element.m_valueFormula.SetFormula("1");
  CString text;
  FormulaCurrentObject = &first;
  element.GetText(text, reinterpret_cast<INT_PTR>(&plain));
  EXPECT_EQ(FormulaCurrentObject, &first);
  element.GetText(text, 0);
  EXPECT_EQ(FormulaCurrentObject, &first);
  element.GetText(text, reinterpret_cast<INT_PTR>(&second));
  EXPECT_EQ(FormulaCurrentObject, &second);
}

class ElementDrawing : public MemoryDcTest {
 protected:
  // The surface must be black because the tests search for exact colours: no drawing colour used
  // below is black, so a black pixel is one that was left alone or lies outside the shape.
  void SetUp() override { MakeSurface(60, 40, RGB(0, 0, 0)); }
};

constexpr COLORREF kShadow = RGB(200, 0, 0);
constexpr COLORREF kText = RGB(0, 200, 0);
// The grey that the base frame draws; the tests look for it to see whether that frame ran.
constexpr COLORREF kGrey = RGB(128, 128, 128);

// The offset equals the size of the rectangle, so the shadow falls in the opposite quarter, from
// (30,20) to (60,40). With no overlap, each colour can be counted separately.
TEST_F(ElementDrawing, TextDrawsShadowThenTextAndRestoresTheColour) {
  // In opaque mode GDI would also paint the background behind the letters. Draw does not set the
  // mode, so the caller has to choose it beforehand.
  m_dc.SetBkMode(TRANSPARENT);
  // An unusual colour, so that finding it again after Draw means it was restored and not merely
  // left at a default.
  m_dc.SetTextColor(RGB(1, 2, 3));
  TRV_StringAppear element;
  element.m_text = "WWW";
  element.m_rect = RECT{0, 0, 30, 20};
  element.m_textColour = kText;
  element.m_shadowColour = kShadow;
  element.m_shadowOffset = POINT{30, 20};
  element.Draw(&m_dc, 0);
  EXPECT_GT(Count(kText, 0, 0, 30, 20), 0);
  EXPECT_EQ(Count(kShadow, 0, 0, 30, 20), 0);
  EXPECT_GT(Count(kShadow, 30, 20, 60, 40), 0) << "the shadow copy moved by the offset";
  EXPECT_EQ(m_dc.GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(m_dc.GetBkMode(), TRANSPARENT) << "the background mode is left alone";
}

// The shadow colour is set but the offset stays at its initial value, so it is the offset that
// decides whether a shadow is drawn.
TEST_F(ElementDrawing, TextWithoutOffsetDrawsNoShadow) {
  m_dc.SetBkMode(TRANSPARENT);
  TRV_StringAppear element;
  element.m_text = "WWW";
  element.m_rect = RECT{0, 0, 60, 40};
  element.m_textColour = kText;
  element.m_shadowColour = kShadow;
  element.Draw(&m_dc, 0);
  EXPECT_GT(Count(kText, 0, 0, 60, 40), 0);
  EXPECT_EQ(Count(kShadow, 0, 0, 60, 40), 0);
}

// The default width of 0 adds no fill characters, so the shift to the right comes from the drawing
// itself. One letter is far narrower than half of the 60 pixels, which leaves the left half empty.
TEST_F(ElementDrawing, RightAlignedTextSitsAtTheRightEdge) {
  m_dc.SetBkMode(TRANSPARENT);
  TRV_StringAppear element;
  element.m_text = "W";
  element.m_rect = RECT{0, 0, 60, 40};
  element.m_textColour = kText;
  element.m_align = 2;
  element.Draw(&m_dc, 0);
  EXPECT_EQ(Count(kText, 0, 0, 30, 40), 0);
  EXPECT_GT(Count(kText, 30, 0, 60, 40), 0);
}

TEST_F(ElementDrawing, TextFrameDrawsTheTextThenTheGreyOutline) {
  m_dc.SetBkMode(TRANSPARENT);
  TRV_StringAppear element;
  element.m_text = "WWW";
  element.m_rect = RECT{2, 2, 50, 30};
  element.m_textColour = kText;
  element.DrawFrame(&m_dc, 0);
  // The count starts one pixel inside the frame, so it looks only at the text area. The two corner
  // checks then show that the outline includes x = 50 and y = 30.
  EXPECT_GT(Count(kText, 3, 3, 50, 30), 0);
  EXPECT_EQ(At(2, 2), kGrey);
  EXPECT_EQ(At(50, 30), kGrey);
}

TEST_F(ElementDrawing, OwnFontIsSelectedForTheDrawOnly) {
  m_dc.SetBkMode(TRANSPARENT);
  TRV_StringAppear element;
  element.m_text = "W";
  element.m_rect = RECT{0, 0, 60, 40};
  element.m_textColour = kText;
  element.Draw(&m_dc, 0);
  const int small = Count(kText, 0, 0, 60, 40);
  // A new surface removes the first drawing, which would otherwise add to the second count. The
  // background mode has to be set again on it, and the font is noted only afterwards so that it
  // belongs to the state being compared.
  MakeSurface(60, 40, RGB(0, 0, 0));
  m_dc.SetBkMode(TRANSPARENT);
  const FontData* before = &m_dc.CurrentFont();
  element.m_font = new TRV_Font;
  // A negative height asks GDI for the character height in pixels, here 36, and 700 is the bold
  // weight. Both enlarge the painted area well beyond the factor of two tested below.
  ASSERT_TRUE(element.m_font->CreateFont(-36, 700, "MS Gothic"));
  element.Draw(&m_dc, 0);
  EXPECT_GT(Count(kText, 0, 0, 60, 40), small * 2) << "the large font drew the text";
  EXPECT_EQ(&m_dc.CurrentFont(), before) << "the previous font is back";
}

// A box replaces the grey frame of the base with its own outline. The shadow ring is shifted by 3,
// from (8,8) to (23,18), so (8,18) is its lower left corner. The point (12,10) lies inside both
// rings and on neither line.
TEST_F(ElementDrawing, BoxOutlinesShadowThenLineWithoutGrey) {
  TRV_BoxAppear box;
  box.m_rect = RECT{5, 5, 20, 15};
  box.m_lineColour = kText;
  box.m_shadowColour = kShadow;
  box.m_shadowOffset = POINT{3, 3};
  box.DrawFrame(&m_dc, 0);
  EXPECT_EQ(At(5, 5), kText);
  EXPECT_EQ(At(20, 15), kText) << "the outline runs through the far corner";
  EXPECT_EQ(At(12, 5), kText);
  EXPECT_EQ(At(23, 18), kShadow);
  EXPECT_EQ(At(8, 18), kShadow);
  EXPECT_EQ(At(12, 10), RGB(0, 0, 0)) << "an outline leaves the inside alone";
  EXPECT_EQ(Count(kGrey, 0, 0, 60, 40), 0);
}

// Rectangle leaves out the right and bottom edges, unlike the outline of TRV_BoxAppear. The box
// ends at (19,14), and its shadow, shifted to (8,8)-(23,18), ends at (22,17). So (20,15) is the
// first shadow pixel past the box corner, and (12,10), which lies in both, shows that the shadow
// is drawn first.
TEST_F(ElementDrawing, FilledBoxFillsInsideItsLine) {
  TRV_BoxFillAppear box;
  box.m_rect = RECT{5, 5, 20, 15};
  box.m_lineColour = kText;
  box.m_fillColour = RGB(0, 0, 200);
  box.m_shadowColour = kShadow;
  box.m_shadowOffset = POINT{3, 3};
  box.Draw(&m_dc, 0);
  EXPECT_EQ(At(5, 5), kText);
  EXPECT_EQ(At(19, 14), kText) << "Rectangle's line takes its last column and row";
  EXPECT_EQ(At(12, 10), RGB(0, 0, 200)) << "the box covers its shadow where they overlap";
  EXPECT_EQ(At(21, 16), kShadow) << "the shadow is filled in its own colour";
  EXPECT_EQ(At(20, 15), kShadow);
  EXPECT_EQ(At(23, 18), RGB(0, 0, 0)) << "Rectangle stops short of the far corner";
}

// Both have a rectangle and a shadow offset, yet Draw leaves all 2400 pixels black. DrawFrame on
// the picture still gives the grey outline.
TEST_F(ElementDrawing, PlainRectAndPictureDrawNothingOfTheirOwn) {
  TRV_RectAppear rect;
  TRV_BitmapAppear picture;
  rect.m_rect = picture.m_rect = RECT{5, 5, 20, 15};
  rect.m_shadowOffset = picture.m_shadowOffset = POINT{2, 2};
  rect.Draw(&m_dc, 0);
  picture.Draw(&m_dc, 0);
  EXPECT_EQ(Count(RGB(0, 0, 0), 0, 0, 60, 40), 60 * 40);
  picture.DrawFrame(&m_dc, 0);
  EXPECT_EQ(At(5, 5), kGrey);
}

// The bytes of an untouched base element. They serve as the expected beginning for derived
// elements, which holds only while a test leaves the base fields at their defaults.
std::vector<BYTE> BaseBytes() {
  TRV_AppearObject base;
  return SerializedBytes(base);
}

// The first vector is taken by value, so the append changes a copy and the caller's bytes stay as
// they were.
std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each class writes the base form first and then its own fields, so the order of inheritance is
// the order in the archive. For the string element that is colour, font reference, reserved
// integer, width, align, a second reserved integer, one fill byte, and the text with its length in
// front.
TEST(ElementArchive, AppendedFieldsFollowTheBase) {
  TRV_StringAppear text;
  text.m_textColour = RGB(1, 2, 3);
  text.m_fontReserved = 4;
  text.m_width = 5;
  text.m_align = 2;
  text.m_textReserved = 6;
  text.m_padChar = '-';
  text.m_text = "ab";
  EXPECT_EQ(SerializedBytes(text),
            Concat(BaseBytes(), {1, 2, 3, 0, 0, 0, 4, 0, 0, 0,  // colour, no font, reserved
                                 5, 0, 0, 0, 2, 0, 0, 0, 6, 0, 0, 0, '-',  // width .. fill
                                 2, 'a', 'b'}));
  // The box class writes an integer ahead of its pen width, then the line colour; the filled box
  // adds only its fill colour at the end. The picture also begins with that integer, followed by
  // its formula's text.
  TRV_BoxFillAppear box;
  box.m_penWidth = 3;
  box.m_lineColour = RGB(7, 8, 9);
  box.m_fillColour = RGB(10, 11, 12);
  EXPECT_EQ(SerializedBytes(box),
            Concat(BaseBytes(), {0x10, 0x27, 0, 0, 3, 0, 0, 0, 7, 8, 9, 0, 10, 11, 12, 0}));
  TRV_BitmapAppear picture;
  picture.m_valueFormula.SetFormula("2");
  EXPECT_EQ(SerializedBytes(picture), Concat(BaseBytes(), {0x10, 0x27, 0, 0, 1, '2'}));
  TRV_MessageAppear message;
  // The text is set so that its absence from the bytes means something: the result must match a
  // plain text element exactly.
  message.m_text = "not archived";
  TRV_TextAppear plain;
  EXPECT_EQ(SerializedBytes(message), SerializedBytes(plain));
}

TEST(ElementArchive, LoadRestoresFieldsAndReparsesFormulas) {
  TRV_NameStringAppear stored;
  stored.m_text = "%name";
  stored.m_width = 8;
  stored.m_align = 1;
  stored.m_padChar = '.';
  // The list of names is archived along with the text, so one entry is added to see it come back.
  stored.m_names.Add("x");
  stored.m_font = new TRV_Font;
  ASSERT_TRUE(stored.m_font->CreateFont(-12, 700, "MS Gothic"));
  TRV_NameStringAppear loaded;
  LoadSerialized(loaded, SerializedBytes(stored));
  EXPECT_EQ(loaded.m_text, CString("%name"));
  EXPECT_EQ(loaded.m_width, 8);
  EXPECT_EQ(loaded.m_align, 1);
  EXPECT_EQ(loaded.m_padChar, '.');
  ASSERT_EQ(loaded.m_names.GetSize(), 1);
  ASSERT_NE(loaded.m_font, nullptr);
  EXPECT_TRUE(loaded.m_font->HasFont());
  // Comparing the records shows that the loaded font has the same description, while HasFont shows
  // that a usable font was made from it.
  EXPECT_EQ(loaded.m_font->GetRecord(), stored.m_font->GetRecord());

  TRV_ParamAppear param;
  // As with the base formula, only the text is stored. Getting "42" requires the load to parse it
  // again.
  param.m_valueFormula.SetFormula("6*7");
  TRV_ParamAppear paramLoaded;
  LoadSerialized(paramLoaded, SerializedBytes(param));
  CString text;
  paramLoaded.GetText(text, 0);
  EXPECT_EQ(text, CString("42"));

  TRV_MessageAppear message;
  TRV_MessageAppear messageLoaded;
  // Old content is put in first because an empty line could not show whether the load left it
  // alone or cleared it.
  messageLoaded.m_text = "old";
  LoadSerialized(messageLoaded, SerializedBytes(message));
  CString line;
  messageLoaded.GetText(line, 0);
  EXPECT_EQ(line, CString("old")) << "loading leaves the line as its view set it";
  TRV_MessageAppear created;
  created.GetText(line, 0);
  EXPECT_TRUE(line.IsEmpty());
}

TEST(ElementArchive, FontOfAnotherClassFailsTheLoad) {
  TRV_FontAppear stored;
  std::vector<BYTE> bytes = SerializedBytes(stored);
  // Replace the null font reference with a stored TRV_Object.
  TRV_Object wrong;
  const std::vector<BYTE> object = WrittenObjectBytes(&wrong);
  // The font reference follows the base bytes and the four bytes of the text colour: 48 + 4 = 52
  // with the default formula "1".
  const size_t at = BaseBytes().size() + 4;
  // These two checks guard the splice below. Should the layout change, the test stops here instead
  // of cutting into some other field.
  ASSERT_EQ(bytes[at], 0);
  ASSERT_EQ(bytes[at + 1], 0);
  // The two-byte null reference must be taken out before the object goes in, otherwise its zeros
  // would remain in the stream and shift the fields after it.
  bytes.erase(bytes.begin() + at, bytes.begin() + at + 2);
  bytes.insert(bytes.begin() + at, object.begin(), object.end());
  TRV_FontAppear loaded;
  EXPECT_THROW(LoadSerialized(loaded, bytes), CArchiveException);
  EXPECT_EQ(loaded.m_font, nullptr);
}

// Reading creates an object from the class name in the archive, so each class must be registered
// for dynamic creation and keep its name. An element class added later needs a line in this list
// to be covered.
TEST(ElementArchive, EveryElementIsCreatedByNameFromAnArchive) {
  std::vector<std::unique_ptr<TRV_AppearObject>> elements;
  elements.emplace_back(new TRV_FontAppear);
  elements.emplace_back(new TRV_TextAppear);
  elements.emplace_back(new TRV_StringAppear);
  elements.emplace_back(new TRV_NameStringAppear);
  elements.emplace_back(new TRV_ParamAppear);
  elements.emplace_back(new TRV_MessageAppear);
  elements.emplace_back(new TRV_RectAppear);
  elements.emplace_back(new TRV_BoxAppear);
  elements.emplace_back(new TRV_BoxFillAppear);
  elements.emplace_back(new TRV_BitmapAppear);
  for (const auto& element : elements) {
    // A value other than the default, so that finding it again shows that the fields were read as
    // well as the object created.
    element->m_pickCode = 9;
    const std::vector<BYTE> bytes = WrittenObjectBytes(element.get());
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // Asking for the base class lets any derived element through, so the exact class is compared
    // separately below. ReadObject returns a new object that belongs to the caller, hence the
    // unique_ptr.
    std::unique_ptr<CObject> read(ar.ReadObject(RUNTIME_CLASS(TRV_AppearObject)));
    const char* name = element->GetRuntimeClass()->m_lpszClassName;
    ASSERT_NE(read, nullptr) << name;
    EXPECT_EQ(read->GetRuntimeClass(), element->GetRuntimeClass()) << name;
    EXPECT_EQ(static_cast<TRV_AppearObject*>(read.get())->m_pickCode, 9) << name;
  }
}

TEST(ElementDrawingBounds, HugePenWidthDrawsWithoutHarm) {
  // This test does not use the drawing fixture, so it has to make sure of the GUI application
  // itself before it creates a device context and a bitmap.
  EnsureGuiApp();
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 20, 20));
  dc.SelectObject(&bitmap);
  TRV_BoxFillAppear box;
  box.m_rect = RECT{2, 2, 10, 10};
  box.m_penWidth = INT_MAX;
  box.m_lineColour = RGB(0, 200, 0);
  // Added to the edges of the rectangle, this offset would overflow on the right, so Draw depends
  // on the clamping tested in ShiftedRect.
  box.m_shadowOffset = POINT{INT_MAX, INT_MIN};
  box.Draw(&dc, 0);
  TRV_BoxAppear outline;
  outline.m_rect = box.m_rect;
  outline.m_penWidth = INT_MAX;
  outline.Draw(&dc, 0);
  // GetPixel answers CLR_INVALID for a point it cannot read. The check asks only whether the
  // surface is still usable after both draws, not which colour the huge pen left.
  EXPECT_NE(dc.GetPixel(5, 5), CLR_INVALID);
}

// Sixty bytes is the size of the ANSI LOGFONT: five 32-bit values, eight single bytes and a
// 32-byte face name. An all-zero record stands for "no font" in both directions, so loading it
// must not create a default font.
TEST(FontArchive, NoFontIsSixtyZeros) {
  TRV_Font font;
  EXPECT_EQ(SerializedBytes(font), std::vector<BYTE>(60, 0));
  TRV_Font loaded;
  LoadSerialized(loaded, std::vector<BYTE>(60, 0));
  EXPECT_FALSE(loaded.HasFont());
}

TEST(FontArchive, RecordHoldsHeightWeightAndFace) {
  EnsureGuiApp();
  TRV_Font font;
  ASSERT_TRUE(font.CreateFont(-16, 400, "MS Gothic"));
  const std::vector<BYTE> bytes = SerializedBytes(font);
  ASSERT_EQ(bytes.size(), 60u);
  // The height comes first, and -16 is 0xFFFFFFF0, stored with the low byte in front.
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4),
            (std::vector<BYTE>{0xF0, 0xFF, 0xFF, 0xFF}));
  // The weight is the fifth 32-bit value, at offset 4 * 4 = 16; 400 is 0x190, hence 0x90 and then
  // 0x01.
  EXPECT_EQ(bytes[16], 0x90);
  EXPECT_EQ(bytes[17], 0x01);
  // The face name starts after the 20 bytes of integers and the 8 single bytes. Building a string
  // this way reads up to the first zero byte, so the name has to be terminated within the record.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 28)), "MS Gothic");
  EXPECT_EQ(bytes[59], 0);
}

// Only 20 of the 60 bytes are there. The load has to throw instead of making a font from a record
// that is partly unread.
TEST(FontArchive, ShortRecordFailsTheLoad) {
  TRV_Font font;
  EXPECT_THROW(LoadSerialized(font, std::vector<BYTE>(20, 1)), CArchiveException);
}

}  // namespace
