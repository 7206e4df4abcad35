// Going back to a load mark, and forgetting stored objects between messages of one long archive.
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/afx/ArchiveTestClasses.h"

namespace {

// Two leaves written by one archive: the second names its class by index only.
Bytes TwoLeaves() {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  AfxTestLeaf first(11), second(22);
  ar << 7;
  ar.WriteObject(&first);
  ar.WriteObject(&second);
  ar.Close();
  return file.GetData();
}

TEST(CArchiveRewindTest, RewindGoesBackOverBytesAndClassesReadSinceTheMark) {
  const Bytes bytes = TwoLeaves();
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  int seven = 0;
  ar >> seven;
  const CArchive::LoadMark mark = ar.GetLoadMark();
  EXPECT_EQ(mark.nPosition, 4u) << "the logical position, not the file's read-ahead";

  for (int attempt = 0; attempt < 3; ++attempt) {
    std::unique_ptr<AfxTestLeaf> first(ar.ReadOwned<AfxTestLeaf>());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_value, 11);
    ar.RewindLoad(mark);
    EXPECT_EQ(ar.GetLoadMark().nPosition, 4u);
  }
  // Read for real after the rewinds: the class is entered again at the same index, so the
  // second leaf's class tag still resolves.
  std::unique_ptr<AfxTestLeaf> first(ar.ReadOwned<AfxTestLeaf>());
  std::unique_ptr<AfxTestLeaf> second(ar.ReadOwned<AfxTestLeaf>());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_value, 22);
}

TEST(CArchiveRewindTest, AnObjectReadBeforeARewindCannotBeReferredToAfterIt) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    AfxTestLeaf leaf(5);
    ar.WriteObject(&leaf);
    ar.WriteObject(&leaf);  // a back-reference to it
    ar.Close();
  }
  const Bytes bytes = file.GetData();
  CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&in, CArchive::load);
  const CArchive::LoadMark mark = ar.GetLoadMark();
  delete ar.ReadOwned<AfxTestLeaf>();
  ar.RewindLoad(mark);
  // Skip the first object's bytes by reading it again, then its back-reference resolves
  // to the new one, never to the deleted one.
  std::unique_ptr<AfxTestLeaf> again(ar.ReadOwned<AfxTestLeaf>());
  CObject* reference = ar.ReadObject(RUNTIME_CLASS(AfxTestLeaf));
  EXPECT_EQ(reference, again.get());
}

TEST(CArchiveRewindTest, ForgottenObjectsAreWrittenWholeAgainWhileClassesStayKnown) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  AfxTestLeaf leaf(9);
  ar.WriteObject(&leaf);
  ar.Flush();
  const std::size_t first = file.GetData().size();
  ar.ForgetStoredObjects();
  ar.WriteObject(&leaf);
  ar.Close();
  const Bytes& bytes = file.GetData();
  // Hand-derived: new class tag, schema 1, name length 11, "AfxTestLeaf", the int 9 ...
  EXPECT_EQ(first, 2u + 2u + 2u + 11u + 4u);
  // ... and then, for the same object after forgetting: class tag 0x8001 and the int again
  // (object index 3: the counter goes on), not the back-reference 0x0002.
  EXPECT_EQ(Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(first), bytes.end()),
            (Bytes{0x01, 0x80, 0x09, 0x00, 0x00, 0x00}));
}

}  // namespace
