// A sample archive cut at every byte offset loads with an exception and leaks nothing.
#include <gtest/gtest.h>

#include "ArchiveTestClasses.h"

namespace {

// A root node with a child, a back-reference, texts (ASCII, Japanese, past 255 bytes),
// a string array, a string map and an owned leaf array, followed by a 64-bit value.
Bytes SampleArchive() {
  AfxTestNode root, child;
  AfxTestLeaf2 a, b;
  root.m_value = 7;
  root.m_text = "ルート";
  root.m_names.Add("一");
  root.m_names.Add(CString('x', 300));
  root.m_pairs.SetAt("HP", "体力");
  root.m_pairs.SetAt("MP", "");
  root.m_leaves.Add(&a);
  root.m_leaves.Add(&b);
  child.m_value = -1;
  child.m_pRef = &root;
  root.m_pChild = &child;
  root.m_pRef = &root;
  Bytes bytes = StoreBytes([&](CArchive& ar) {
    ar << &root;
    ar << static_cast<LONGLONG>(-5);
    ar << CString("End");
  });
  root.m_pChild = nullptr;  // the locals are not owned
  root.m_leaves.RemoveAll();
  return bytes;
}

bool LoadSample(const Bytes& bytes, std::size_t length) {
  CMemFile file(bytes.data(), static_cast<UINT>(length));
  CArchive ar(&file, CArchive::load, 128);
  AfxTestNode* pRoot = nullptr;
  ar >> pRoot;
  std::unique_ptr<AfxTestNode> own(pRoot);
  LONGLONG ll;
  CString end;
  ar >> ll >> end;
  return pRoot && pRoot->m_pRef == pRoot && pRoot->m_pChild && pRoot->m_leaves.GetSize() == 2 &&
         pRoot->m_pChild->m_pRef == pRoot && ll == -5 && end == "End";
}

TEST(CArchiveTruncation, EveryPrefixRaisesAndTheWholeLoads) {
  Bytes bytes = SampleArchive();
  ASSERT_TRUE(LoadSample(bytes, bytes.size()));
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    try {
      LoadSample(bytes, n);
      ADD_FAILURE() << "a prefix of " << n << " bytes loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << "prefix " << n;
    }
  }
}

TEST(CArchiveTruncation, EveryFlippedByteLoadsOrRaises) {
  // Not a fixed outcome per byte: a flipped byte may still give a valid archive.  What
  // must hold is that loading ends with a result or a CArchiveException, never a crash.
  Bytes bytes = SampleArchive();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    for (BYTE flip : {BYTE{0x01}, BYTE{0x80}, BYTE{0xFF}}) {
      Bytes damaged = bytes;
      damaged[i] ^= flip;
      try {
        LoadSample(damaged, damaged.size());
      } catch (const CArchiveException&) {
      }
    }
  }
}

}  // namespace
