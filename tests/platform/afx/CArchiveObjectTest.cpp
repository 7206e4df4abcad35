// Object and class tags: golden bytes, the large form past 0x7FFE, and every typed-reading failure.
#include <gtest/gtest.h>

#include <memory>

#include "ArchiveTestClasses.h"

namespace {

// Checks how object pointers turn into tags and how loading resolves them. Classes and objects
// draw on one index counter that starts at 1, and later tags refer back by these numbers, in a
// wider form once an index passes 0x7FFE. The first tests fix the bytes and load them again; the
// next feed damaged or mismatched streams and expect a particular exception cause. Loaded objects
// belong to the test, so a pointer that came from a back-reference must not get a second owner.
const Bytes kLeafClass = Cat({{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}, Text("AfxTestLeaf")});
// A new class is the tag 0xFFFF, the schema as a WORD, the name length as a WORD (0x0B = 11) and
// the name without a terminator. The object's own data follows directly.
const Bytes kNodeClass = Cat({{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}, Text("AfxTestNode")});

TEST(CArchiveObjects, TagsOfNullNewClassKnownClassAndBackReference) {
  AfxTestLeaf a(0x11), b(0x22);
  Bytes bytes = StoreBytes([&](CArchive& ar) {
    ar << static_cast<CObject*>(nullptr);
    ar << &a;  // class index 1, object index 2
    ar << &b;  // known class, object index 3
    ar << &a;  // back-reference
  });
  // In order: null is tag 0; a brings the class record and its int; b needs only 0x8001, the class
  // bit 0x8000 plus class index 1; the second a is just its object index 2, with no data.
  const Bytes expected = Cat({{0x00, 0x00}, kLeafClass, LE<int>(0x11), {0x01, 0x80}, LE<int>(0x22), {0x02, 0x00}});
  EXPECT_EQ(bytes, expected);

  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  AfxTestLeaf *pNull, *pA, *pB, *pA2;
  ar >> pNull >> pA >> pB >> pA2;
  // pA2 points to the same object as pA, so only two of the pointers get an owner.
  std::unique_ptr<AfxTestLeaf> ownA(pA), ownB(pB);
  EXPECT_EQ(pNull, nullptr);
  EXPECT_EQ(pA->m_value, 0x11);
  EXPECT_EQ(pB->m_value, 0x22);
  EXPECT_EQ(pA2, pA) << "a back-reference returns the object already loaded";
}

TEST(CArchiveObjects, LargeTagsPast0x7FFERoundTrip) {
  // Leaves take indexes 2 .. 0x8000 (class 1); the node class gets 0x8001, the first node 0x8002.
  const int nLeaves = 0x7FFF;
  std::vector<std::unique_ptr<AfxTestLeaf>> leaves;
  for (int i = 0; i < nLeaves; ++i) leaves.push_back(std::make_unique<AfxTestLeaf>(i));
  AfxTestLeaf2 tail;
  AfxTestNode n1, n2;
  Bytes bytes = StoreBytes([&](CArchive& ar) {
    // Leaf i gets index i + 2, because the class took 1 and the counter starts there; the
    // subscripts below undo that offset.
    for (auto& p : leaves) ar << p.get();
    ar << leaves[0x7FFE - 2].get();  // index 0x7FFE: still a WORD
    ar << leaves[0x7FFF - 2].get();  // index 0x7FFF: the large form
    ar << &n1;
    ar << &n2;  // known class of index 0x8001: large class tag
    ar << &n1;  // back-reference to index 0x8002
    ar << &tail;  // a new class past 0x7FFF still has the plain new-class tag
  });
  // An empty node is 15 bytes: the int, two null tags, a zero text length and three zero WORD
  // counts.
  Bytes node = Cat({LE<int>(0), {0x00, 0x00}, {0x00, 0x00}, {0x00}, {0x00, 0x00}, {0x00, 0x00}, {0x00, 0x00}});
  // 0x7FFF as a WORD is the escape to a DWORD index, so index 0x7FFF itself needs the large form.
  // There the class bit is the top bit of the DWORD: class 0x8001 is written as 0x80008001, while
  // object 0x8002 stays 0x00008002.
  const Bytes expectedTail = Cat({{0xFE, 0x7F},
                                  {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},
                                  kNodeClass, node,
                                  {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80}, node,
                                  {0xFF, 0x7F, 0x02, 0x80, 0x00, 0x00},
                                  {0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00}, Text("AfxTestLeaf2"), LE<int>(0)});
  // Guards the subtraction from end() in the next check.
  ASSERT_GT(bytes.size(), expectedTail.size());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(expectedTail.size()), bytes.end()), expectedTail);

  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  std::vector<std::unique_ptr<CObject>> owned;
  std::vector<CObject*> read;
  for (int i = 0; i < nLeaves + 6; ++i) {
    CObject* p = ar.ReadObject(nullptr);
    read.push_back(p);
    // The reads at nLeaves, nLeaves + 1 and nLeaves + 4 are back-references to objects that
    // already have an owner; taking them again would delete them twice.
    if (i < nLeaves || i == nLeaves + 2 || i == nLeaves + 3 || i == nLeaves + 5) owned.emplace_back(p);
  }
  EXPECT_EQ(static_cast<AfxTestLeaf*>(read[nLeaves - 1])->m_value, nLeaves - 1);
  EXPECT_EQ(read[nLeaves], read[0x7FFE - 2]);
  EXPECT_EQ(read[nLeaves + 1], read[0x7FFF - 2]);
  EXPECT_TRUE(read[nLeaves + 3]->IsKindOf(RUNTIME_CLASS(AfxTestNode)));
  EXPECT_NE(read[nLeaves + 3], read[nLeaves + 2]);
  EXPECT_EQ(read[nLeaves + 4], read[nLeaves + 2]);
  EXPECT_TRUE(read[nLeaves + 5]->IsKindOf(RUNTIME_CLASS(AfxTestLeaf2)));
}

// One stored stream and what a typed read of it must raise.
// Objects before the last are read untyped; the last read is the typed (or owned) one.
struct FailureRow {
  Bytes bytes;
  // With nullptr any class is accepted, so such a row can fail only through the stream itself.
  const CRuntimeClass* requested;
  bool owned;
  int cause;
  const char* why;
  // These earlier reads fill the index table, so that the last tag has something to refer to.
  int untypedFirst = 0;
};

TEST(CArchiveObjects, EveryTypedReadingFailure) {
  const Bytes leaf = Cat({kLeafClass, LE<int>(5)});  // class 1, object 2
  // Tags are little-endian: 05 80 is 0x8005, class 5. After a loaded leaf, index 1 is a class and
  // 2 an object, so tag 0x0001 and tag 0x8002 each name the wrong kind. The 64-byte name is
  // present in full, so its row cannot end in endOfFile instead. The name length 12 includes the
  // zero byte, and a comparison stopping at that zero would wrongly match AfxTestLeaf.
  const FailureRow rows[] = {
      {leaf, RUNTIME_CLASS(AfxTestNode), false, CArchiveException::badClass, "stored class not derived from the one asked"},
      {leaf, RUNTIME_CLASS(AfxTestLeaf2), false, CArchiveException::badClass, "a base class where a derived one is asked"},
      {Cat({{0xFF, 0xFF, 0x02, 0x00, 0x0B, 0x00}, Text("AfxTestLeaf"), LE<int>(5)}), RUNTIME_CLASS(AfxTestLeaf), false,
       CArchiveException::badSchema, "another schema"},
      {Cat({{0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00}, Text("Nope!")}), nullptr, false, CArchiveException::badClass,
       "an unknown class name"},
      {Cat({{0xFF, 0xFF, 0x01, 0x00, 0x40, 0x00}, Bytes(64, 'A')}), nullptr, false, CArchiveException::badClass,
       "a class name of 64 bytes"},
      {Cat({{0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00}, Text("CObject")}), nullptr, false, CArchiveException::badClass,
       "a class that is not serialisable"},
      {Cat({{0xFF, 0xFF, 0x01, 0x00, 0x0C, 0x00}, Text("AfxTestLeaf"), {0x00}}), nullptr, false,
       CArchiveException::badClass, "a name with a zero byte"},
      {{0x05, 0x00}, nullptr, false, CArchiveException::badIndex, "an object index never issued"},
      {{0x05, 0x80}, nullptr, false, CArchiveException::badIndex, "a class index never issued"},
      {{0x00, 0x80}, nullptr, false, CArchiveException::badIndex, "class index 0"},
      {{0xFF, 0x7F, 0x00, 0x01, 0x00, 0x00}, nullptr, false, CArchiveException::badIndex, "a large object index never issued"},
      {{0xFF, 0x7F, 0x00, 0x01, 0x00, 0x80}, nullptr, false, CArchiveException::badIndex, "a large class index never issued"},
      {Cat({leaf, {0x01, 0x00}}), nullptr, false, CArchiveException::badIndex, "an object tag naming a class", 1},
      {Cat({leaf, {0x02, 0x80}}), nullptr, false, CArchiveException::badIndex, "a class tag naming an object", 1},
      {Cat({leaf, {0x02, 0x00}}), RUNTIME_CLASS(AfxTestNode), false, CArchiveException::badClass,
       "a back-reference to an object of a foreign class", 1},
      {Cat({leaf, {0x02, 0x00}}), RUNTIME_CLASS(AfxTestLeaf), true, CArchiveException::badIndex,
       "an owned read refuses a back-reference", 1},
      {Cat({leaf, {0x01, 0x80}, LE<int>(6)}), RUNTIME_CLASS(AfxTestNode), false, CArchiveException::badClass,
       "a known class not derived from the one asked", 1},
      {{}, nullptr, false, CArchiveException::endOfFile, "nothing at all"},
      {{0xFF}, nullptr, false, CArchiveException::endOfFile, "half a tag"},
      {{0xFF, 0x7F, 0x01}, nullptr, false, CArchiveException::endOfFile, "half a large tag"},
      {{0xFF, 0xFF, 0x01, 0x00}, nullptr, false, CArchiveException::endOfFile, "a class record cut before the name"},
      {Cat({{0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00}, Text("AfxTest")}), nullptr, false, CArchiveException::endOfFile,
       "a class name cut short"},
      {Cat({kLeafClass, {0x05, 0x00}}), nullptr, false, CArchiveException::endOfFile, "an object's data cut short"},
  };
  for (const FailureRow& r : rows) {
    LoadingArchive loading(r.bytes);
    CArchive& ar = loading.ar;
    std::vector<std::unique_ptr<CObject>> keep;
    // Stays outside the try, so an exception here cannot pass for the expected one. The objects
    // are kept because the last tag may refer to them.
    for (int i = 0; i < r.untypedFirst; ++i) keep.emplace_back(ar.ReadObject(nullptr));
    try {
      CObject* p = r.owned ? ar.ReadOwnedObject(r.requested) : ar.ReadObject(r.requested);
      keep.emplace_back(p);
      ADD_FAILURE() << "no exception: " << r.why;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, r.cause) << r.why;
    }
  }
}

TEST(CArchiveObjects, OwnedReadTakesNullAndNewObjects) {
  AfxTestLeaf a(3);
  Bytes bytes = StoreBytes([&](CArchive& ar) { ar << static_cast<CObject*>(nullptr) << &a; });
  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  // Null is a valid owned value: it consumes the tag and leaves the stream at the next object.
  EXPECT_EQ(ar.ReadOwned<AfxTestLeaf>(), nullptr);
  std::unique_ptr<AfxTestLeaf> p(ar.ReadOwned<AfxTestLeaf>());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_value, 3);
}

TEST(CArchiveObjects, OwningArrayRefusesForeignClassesAndSharedElements) {
  AfxTestLeaf leaf(1);
  AfxTestNode node;
  struct Row { std::vector<CObject*> elements; int cause; const char* why; };
  // Both rows store a count of 2 with an acceptable first element. The second is a new class
  // record for the node, or the back-reference 0x0002 for the repeated leaf.
  const Row rows[] = {
      {{&leaf, &node}, CArchiveException::badClass, "a node inside an array of leaves"},
      {{&leaf, &leaf}, CArchiveException::badIndex, "the same leaf twice: two owners"},
  };
  for (const Row& r : rows) {
    Bytes bytes = StoreBytes([&](CArchive& ar) {
      CObArray array;
      for (CObject* p : r.elements) array.Add(p);
      // The plain form writes the pointers without owning them, so elements on the stack are fine
      // here and the array's destruction leaves them alone.
      array.Serialize(ar);
    });
    LoadingArchive loading(bytes);
    CArchive& ar = loading.ar;
    CObArray loaded;
    try {
      loaded.SerializeOwned(ar, RUNTIME_CLASS(AfxTestLeaf));
      ADD_FAILURE() << r.why;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, r.cause) << r.why;
    }
    // The size has to be 1, not the stored count of 2; otherwise an owner would go on to delete a
    // slot that was never read.
    ASSERT_EQ(loaded.GetSize(), 1) << "the element read before the failure stays for its owner: " << r.why;
    delete loaded[0];
  }
}

TEST(CArchiveObjects, CountsLargerThanTheFileRaiseBeforeAllocating) {
  struct Row { Bytes bytes; const char* why; };
  // After the 0xFFFF escape the first count is 0x7FFFFFFF with nothing behind it. The second is
  // 0x10000 = 65536 with two bytes left, while every element needs at least a two-byte tag.
  const Row rows[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "an object array of 2^31 elements"},
      {{0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, "an object array longer than the file"},
  };
  for (const Row& r : rows) {
    LoadingArchive loading(r.bytes);
    CArchive& ar = loading.ar;
    CObArray array;
    try { array.Serialize(ar); ADD_FAILURE() << r.why; }
    catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << r.why; }
    // A capacity of 0 shows that the count was checked against the remaining bytes before any
    // buffer was made.
    EXPECT_EQ(array.GetCapacity(), 0) << r.why;
  }
  // The byte, WORD and DWORD length fields are all ones, each an escape to the next wider field,
  // so the length comes from a 64-bit field and exceeds the file by far.
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  LoadingArchive loading(huge);
  CArchive& ar = loading.ar;
  CString s;
  try { ar >> s; ADD_FAILURE() << "a text of 2^56 bytes"; }
  catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::endOfFile); }
}

TEST(CArchiveObjects, NestingTooDeepIsRefused) {
  // A node whose child is a node whose child is ..., 5000 deep: only a damaged file does that.
  Bytes bytes = Cat({kNodeClass, LE<int>(0)});
  // Each step supplies the open node's child tag, known class 1, and the child's int. Loading
  // therefore recurses from Serialize through ReadOwned into Serialize again, and never reaches
  // the members after the child.
  for (int i = 0; i < 5000; ++i) bytes = Cat({bytes, {0x01, 0x80}, LE<int>(i)});
  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  // The cause matters: endOfFile would mean that the loader had followed the whole chain to its
  // end, while genericException shows that it stopped at a depth limit.
  try { ar.ReadObject(nullptr); ADD_FAILURE() << "loaded"; }
  catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::genericException); }
}

TEST(CArchiveObjects, RegistryFindsSerialClassesByName) {
  EXPECT_EQ(CRuntimeClass::FromName("AfxTestNode"), RUNTIME_CLASS(AfxTestNode));
  EXPECT_EQ(CRuntimeClass::FromName("CObArray"), RUNTIME_CLASS(CObArray));
  // Having a runtime class is not enough; a stream may name only classes registered as
  // serialisable.
  EXPECT_EQ(CRuntimeClass::FromName("CFile"), nullptr) << "dynamic classes are not loadable";
  EXPECT_EQ(CRuntimeClass::FromName("afxtestnode"), nullptr) << "names are exact";
  const CRuntimeClass* leaf2 = RUNTIME_CLASS(AfxTestLeaf2);
  EXPECT_STREQ(leaf2->m_lpszClassName, "AfxTestLeaf2");
  EXPECT_EQ(leaf2->m_nObjectSize, static_cast<int>(sizeof(AfxTestLeaf2)));
  EXPECT_EQ(leaf2->m_wSchema, 1u);
  EXPECT_EQ(leaf2->m_pBaseClass, RUNTIME_CLASS(AfxTestLeaf));
  EXPECT_TRUE(leaf2->IsDerivedFrom(RUNTIME_CLASS(CObject)));
  // Derivation runs from the class towards its bases only, which is why a stored leaf is refused
  // where AfxTestLeaf2 is asked for.
  EXPECT_FALSE(RUNTIME_CLASS(AfxTestLeaf)->IsDerivedFrom(leaf2));
  // CreateObject returns a new heap object that the caller owns. Its runtime class is the derived
  // one, even though it also passes as a leaf.
  std::unique_ptr<CObject> made(leaf2->CreateObject());
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(AfxTestLeaf)));
  EXPECT_EQ(made->GetRuntimeClass(), leaf2);
}

}  // namespace
