// Collections: MFC's hash order of the string maps, the array grow rule, archive forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveTestClasses.h"

namespace {

// Fixes the visible order of the string maps, the capacity steps of the arrays and the bytes both
// write to an archive. Keys walks a map from its start position until the position turns null and
// returns the keys in the order met, which the map tests compare with orders worked out from the
// hash. The array tests follow size and capacity through a series of calls on one array, since
// each step depends on the buffer left by the one before.
template <class Map, class V>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  CString key;
  V value{};
  for (POSITION pos = map.GetStartPosition(); pos;) {
    map.GetNextAssoc(pos, key, value);
    keys.push_back(key.Str());
  }
  return keys;
}

TEST(StringMap, HashIsTimes33OverSignedCp932Bytes) {
  struct Row { const char* key; UINT hash; const char* why; };
  // For the kanji, 0x93 is -109 and 0xFA is -6 as signed chars, giving -3603, which wraps to
  // 4294963693 as a UINT. Unsigned chars would give another hash and so another order.
  const Row rows[] = {
      {"", 0, "empty key"},
      {"A", 65, "one letter"},
      {"AB", 65 * 33 + 66, "h = h * 33 + c"},
      {"日", static_cast<UINT>(-109 * 33 - 6), "CP932 93 FA taken as signed chars"},
  };
  for (const Row& r : rows) EXPECT_EQ(afx::HashStringKey(r.key), r.hash) << r.why;
}

TEST(StringMap, IterationIsBucketOrderWithNewEntriesAtTheHead) {
  // Buckets (mod 17): A 14, B 15, C 16, D 0, E 1, AB 1, Q 13, 日 2.
  CMapStringToString map;
  // "AB" hashes to 2211, and 2211 mod 17 = 1, the same bucket as "E". Being added later it goes to
  // the head and is listed first.
  for (const char* key : {"A", "B", "C", "D", "E", "AB", "Q", "日"}) map.SetAt(key, key);
  EXPECT_EQ((Keys<CMapStringToString, CString>(map)),
            (std::vector<std::string>{"D", "AB", "E", "日", "Q", "A", "B", "C"}));

  map.SetAt("E", "again");  // a replaced value keeps its place
  EXPECT_EQ((Keys<CMapStringToString, CString>(map))[2], "E");
  EXPECT_TRUE(map.RemoveKey("AB"));
  EXPECT_FALSE(map.RemoveKey("AB"));
  EXPECT_EQ((Keys<CMapStringToString, CString>(map)),
            (std::vector<std::string>{"D", "E", "日", "Q", "A", "B", "C"}));
  CString value;
  EXPECT_TRUE(map.Lookup("E", value));
  EXPECT_EQ(value, "again");
  EXPECT_FALSE(map.Lookup("e", value)) << "keys are case-sensitive";
  EXPECT_EQ(map.GetCount(), 7);
  map.RemoveAll();
  EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(StringMap, ArchiveListsEntriesInIterationOrder) {
  CMapStringToString map;
  map.SetAt("A", "1");
  map.SetAt("D", "2");
  Bytes bytes = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
  // A WORD count, then key and value in turn. "D" comes first although "A" was added first,
  // because 68 mod 17 = 0 lies before bucket 14.
  EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0x01, 'D', 0x01, '2', 0x01, 'A', 0x01, '1'}));

  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  CMapStringToString back;
  back.Serialize(ar);
  EXPECT_EQ((Keys<CMapStringToString, CString>(back)), (std::vector<std::string>{"D", "A"}));
}

TEST(StringMap, ObjectMapRoundTripsAndOwnedFormRefusesSharing) {
  AfxTestLeaf leaf(9);
  CMapStringToOb map;
  map.SetAt("ONE", &leaf);
  // The second value stored becomes a back-reference to the first, which is what the two ways of
  // loading treat differently.
  map.SetAt("TWO", &leaf);
  Bytes bytes = StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
  {
    LoadingArchive loading(bytes);
    CArchive& ar = loading.ar;
    CMapStringToOb back;
    back.Serialize(ar);
    CObject *p1 = nullptr, *p2 = nullptr;
    ASSERT_TRUE(back.Lookup("ONE", p1));
    ASSERT_TRUE(back.Lookup("TWO", p2));
    EXPECT_EQ(p1, p2) << "the plain form keeps shared values shared";
    // Both keys hold this one object, so it is deleted once.
    delete p1;
  }
  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  CMapStringToOb owned;
  EXPECT_THROW(owned.SerializeOwned(ar, RUNTIME_CLASS(AfxTestLeaf)), CArchiveException);
  // The entry read before the refusal stays in the map. The test finds it by iteration, whichever
  // key it has, and deletes it because the map does not.
  ASSERT_EQ(owned.GetCount(), 1);
  POSITION pos = owned.GetStartPosition();
  CString key;
  CObject* p = nullptr;
  owned.GetNextAssoc(pos, key, p);
  delete p;
}

TEST(CArrayGrowRule, CapacityFollowsMfc) {
  struct Step { INT_PTR newSize; INT_PTR growBy; INT_PTR capacity; const char* why; };
  struct Row { std::vector<Step> steps; };
  // Without a step of its own the array grows by size / 8, held between 4 and 1024, and takes the
  // requested size if that is larger. From size 101 and capacity 112 the step is 12, and 124 is
  // below 200, so the capacity becomes exactly 200. A growBy of -1 keeps the step set earlier.
  const Row rows[] = {
      {{{1, -1, 1, "first buffer: exactly the size when the step is 0"},
        {2, -1, 5, "size 1 grows by the minimum step 4"},
        {5, -1, 5, "fits"},
        {6, -1, 9, "size 5 / 8 is below 4"}}},
      {{{100, -1, 100, "first buffer of 100"},
        {101, -1, 112, "step 100 / 8 = 12"},
        {200, -1, 200, "no slush past capacity + step"}}},
      {{{20000, -1, 20000, "first buffer of 20000"},
        {20001, -1, 21024, "step clamped to 1024"}}},
      {{{3, 10, 10, "first buffer: the grow step when larger"},
        {11, -1, 20, "capacity + step"},
        {50, -1, 50, "the new size when larger"},
        {40, -1, 50, "shrinking keeps the buffer"},
        {0, -1, 0, "size 0 frees the buffer"},
        {1, -1, 10, "the step of 10 is kept"}}},
  };
  for (const Row& r : rows) {
    CArray<int, int> a;
    for (const Step& s : r.steps) {
      a.SetSize(s.newSize, s.growBy);
      EXPECT_EQ(a.GetSize(), s.newSize) << s.why;
      EXPECT_EQ(a.GetCapacity(), s.capacity) << s.why;
      EXPECT_EQ(a.GetData() == nullptr, s.capacity == 0) << s.why;
    }
  }
}

TEST(CArrayGrowRule, AddGrowsAndNewElementsAreZero) {
  CArray<int, int> a;
  std::vector<INT_PTR> capacities;
  for (int i = 0; i < 14; ++i) {
    a.Add(i + 1);
    capacities.push_back(a.GetCapacity());
  }
  // Below 40 elements size / 8 stays at 4 or less, so the buffer grows by 4 whenever it is full,
  // at the 2nd, 6th, 10th and 14th element.
  EXPECT_EQ(capacities, (std::vector<INT_PTR>{1, 5, 5, 5, 5, 9, 9, 9, 9, 13, 13, 13, 13, 17}));
  // Shrinking to 2 keeps the buffer, where the old 3, 4 and 5 were; growing again must clear those
  // slots.
  a.SetSize(2);
  a.SetSize(5);
  EXPECT_EQ(a[2], 0) << "elements dropped and grown again are 0";
  EXPECT_EQ(a[4], 0);
  // Turns 1 2 0 0 0 into 1 7 7 2 0 0 0; removing the first element then leaves six.
  a.InsertAt(1, 7, 2);
  a.RemoveAt(0);
  EXPECT_EQ(a.GetSize(), 6);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a[1], 7);
  EXPECT_EQ(a[2], 2);
}

TEST(CStringArrayArchive, CountThenTexts) {
  CStringArray names;
  names.Add("睦月");
  names.Add("");
  Bytes bytes = StoreBytes([&](CArchive& ar) { names.Serialize(ar); });
  EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0x04, 0x96, 0x72, 0x8C, 0x8E, 0x00}));
  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  CStringArray back;
  // More elements than the archive holds, so loading has to replace the contents and shrink the
  // array rather than append.
  back.Add("stale");
  back.Add("stale");
  back.Add("stale");
  back.Serialize(ar);
  ASSERT_EQ(back.GetSize(), 2);
  EXPECT_EQ(back[0], "睦月");
  EXPECT_EQ(back[1], "");
}

}  // namespace
