// Places, dungeons with their floors, roads and the picture lay: numbering, archives and masked drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "platform/afx/CException.h"
#include "platform/gdi/CDC.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_PictureLay.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/maze/TRV_Position.h"

namespace {

// Exercises dungeons, towns, roads and picture lays through their public members, their archive
// bytes and the pixels they draw. Archive tests either send whole objects through one in-memory
// archive, class records included, or compare an object's bare contents with literal bytes.
// Damaged archives are made by putting a wrong object straight into a member and must be refused
// with CArchiveException on loading. Drawing tests swap the bitmap loader shared by the picture
// lays for one that records the names asked for and paints tiny images; their fixture must put the
// old loader back afterwards.
std::vector<int> FloorNumbers(TRV_Dungeon& dungeon) {
  std::vector<int> numbers;
  for (int i = 0; i < dungeon.GetFloorCount(); ++i) numbers.push_back(dungeon.GetFloor(i)->m_floorNumber);
  return numbers;
}

// Writes the objects in order into one archive and reads them back in the same order.
std::vector<CObject*> RoundTrip(const std::vector<CObject*>& objects) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    for (CObject* p : objects) ar.WriteObject(p);
    // Closing flushes what the archive still buffers, so the bytes taken from the file below are
    // complete.
    ar.Close();
  }
  const std::vector<BYTE> bytes = file.GetData();
  CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&in, CArchive::load);
  std::vector<CObject*> loaded;
  // One archive reads all the objects, so a reference to an object read earlier resolves to that
  // same object. With no class asked for, any class is accepted, which is why callers check
  // IsKindOf. The caller owns the returned pointers.
  for (size_t i = 0; i < objects.size(); ++i) loaded.push_back(ar.ReadObject(nullptr));
  return loaded;
}

// A small floor that can be archived (a loaded floor has at least one cell).
TRV_FieldFloor* NewFloor(int width) {
  // The caller owns the floor until a dungeon takes it. The width is what tells floors apart after
  // a round trip.
  auto* floor = new TRV_FieldFloor;
  floor->SetSize(width, 2, 0);
  return floor;
}

TEST(DungeonTest, FloorsAreNumberedAndNamedInTurn) {
  TRV_Dungeon dungeon;
  // AddFloor answers the index, counted from 0, while floor numbers count from 1: the first floor
  // has index 0, number 1 and name "1F".
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dungeon.AddFloor(new TRV_FieldFloor), i);
  ASSERT_EQ(FloorNumbers(dungeon), (std::vector<int>{1, 2, 3}));
  const char* names[] = {"1F", "2F", "3F"};
  for (int i = 0; i < 3; ++i) EXPECT_STREQ(dungeon.GetFloor(i)->GetName().GetString(), names[i]);

  // RemoveFloor takes a floor number, not an index. Number 2 is the middle floor; the others keep
  // their numbers instead of closing the gap.
  EXPECT_EQ(dungeon.RemoveFloor(2), 1);
  EXPECT_EQ(FloorNumbers(dungeon), (std::vector<int>{1, 3}));
  // The new number is one above the last, not the count plus one: after 1 and 3 comes 4, although
  // the index is 2.
  EXPECT_EQ(dungeon.AddFloor(new TRV_FieldFloor), 2);
  EXPECT_EQ(FloorNumbers(dungeon), (std::vector<int>{1, 3, 4}));
  EXPECT_STREQ(dungeon.GetFloor(2)->GetName().GetString(), "4F");
}

TEST(DungeonTest, RemovingAnAbsentNumberChangesNothing) {
  TRV_Dungeon dungeon;
  EXPECT_EQ(dungeon.RemoveFloor(1), 0);
  dungeon.AddFloor(new TRV_FieldFloor);
  dungeon.AddFloor(new TRV_FieldFloor);
  TRV_FieldFloor* first = dungeon.GetFloor(0);
  // 0 would be a valid index but is no floor number, 3 is one past the largest number, and -1 is
  // negative.
  for (int number : {0, 3, -1}) {
    EXPECT_EQ(dungeon.RemoveFloor(number), 0) << number;
    EXPECT_EQ(FloorNumbers(dungeon), (std::vector<int>{1, 2}));
  }
  EXPECT_EQ(dungeon.GetFloor(0), first);
}

TEST(DungeonTest, TheContentProtocolIsTheFloorStack) {
  TRV_Dungeon dungeon;
  // Calls go through the base class reference, so the dungeon's overrides answer instead of the
  // base defaults.
  TRV_GenerateObject& object = dungeon;
  auto* floor = new TRV_FieldFloor;
  EXPECT_EQ(object.AddContent(floor), 0);
  EXPECT_EQ(object.GetContentCount(), 1);
  EXPECT_EQ(object.GetContent(0), floor);
  for (int index : {-1, 1, 100}) EXPECT_EQ(object.GetContent(index), nullptr) << index;

  TRV_Town notAFloor;
  // A refused object stays with the caller, so a town on the stack can be passed here.
  EXPECT_EQ(object.AddContent(&notAFloor), -1);
  EXPECT_EQ(object.AddContent(nullptr), -1);
  EXPECT_EQ(object.AddContent(floor), -1);  // already held: a second entry would be deleted twice
  EXPECT_EQ(dungeon.GetFloorCount(), 1);
}

TEST(DungeonTest, NoNumberIsLeftAfterTheLargest) {
  TRV_Dungeon dungeon;
  dungeon.AddFloor(new TRV_FieldFloor);
  // One above INT_MAX does not fit an int, so AddFloor has no number to give and must refuse.
  dungeon.GetFloor(0)->SetFloorNumber(INT_MAX);
  // This floor can live on the stack because the refusal leaves it with the test; an accepted
  // floor would belong to the dungeon.
  TRV_FieldFloor extra;
  EXPECT_EQ(dungeon.AddFloor(&extra), -1);
  EXPECT_EQ(dungeon.GetFloorCount(), 1);
}

TEST(TermPlaceTest, PlaceOperationsAnswerTheirFixedValues) {
  TRV_Town town;
  TRV_Dungeon dungeon;
  TRV_Town other;
  town.m_objects.Add(&other);
  EXPECT_EQ(town.GetObjectCount(), 1);
  EXPECT_EQ(town.CanEnter(nullptr, nullptr), 1);
  EXPECT_EQ(dungeon.CanLeave(nullptr, nullptr), 0);
  TRV_Position position;
  town.SetPlaceTag(7, &position);
  EXPECT_EQ(position.m_placeTag, 7);
  dungeon.SetPlaceTag(-3, &position);
  EXPECT_EQ(position.m_placeTag, -3);
  // There is no expectation here: the call only has to return when it has no position to write to.
  town.SetPlaceTag(5, nullptr);
  // The list does not own its objects. The other town is destroyed before this one, so the list is
  // emptied while its pointer is still valid.
  town.m_objects.RemoveAll();
}

TEST(DungeonTest, ReadsBackItsValuesFloorsAndObjects) {
  TRV_Dungeon dungeon;
  dungeon.SetName("Deep");
  dungeon.m_firstValue = -12;
  // Together the two values need more than 16 bits: a signed 16-bit field could not hold 40000,
  // and an unsigned one could not hold -12.
  dungeon.m_secondValue = 40000;
  // Widths 1, 2 and 3 match the numbers given, so once number 1 is removed, the floor of width 2
  // must come back first with number 2.
  for (int i = 0; i < 3; ++i) dungeon.AddFloor(NewFloor(i + 1));
  dungeon.RemoveFloor(1);
  TRV_Town town;
  town.SetName("Port");
  dungeon.m_objects.Add(&town);

  std::vector<CObject*> loaded = RoundTrip({&dungeon});
  std::unique_ptr<TRV_Dungeon> copy(static_cast<TRV_Dungeon*>(loaded[0]));
  ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(TRV_Dungeon)));
  EXPECT_STREQ(copy->GetName().GetString(), "Deep");
  EXPECT_EQ(copy->m_firstValue, -12);
  EXPECT_EQ(copy->m_secondValue, 40000);
  EXPECT_EQ(FloorNumbers(*copy), (std::vector<int>{2, 3}));
  EXPECT_STREQ(copy->GetFloor(1)->GetName().GetString(), "3F");
  EXPECT_EQ(copy->GetFloor(0)->GetWidth(), 2);  // the order kept
  EXPECT_EQ(copy->GetFloor(1)->GetWidth(), 3);
  ASSERT_EQ(copy->GetObjectCount(), 1);
  std::unique_ptr<CObject> object(copy->m_objects[0]);  // not owned by the dungeon
  ASSERT_TRUE(object->IsKindOf(RUNTIME_CLASS(TRV_Town)));
  EXPECT_STREQ(static_cast<TRV_Town*>(object.get())->GetName().GetString(), "Port");
  // Numbering goes on from the loaded floors: the largest is 3, so the new floor gets 4 at index
  // 2.
  EXPECT_EQ(copy->AddFloor(NewFloor(1)), 2);
  EXPECT_EQ(copy->GetFloor(2)->m_floorNumber, 4);
  dungeon.m_objects.RemoveAll();
}

TEST(DungeonTest, AFloorListHoldingSomethingElseIsRefused) {
  TRV_Dungeon dungeon;
  dungeon.AddFloor(NewFloor(1));
  TRV_Town town;
  // Added to the array directly, because AddContent would refuse a town.
  dungeon.m_floors.Add(&town);  // damaged: a place where a floor belongs
  std::vector<BYTE> bytes = WrittenObjectBytes(&dungeon);
  // Taken out once the bytes exist: the dungeon deletes the floors it holds, and this town lives
  // on the stack.
  dungeon.m_floors.RemoveAt(1);
  CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&in, CArchive::load);
  EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
}

TEST(DungeonTest, ANullFloorIsRefused) {
  TRV_Dungeon dungeon;
  // An archive can hold a null object, so it is the dungeon's loading that must refuse a null
  // among its floors.
  dungeon.m_floors.Add(nullptr);
  std::vector<BYTE> bytes = WrittenObjectBytes(&dungeon);
  dungeon.m_floors.RemoveAll();
  CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&in, CArchive::load);
  EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
}

TEST(RoadTest, ItsEndsComeBackAsThePlacesReadBefore) {
  TRV_Town town;
  TRV_Dungeon dungeon;
  TRV_Road road;
  road.SetName("Pass");
  road.m_value = 9;
  road.m_endA = &town;
  road.m_endB = &dungeon;
  // The places go in before the road, so the road's ends are written as references to objects
  // already in the archive.
  std::vector<CObject*> loaded = RoundTrip({&town, &dungeon, &road});
  // Each object gets its own owner, the ends included; a road that deleted its ends would cause a
  // double deletion here.
  std::unique_ptr<CObject> town2(loaded[0]), dungeon2(loaded[1]), road2(loaded[2]);
  auto* copy = static_cast<TRV_Road*>(road2.get());
  ASSERT_TRUE(copy->IsKindOf(RUNTIME_CLASS(TRV_Road)));
  EXPECT_STREQ(copy->GetName().GetString(), "Pass");
  EXPECT_EQ(copy->m_value, 9);
  EXPECT_EQ(copy->m_endA, town2.get());
  EXPECT_EQ(copy->m_endB, dungeon2.get());
}

TEST(RoadTest, ArchivesTheNameTheValueThenTheEnds) {
  TRV_Road road;
  road.SetName("Pass");
  road.m_value = 0x0102;
  // A length byte and the four letters, then the value in four bytes with the lowest first (0x0102
  // gives 2, 1, 0, 0), then two zero bytes for each null end.
  const std::vector<BYTE> expected = {4, 'P', 'a', 's', 's', 2, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(SerializedBytes(road), expected);
  TRV_Road copy;
  LoadSerialized(copy, expected);
  EXPECT_STREQ(copy.GetName().GetString(), "Pass");
  EXPECT_EQ(copy.m_value, 0x0102);
  EXPECT_EQ(copy.m_endA, nullptr);
  EXPECT_EQ(copy.m_endB, nullptr);
}

TEST(TermPlaceTest, ArchivesThePlaceThenItsObjectArray) {
  TRV_Town town;
  town.SetName("Ab");
  // Name, null view, empty condition text, then an empty object array (a WORD count).
  const std::vector<BYTE> expected = {2, 'A', 'b', 0, 0, 0, 0, 0};
  EXPECT_EQ(SerializedBytes(town), expected);
  TRV_Dungeon dungeon;
  dungeon.SetName("Ab");
  dungeon.m_firstValue = 1;
  dungeon.m_secondValue = -2;
  // A dungeon starts with the same bytes as a town of the same name and appends its own part.
  std::vector<BYTE> withDungeon = expected;
  // The tail is the first value 1, the second value -2 (FE FF FF FF, lowest byte first) and a
  // two-byte floor count of 0.
  const BYTE tail[] = {1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0};
  withDungeon.insert(withDungeon.end(), std::begin(tail), std::end(tail));
  EXPECT_EQ(SerializedBytes(dungeon), withDungeon);
  TRV_Dungeon copy;
  copy.AddFloor(NewFloor(1));  // replaced by the loaded (empty) stack
  LoadSerialized(copy, withDungeon);
  EXPECT_EQ(copy.m_firstValue, 1);
  EXPECT_EQ(copy.m_secondValue, -2);
  EXPECT_EQ(copy.GetFloorCount(), 0);
}

TEST(RoadTest, AnEndThatIsNoPlaceIsRefused) {
  TRV_Road inner;
  TRV_Road road;
  // The cast gets a road past the compiler's type check. The archive records the object's real
  // class, and that is what loading can refuse.
  road.m_endA = reinterpret_cast<TRV_PlaceObject*>(&inner);  // damaged: a road as an end
  std::vector<BYTE> bytes = WrittenObjectBytes(&road);
  CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&in, CArchive::load);
  EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
}

TEST(PictureLayTest, ArchivesTheLayFieldsThenThePicture) {
  TRV_PictureLay lay;
  lay.m_mark = 5;
  lay.m_number = 0x01020304;
  lay.m_picture = 12;
  lay.m_spare = -1;
  // Four 32-bit values, lowest byte first. The four different bytes of m_number make a swapped
  // byte order visible.
  const std::vector<BYTE> expected = {5, 0, 0, 0, 4, 3, 2, 1, 12, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(SerializedBytes(lay), expected);
  TRV_PictureLay copy;
  LoadSerialized(copy, expected);
  EXPECT_EQ(copy.m_mark, 5);
  EXPECT_EQ(copy.m_number, 0x01020304);
  EXPECT_EQ(copy.m_picture, 12);
  EXPECT_EQ(copy.m_spare, -1);
  // One byte short: the last value has three of its four bytes, and loading must throw instead of
  // accepting it.
  std::vector<BYTE> cut(expected.begin(), expected.end() - 1);
  TRV_PictureLay damaged;
  EXPECT_THROW(LoadSerialized(damaged, cut), CArchiveException);
}

// The test's resources: the picture (red on white) and its mask (white where it is red).
struct Resources {
  // Static because the loader is a plain function pointer and carries no state of its own. SetUp
  // clears it before each drawing test.
  static inline std::vector<std::string> asked;
  static inline int pictureWidth = 2;
  static int Load(CBitmap& bitmap, const CString& name) {
    asked.emplace_back(name.GetString());
    // The size test keeps size() - 5 from wrapping on a short name. "maskcg\12m.bmp" ends in
    // "m.bmp" and is a mask; "maskcg\12.bmp" ends in "2.bmp" and is not.
    const bool isMask = asked.back().size() > 5 && asked.back().compare(asked.back().size() - 5, 5, "m.bmp") == 0;
    QImage image(pictureWidth, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage pixels are 0xAARRGGBB, so 0xFFFF0000 is opaque red. Column 0 is red in the picture
    // and white in the mask.
    for (int y = 0; y < 2; ++y) image.setPixel(0, y, isMask ? 0xFFFFFFFFu : 0xFFFF0000u);
    if (isMask) {
      // The mask is black from column 1 on, exactly where the picture keeps its white fill, so
      // white showing up on the surface would mean the mask was ignored.
      for (int x = 1; x < pictureWidth; ++x)
        for (int y = 0; y < 2; ++y) image.setPixel(x, y, 0xFF000000u);
    }
    return bitmap.CreateFromImage(image);
  }
  static int Missing(CBitmap&, const CString& name) {
    // The name is recorded even though loading fails, so a test can tell a failed load from one
    // never tried.
    asked.emplace_back(name.GetString());
    return FALSE;
  }
};

// Draws on an 8 x 4 memory surface filled with blue, a colour found in neither picture nor mask,
// so an untouched pixel can be recognised.
class PictureDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::asked.clear();
    m_old = TRV_PictureLay::SetBitmapLoader(&Resources::Load);
    m_dc.CreateCompatibleDC(nullptr);
    m_surface.CreateCompatibleBitmap(&m_dc, 8, 4);
    // Must come before the fill: until a bitmap is selected, a new memory DC draws on its own 1 x
    // 1 monochrome one.
    m_dc.SelectObject(&m_surface);
    CRect all(0, 0, 8, 4);
    m_dc.FillSolidRect(&all, RGB(0, 0, 255));
  }
  void TearDown() override { TRV_PictureLay::SetBitmapLoader(m_old); }

  TRV_PictureLay::BitmapLoader m_old = nullptr;
  CDC m_dc;
  CBitmap m_surface;
};

TEST_F(PictureDrawTest, PictureZeroDrawsAndLoadsNothing) {
  TRV_PictureLay lay;
  lay.DrawCell(&m_dc, CRect(0, 0, 8, 4), 1);
  EXPECT_TRUE(Resources::asked.empty());
  EXPECT_EQ(m_dc.GetPixel(0, 0), RGB(0, 0, 255));
}

TEST_F(PictureDrawTest, LoadsThePictureAndItsMaskFromTheMaskFolder) {
  TRV_PictureLay lay;
  lay.m_picture = 12;
  lay.DrawCell(&m_dc, CRect(0, 0, 2, 2), 0);
  // The comparison is exact: one drawing asks once for each bitmap, the picture first.
  EXPECT_EQ(Resources::asked, (std::vector<std::string>{"maskcg\\12.bmp", "maskcg\\12m.bmp"}));
  EXPECT_STREQ(TRV_PictureLay::MaskName(7).GetString(), "maskcg\\7m.bmp");
}

TEST_F(PictureDrawTest, ShowsThePictureWhereTheMaskIsWhite) {
  TRV_PictureLay lay;
  lay.m_picture = 3;
  // Right and bottom are exclusive, so the cell covers columns 4 and 5 and rows 1 and 2, the
  // bitmap's own size.
  lay.DrawCell(&m_dc, CRect(4, 1, 6, 3), 0);
  EXPECT_EQ(m_dc.GetPixel(4, 1), RGB(255, 0, 0));
  EXPECT_EQ(m_dc.GetPixel(4, 2), RGB(255, 0, 0));
  EXPECT_EQ(m_dc.GetPixel(5, 1), RGB(0, 0, 255));  // mask black: the destination stays
  EXPECT_EQ(m_dc.GetPixel(3, 1), RGB(0, 0, 255));  // outside the rectangle
  EXPECT_EQ(m_dc.GetPixel(6, 1), RGB(0, 0, 255));
}

TEST_F(PictureDrawTest, TheFlagStretchesTheWholeBitmap) {
  TRV_PictureLay lay;
  lay.m_picture = 3;
  // Each source pixel covers 2 x 2 pixels: columns 0 and 1 turn red, columns 2 and 3 fall under
  // the black half of the mask, and column 4 lies outside.
  lay.DrawCell(&m_dc, CRect(0, 0, 4, 4), 1);  // 2 x 2 onto 4 x 4
  const struct { int x, y; COLORREF colour; } cases[] = {
      {0, 0, RGB(255, 0, 0)}, {1, 3, RGB(255, 0, 0)}, {2, 0, RGB(0, 0, 255)},
      {3, 3, RGB(0, 0, 255)}, {4, 0, RGB(0, 0, 255)}};
  for (const auto& c : cases) EXPECT_EQ(m_dc.GetPixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(PictureDrawTest, AMissingBitmapDrawsNothing) {
  TRV_PictureLay::SetBitmapLoader(&Resources::Missing);
  TRV_PictureLay lay;
  lay.m_picture = 4;
  lay.DrawCell(&m_dc, CRect(0, 0, 8, 4), 1);
  // Proves that a load was tried, so the blue row below results from the failure and not from the
  // early exit for picture 0.
  EXPECT_FALSE(Resources::asked.empty());
  for (int x = 0; x < 8; ++x) EXPECT_EQ(m_dc.GetPixel(x, 0), RGB(0, 0, 255)) << x;
}

}  // namespace
