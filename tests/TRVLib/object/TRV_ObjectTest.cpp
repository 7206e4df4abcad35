// Tests of the roots: captions, protocol defaults, reference texts, int arrays and name maps.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_IntArray.h"
#include "TRVLib/object/TRV_NameMap.h"
#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_Status.h"
#include "TRVLib/object/TRV_Time.h"
#include "tests/TRVLib/TrvArchiveBytes.h"

namespace {

// Counts its own destruction, to show which map operations delete values.
class CountedObject : public TRV_Object {
 public:
  // The counter belongs to the test and must outlive the object. It is a count and not a flag, so
  // a double deletion would show.
  explicit CountedObject(int* pDeleted) : m_pDeleted(pDeleted) {}
  ~CountedObject() override { ++*m_pDeleted; }
  int* m_pDeleted;
};

}  // namespace

TEST(ObjectRoots, PlainObjectsHaveNoCaption) {
  TRV_Object object;
  TRV_GenerateObject generate;
  object.SetCaption("見出し");
  generate.SetCaption("caption");
  EXPECT_TRUE(object.GetCaption().IsEmpty());
  EXPECT_TRUE(generate.GetCaption().IsEmpty());
  // Comparing addresses shows that GetCaption answers a reference to one common text, not a text
  // kept per object.
  EXPECT_EQ(&object.GetCaption(), &generate.GetCaption()) << "one shared empty text";
}

TEST(ObjectRoots, ObjectsSerialiseTheirNameOnly) {
  TRV_GenerateObject object;
  object.SetName("ab");
  // These bytes include the class record that goes before an object in an archive, unlike
  // SerializedBytes, which gives the contents alone.
  std::vector<BYTE> bytes = WrittenObjectBytes(&object);
  // Class tag, schema 1, name length 18, "TRV_GenerateObject", then the name: length 2, "ab".
  std::vector<BYTE> expected = {0xFF, 0xFF, 0x01, 0x00, 18, 0x00};
  for (char ch : std::string("TRV_GenerateObject")) expected.push_back(static_cast<BYTE>(ch));
  expected.insert(expected.end(), {2, 'a', 'b'});
  EXPECT_EQ(bytes, expected);
}

TEST(ObjectRoots, ProtocolDefaultsAreHarmless) {
  TRV_GenerateObject object;
  TRV_Status status;
  TRV_Object other;
  CObArray array;
  // The array starts with one element, so a fill method that cleared it and one that added to it
  // would both be caught below.
  array.Add(&other);
  EXPECT_EQ(object.GetCapacity("HP"), nullptr);
  EXPECT_EQ(object.AddCapacity(nullptr), -1);
  EXPECT_EQ(object.DetachCapacity("HP"), nullptr);
  EXPECT_EQ(object.GetStatus("POISON"), nullptr);
  // The defaults differ between methods that sound alike: AddStatus answers 0 here while PutStatus
  // answers -1, so callers cannot test both the same way.
  EXPECT_EQ(object.AddStatus(&status, nullptr), 0);
  EXPECT_EQ(object.PutStatus(&status), -1);
  EXPECT_EQ(object.RemoveStatus("POISON", nullptr), 0);
  EXPECT_EQ(object.DetachStatus("POISON"), nullptr);
  EXPECT_EQ(object.FindContentByClass(RUNTIME_CLASS(TRV_Object), nullptr), nullptr);
  EXPECT_EQ(object.FindContentWithStatus("POISON", nullptr), nullptr);
  // Set to a real object beforehand, because a search that wrote null into it would go unnoticed
  // if it started as null.
  TRV_GenerateObject* pHolder = &object;
  EXPECT_EQ(object.FindContentByForm(nullptr, nullptr, &pHolder, nullptr, nullptr), nullptr);
  EXPECT_EQ(object.FindContentDeepByClass(RUNTIME_CLASS(TRV_Object), &pHolder, nullptr), nullptr);
  EXPECT_EQ(object.FindContentDeepWithStatus("POISON", &pHolder, nullptr), nullptr);
  EXPECT_EQ(pHolder, &object) << "a holder out-parameter is left alone";
  EXPECT_EQ(object.GetEquipment("HAND"), nullptr);
  EXPECT_EQ(object.GetEquipmentAt("HAND", 3), nullptr);
  EXPECT_EQ(object.PutEquipment(&other, "HAND"), -1);
  EXPECT_EQ(object.RemoveEquipment("HAND"), nullptr);
  EXPECT_EQ(object.FindMoneyAtLeast(1), nullptr);
  EXPECT_EQ(object.GetContent(0), nullptr);
  EXPECT_EQ(object.AddContent(&other), -1);
  EXPECT_EQ(object.RemoveContentAt(0), 0);
  EXPECT_EQ(object.RemoveContent(&other), 0);
  EXPECT_EQ(object.GetContentCount(), 0);
  // The object is offered as its own parent, so a stored pointer would show up as non-null in the
  // next line.
  object.SetParent(&object);
  EXPECT_EQ(object.GetParent(), nullptr);
  object.GetCapacities(array);
  object.GetStatuses(array);
  object.GetEquipmentItems(array);
  object.CopyContents(array);
  ASSERT_EQ(array.GetSize(), 1) << "arrays to fill stay untouched";
  EXPECT_EQ(array.GetAt(0), &other);
}

TEST(ObjectRoots, TypedReadingRefusesForeignClasses) {
  TRV_Time time(3);
  std::vector<BYTE> bytes = WrittenObjectBytes(&time);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  TRV_Random* pRandom = nullptr;
  try {
    // The record is valid and names an existing class, just not the one this pointer type asks
    // for. The check must happen here, before the pointer is used as a TRV_Random.
    ar >> pRandom;
    FAIL() << "a TRV_Time was read as a TRV_Random";
  } catch (const CArchiveException& e) {
    // The cause sets a class mismatch apart from other archive errors, such as an early end of
    // file.
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
}

TEST(FormatInt, WritesDecimal) {
  struct Row { int value; const char* text; };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
  // negating that literal would give a wider type.
  const Row rows[] = {{-5, "-5"}, {0, "0"}, {1234, "1234"}, {-2147483647 - 1, "-2147483648"}};
  for (const Row& row : rows) EXPECT_EQ(FormatInt(row.value), CString(row.text)) << row.value;
}

TEST(FormatReference, IssuesSerialNumbersThatDieWithTheObject) {
  EXPECT_EQ(FormatReference(nullptr), CString("#0"));
  EXPECT_EQ(TRV_LookupReference(0), nullptr) << "#0 never resolves";
  // Two different classes draw from the same series of numbers, so their references must differ
  // from each other.
  auto* pNamed = new TRV_Object;
  auto* pSmall = new TRV_Time;
  CString named = FormatReference(pNamed);
  CString small = FormatReference(pSmall);
  EXPECT_NE(named, small);
  EXPECT_EQ(FormatReference(pNamed), named) << "the same object keeps its number";
  // Mid(1) skips the "#", leaving the decimal digits that are the key for the lookup.
  DWORD namedNumber = static_cast<DWORD>(std::stoul(named.Mid(1).Str()));
  DWORD smallNumber = static_cast<DWORD>(std::stoul(small.Mid(1).Str()));
  EXPECT_EQ(TRV_LookupReference(namedNumber), pNamed);
  EXPECT_EQ(TRV_LookupReference(smallNumber), pSmall);
  // Destruction must remove the entry. Otherwise looking up an old number would return a pointer
  // to freed memory.
  delete pNamed;
  delete pSmall;
  EXPECT_EQ(TRV_LookupReference(namedNumber), nullptr) << "a destroyed object leaves the registry";
  EXPECT_EQ(TRV_LookupReference(smallNumber), nullptr);
  auto* pNext = new TRV_Object;
  EXPECT_NE(FormatReference(pNext), named) << "numbers are not reused, even for a new object at the same address";
  delete pNext;
  TRV_IntArray notARoot;
  EXPECT_EQ(FormatReference(&notARoot), CString("#0")) << "objects that cannot leave the registry get no number";
}

TEST(IntArray, EmptyArrayIsOneZeroInt) {
  TRV_IntArray array;
  std::vector<BYTE> bytes = SerializedBytes(array);
  EXPECT_EQ(bytes, (std::vector<BYTE>{0, 0, 0, 0}));
  TRV_IntArray loaded;
  // Given 20 elements first, so that loading a count of 0 has a buffer to release.
  loaded.SetSize(20);
  LoadSerialized(loaded, bytes);
  EXPECT_EQ(loaded.GetSize(), 0);
  EXPECT_EQ(loaded.GetData(), nullptr) << "a count of 0 frees the buffer";
  EXPECT_TRUE(loaded.IsKindOf(RUNTIME_CLASS(CObArray))) << "the class record names CObArray";
}

TEST(IntArray, LoadingUsesTheArrayGrowRule) {
  struct Row { INT_PTR startSize, startGrow; int count; INT_PTR capacity; const char* what; };
  // The capacity is worked out from the buffer held before loading. Size 2 with the default step
  // has room for 2, and adding 4 gives 6 for a count of 3. Size 2 with step 10 starts with room
  // for 10, and adding 10 gives 20 for a count of 12.
  const Row rows[] = {
      {0, 0, 3, 3, "an empty buffer gets exactly the count"},
      {2, 0, 3, 6, "growth by the default step of 4 past capacity 2"},
      {2, 10, 12, 20, "growth by the array's own step past capacity 10"},
      {8, 0, 5, 8, "shrinking keeps the capacity"},
  };
  for (const Row& row : rows) {
    TRV_IntArray source;
    source.SetSize(row.count);
    // Gives -7, 993, 1993 and so on: a different value for each index, with a negative one first.
    for (int i = 0; i < row.count; ++i) source.SetAt(i, i * 1000 - 7);
    std::vector<BYTE> bytes = SerializedBytes(source);
    // Four bytes for the count and four for each element: 3 elements make 16 bytes.
    EXPECT_EQ(bytes.size(), 4u + 4u * static_cast<unsigned>(row.count)) << row.what;
    TRV_IntArray loaded;
    loaded.SetSize(row.startSize, row.startGrow);
    LoadSerialized(loaded, bytes);
    ASSERT_EQ(loaded.GetSize(), row.count) << row.what;
    EXPECT_EQ(loaded.GetCapacity(), row.capacity) << row.what;
    for (int i = 0; i < row.count; ++i) EXPECT_EQ(loaded.GetAt(i), i * 1000 - 7) << row.what;
  }
}

TEST(IntArray, BadCountsRaiseBeforeAllocating) {
  struct Row { std::vector<BYTE> bytes; const char* what; };
  // In order: 0x7FFFFFFF, which would mean about 8 GB of ints; -1; a count of 2 followed by one
  // element; and two of the count's four bytes.
  const Row rows[] = {
      {{0xFF, 0xFF, 0xFF, 0x7F}, "a huge count"},
      {{0xFF, 0xFF, 0xFF, 0xFF}, "a negative count"},
      {{0x02, 0, 0, 0, 1, 0, 0, 0}, "one element missing"},
      {{0x01, 0}, "a cut count"},
  };
  for (const Row& row : rows) {
    TRV_IntArray loaded;
    // Each case must end in an archive exception; running out of memory on the huge count would
    // raise a different one and fail the test.
    EXPECT_THROW(LoadSerialized(loaded, row.bytes), CArchiveException) << row.what;
  }
}

TEST(IntArray, FillSetsEveryElement) {
  CArray<int, int> plain;
  plain.SetSize(5);
  // The answer is the number of elements set, which is 0 for the empty array below. Both a plain
  // CArray and the derived class are accepted.
  EXPECT_EQ(FillIntArray(plain, 9), 5);
  for (INT_PTR i = 0; i < 5; ++i) EXPECT_EQ(plain.GetAt(i), 9);
  TRV_IntArray empty;
  EXPECT_EQ(FillIntArray(empty, 9), 0);
}

TEST(NameMap, NamesAreCaseInsensitiveAndNothingIsDeletedBehindTheOwner) {
  int deleted = 0;
  TRV_NameMap<TRV_Object> map;
  auto* pFirst = new CountedObject(&deleted);
  auto* pSecond = new CountedObject(&deleted);
  map.SetAt("Hp", pFirst);
  EXPECT_EQ(map.Lookup("HP"), pFirst);
  EXPECT_EQ(map.Lookup("hp"), pFirst);
  EXPECT_EQ(map.Lookup("MP"), nullptr);
  CObject* pRaw = nullptr;
  // Calls the base class lookup directly, which does not adjust the key's case, so finding "HP"
  // proves the form in which "Hp" was stored.
  EXPECT_TRUE(map.CMapStringToOb::Lookup("HP", pRaw)) << "stored upper-cased";
  // "hP" is the same key as "Hp", so the count stays 1 and the first object drops out of the map
  // while the test still holds it.
  map.SetAt("hP", pSecond);
  EXPECT_EQ(map.GetCount(), 1);
  EXPECT_EQ(map.Lookup("Hp"), pSecond) << "SetAt replaces";
  EXPECT_EQ(deleted, 0) << "the replaced object stays alive";
  EXPECT_TRUE(map.RemoveKey("hp"));
  EXPECT_FALSE(map.RemoveKey("hp"));
  EXPECT_EQ(deleted, 0) << "RemoveKey deletes nothing";
  // Both objects are still alive after the removals and go back in, so that the map can delete
  // them.
  map.SetAt("a", pFirst);
  map.SetAt("b", pSecond);
  map.SetAt("c", nullptr);
  map.RemoveAllDelete();
  EXPECT_EQ(deleted, 2) << "RemoveAllDelete deletes the values and skips null";
  EXPECT_EQ(map.GetCount(), 0);
  // A second call must find no leftover pointers, or the objects would be deleted twice.
  map.RemoveAllDelete();
  EXPECT_EQ(deleted, 2) << "on an empty map it does nothing";
}
