// Archive form of floors: hand-derived bytes, round trips, cloning and damaged input.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/diggers/TRV_SingleRoadDigger.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/object/TRV_Random.h"

namespace {

// Little-endian archive bytes written out by hand.
struct Bytes {
  std::vector<BYTE> b;
  // Lowest byte first. The cast to unsigned makes the shift of a negative value well defined: -1
  // becomes FF FF FF FF, and 256 becomes 00 01 00 00.
  Bytes& Int(int v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<BYTE>(static_cast<unsigned>(v) >> (8 * i)));
    return *this;
  }
  Bytes& Word(unsigned v) {
    b.push_back(static_cast<BYTE>(v));
    b.push_back(static_cast<BYTE>(v >> 8));
    return *this;
  }
  // A class written for the first time: new-class tag, schema 1, name length, name.
  Bytes& NewClass(const char* name) {
    // The name follows without a terminating zero, so its length word is what ends it: "TRV_Wall"
    // gives FF FF, 01 00, 08 00 and then 8 characters.
    Word(0xFFFF).Word(1).Word(static_cast<unsigned>(std::strlen(name)));
    b.insert(b.end(), name, name + std::strlen(name));
    return *this;
  }
  Bytes& Null() { return Word(0); }
  Bytes& Byte(BYTE v) {
    b.push_back(v);
    return *this;
  }
};

// Name, width, height, floor number of a 2 x 1 floor.
Bytes Header(int width = 2, int height = 1) {
  Bytes h;
  // The zero byte is the length of an empty name. With the three ints after it the header takes 13
  // bytes.
  h.Byte(0).Int(width).Int(height).Int(-1);
  return h;
}

// Cell 0: wall north, door west, lay (3, 0); cell 1: open edge object north, null west,
// lay (1, 5). Object indices: Wall class 1 object 2, Door 3/4, Lay 5/6, Threshold 7/8, lay 9.
std::vector<BYTE> GoldenTwoByOne() {
  Bytes g = Header();
  // Each cell is written as four references in the order north, west, lay, event point. A changed
  // order or an extra object shifts the indices that later tags use.
  g.NewClass("TRV_Wall");
  g.NewClass("TRV_Door");
  g.NewClass("TRV_Lay").Int(3).Int(0);
  g.Null();
  g.NewClass("TRV_Threshold");
  g.Null();
  // The high bit marks a new object of a class already written, and the low bits give the class
  // index: 0x8005 is another object of class 5, TRV_Lay. Its mark 1 and number 5 follow directly,
  // without the class name.
  g.Word(0x8005).Int(1).Int(5);
  g.Null();
  g.Word(0);  // empty object list
  return g.b;
}

bool LoadRaisesArchiveException(const std::vector<BYTE>& bytes) {
  TRV_FieldFloor floor;
  // Only CArchiveException counts as the expected refusal; another exception type passes through
  // and fails the test. The floor lives inside the function, so a partly loaded one is also
  // destroyed on each call.
  try {
    LoadSerialized(floor, bytes);
  } catch (CArchiveException&) {
    return true;
  }
  return false;
}

// A floor whose every reference is null and whose object list is empty: complete apart from
// what its sizes say.
std::vector<BYTE> AllNull(int width, int height) {
  Bytes b = Header(width, height);
  // Writing the full number of cells matters for sizes such as 257 x 1: the data does not run out
  // early, so a refusal must come from the size itself.
  for (int i = 0; i < width * height; ++i) b.Null().Null().Null().Null();
  b.Word(0);
  return b.b;
}

const char* ClassOf(const CObject* ob) { return ob ? ob->GetRuntimeClass()->m_lpszClassName : "null"; }

TEST(FieldFloorArchive, TwoByOneMatchesHandDerivedBytes) {
  TRV_FieldFloor floor;
  floor.SetSize(2, 1, -1);
  TRV_Block* a = floor.GetBlock(0, 0);
  TRV_Block* b = floor.GetBlock(1, 0);
  a->m_north = new TRV_Wall;
  a->m_west = new TRV_Door;
  a->m_lay = new TRV_Lay;
  // The lay's number is left alone and expected as 0 in the bytes. The west edge of cell 1 and
  // both event points stay null and are written as zero tags.
  a->m_lay->m_mark = 3;
  b->m_north = new TRV_Threshold;
  b->m_lay = new TRV_Lay;
  b->m_lay->m_mark = 1;
  b->m_lay->m_number = 5;
  EXPECT_EQ(SerializedBytes(floor), GoldenTwoByOne());
}

TEST(FieldFloorArchive, TwoByOneLoadsFromHandDerivedBytes) {
  TRV_FieldFloor floor;
  floor.SetSize(7, 7, 3);  // replaced by the load
  LoadSerialized(floor, GoldenTwoByOne());
  ASSERT_EQ(floor.GetWidth(), 2);
  ASSERT_EQ(floor.GetHeight(), 1);
  EXPECT_EQ(floor.m_floorNumber, -1);
  const TRV_Block* a = floor.GetBlock(0, 0);
  const TRV_Block* b = floor.GetBlock(1, 0);
  EXPECT_STREQ(ClassOf(a->m_north), "TRV_Wall");
  EXPECT_STREQ(ClassOf(a->m_west), "TRV_Door");
  EXPECT_STREQ(ClassOf(b->m_north), "TRV_Threshold");
  EXPECT_EQ(b->m_west, nullptr);
  EXPECT_EQ(a->m_lay->m_mark, 3);
  EXPECT_EQ(a->m_lay->m_number, 0);
  EXPECT_EQ(b->m_lay->m_mark, 1);
  EXPECT_EQ(b->m_lay->m_number, 5);
  EXPECT_NE(a->m_lay, b->m_lay);
  EXPECT_EQ(floor.m_objects.GetSize(), 0);
  // East of cell 0 is the west edge of cell 1, which was stored as null.
  EXPECT_EQ(floor.IsBlocked(0, 0, 2), 0) << "the null edge between the cells is open";
  EXPECT_EQ(floor.GetThresholdKind(1, 0, 2), ThresholdDoor) << "east of cell 1 is the seam door";
}

TEST(FieldFloorArchive, DugFloorRoundTripsAsAnObject) {
  // The digger draws from the shared generator, so a fixed seed gives the same maze on each run.
  theRandom.SetSeed(77);
  std::unique_ptr<TRV_FieldFloor> floor(TRV_FieldDigger::MakePlainField(12, 9));
  TRV_SingleRoadDigger digger;
  digger.m_goalX = 11, digger.m_goalY = 8;
  digger.m_sideDoorChance = digger.m_mainDoorChance = 5000;
  digger.Dig(floor.get());
  floor->SetFloorNumber(-4);
  std::unique_ptr<TRV_FieldFloor> copy(CloneBySerialization(floor.get()));
  ASSERT_NE(copy, nullptr);
  // The name goes with the floor number: -4 reads as "4B".
  EXPECT_STREQ(copy->GetName().GetString(), "4B");
  ASSERT_EQ(copy->GetWidth(), 12);
  ASSERT_EQ(copy->GetHeight(), 9);
  EXPECT_EQ(copy->m_floorNumber, -4);
  for (int i = 0; i < 12 * 9; ++i) {
    const TRV_Block& want = floor->m_cells[i];
    const TRV_Block& got = copy->m_cells[i];
    EXPECT_STREQ(ClassOf(got.m_north), ClassOf(want.m_north)) << "north of cell " << i;
    EXPECT_STREQ(ClassOf(got.m_west), ClassOf(want.m_west)) << "west of cell " << i;
    // Equal contents are not enough: a shared lay would be deleted by both floors.
    EXPECT_NE(got.m_lay, want.m_lay);
    EXPECT_EQ(got.m_lay->m_mark, want.m_lay->m_mark) << "cell " << i;
    EXPECT_EQ(got.m_lay->m_number, want.m_lay->m_number) << "cell " << i;
  }
}

TEST(CloneBySerialization, CopiesEdgesAndLays) {
  TRV_Door door;
  // The static type is the base class, so the clone has to take its class from the object itself;
  // otherwise a door would come back as a plain open edge.
  std::unique_ptr<TRV_Threshold> edge(CloneBySerialization(static_cast<TRV_Threshold*>(&door)));
  ASSERT_NE(edge, nullptr);
  EXPECT_NE(edge.get(), &door);
  EXPECT_STREQ(ClassOf(edge.get()), "TRV_Door");
  TRV_Lay lay;
  lay.m_mark = 9;
  // The shift binds tighter than the OR, giving 536870912 + 17 = 536870929. A number stored in
  // fewer bits would lose the high one.
  lay.m_number = 1 << 29 | 17;
  std::unique_ptr<TRV_Lay> copy(CloneBySerialization(&lay));
  EXPECT_EQ(copy->m_mark, 9);
  EXPECT_EQ(copy->m_number, 1 << 29 | 17);
  EXPECT_EQ(CloneBySerialization(static_cast<TRV_Lay*>(nullptr)), nullptr);
}

TEST(FieldFloorArchive, DamagedInputRaisesArchiveException) {
  // Appends one complete cell to a copy of the header. The wall becomes object 2, the door 4 and
  // the lay 6, which is why the rows below use 0x0002 and 0x0006 to refer back to them.
  auto withCells = [](Bytes b) {
    b.NewClass("TRV_Wall").NewClass("TRV_Door").NewClass("TRV_Lay").Int(0).Int(0).Null();
    return b;
  };
  struct Row {
    std::vector<BYTE> bytes;
    const char* what;
  };
  // Both sides need their own check, because a 32-bit product can look harmless: INT_MAX * INT_MAX
  // wraps to 1 and INT_MIN * INT_MIN to 0. The rows with a repeated tag refer to an object that
  // already has an owner; accepting them would leave two owners deleting it.
  const Row rows[] = {
      {AllNull(0, 1), "width 0"},
      {AllNull(2, 0), "height 0"},
      {Header(-3, 1).b, "negative width"},
      {Header(INT_MIN, INT_MIN).b, "most negative sizes"},
      {AllNull(257, 1), "width above 256"},
      {AllNull(1, 257), "height above 256"},
      {Header(INT_MAX, INT_MAX).b, "sizes whose product overflows"},
      {Header(256, 256).b, "largest size, cells missing"},
      {Header(1, 1).NewClass("TRV_Lay").Int(0).Int(0).b, "a lay where an edge belongs"},
      {Header(1, 1).NewClass("TRV_Wall").Null().NewClass("TRV_Door").b, "an edge where the lay belongs"},
      {Header(1, 1).NewClass("TRV_Wall").Word(0x0002).b, "the north edge repeated as the west edge"},
      {Header(1, 1).NewClass("TRV_Wall").Word(0x8001).Word(0x0002).b,
       "a known class then a repeated edge tag"},
      {withCells(Header(2, 1)).Word(0x8001).Null().Word(0x0006).b, "the first lay repeated"},
      {Header(1, 1).NewClass("TRV_Nothing").b, "unknown class"},
      {Header(1, 1).Word(0x0009).b, "object index never issued"},
      {withCells(Header(1, 1)).b, "no object list"},
      {Header(1, 1).Null().Null().Null().NewClass("TRV_Wall").Word(0).b,
       "an edge as the event point"},
      {withCells(Header(1, 1)).Word(1).Word(0x0006).b, "a cell's lay again in the object list"},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(LoadRaisesArchiveException(r.bytes)) << r.what;
  }
  // The counterpart of the 257 rows: built by the same helper and differing only in size, it shows
  // that the limit is inclusive.
  TRV_FieldFloor floor;
  LoadSerialized(floor, AllNull(256, 1));
  EXPECT_EQ(floor.GetWidth(), 256) << "the largest side loads";
}

TEST(FieldFloorArchive, ObjectsAFileListsAreTheFloorsAndGoWithIt) {
  Bytes b = Header(1, 1);
  b.Null().Null().Null().Null();
  // The list is a count word followed by that many objects: here a wall, and a lay with mark 4 and
  // number 2.
  b.Word(2).NewClass("TRV_Wall").NewClass("TRV_Lay").Int(4).Int(2);
  auto floor = std::make_unique<TRV_FieldFloor>();
  LoadSerialized(*floor, b.b);
  ASSERT_EQ(floor->m_objects.GetSize(), 2);
  EXPECT_STREQ(ClassOf(floor->m_objects[0]), "TRV_Wall");
  EXPECT_STREQ(ClassOf(floor->m_objects[1]), "TRV_Lay");
  LoadSerialized(*floor, b.b);  // loading again frees the first list (the leak check sees it)
  EXPECT_EQ(floor->m_objects.GetSize(), 2);
  floor.reset();  // and the floor frees the second
}

TEST(FieldFloorArchive, EveryTruncationRaisesArchiveException) {
  const std::vector<BYTE> golden = GoldenTwoByOne();
  // The golden archive has 99 bytes, so cuts of 0 to 98 are tried. The last one leaves half of the
  // object list's count word, which shows that even the empty list is read and required.
  for (size_t n = 0; n < golden.size(); ++n) {
    const std::vector<BYTE> cut(golden.begin(), golden.begin() + n);
    EXPECT_TRUE(LoadRaisesArchiveException(cut)) << "cut at " << n;
  }
}

}  // namespace
