// Serialisable classes and byte helpers shared by the archive tests.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/Afx.h"

using Bytes = std::vector<BYTE>;

// "AfxTestLeaf", schema 1: one int.
class AfxTestLeaf : public CObject {
  DECLARE_SERIAL(AfxTestLeaf)

 public:
  AfxTestLeaf() = default;
  explicit AfxTestLeaf(int value) : m_value(value) {}
  void Serialize(CArchive& ar) override;
  int m_value = 0;
};

// "AfxTestNode", schema 1: an int, an owned child node, a non-owned reference to any
// object, a text, a CStringArray, a CMapStringToString and an owned CObArray of leaves.
class AfxTestNode : public CObject {
  DECLARE_SERIAL(AfxTestNode)

 public:
  AfxTestNode() = default;
  ~AfxTestNode() override;
  void Serialize(CArchive& ar) override;

  int m_value = 0;
  AfxTestNode* m_pChild = nullptr;  // owned
  CObject* m_pRef = nullptr;        // not owned
  CString m_text;
  CStringArray m_names;
  CMapStringToString m_pairs;
  CObArray m_leaves;  // owns its AfxTestLeaf elements
};

// "AfxTestLeaf2": derived from AfxTestLeaf, schema 1, no data of its own.
class AfxTestLeaf2 : public AfxTestLeaf {
  DECLARE_SERIAL(AfxTestLeaf2)
};

// Bytes written by fn into a storing archive over a memory file.
template <class Fn>
Bytes StoreBytes(Fn fn) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  fn(ar);
  ar.Close();
  return file.GetData();
}

// A loading archive over a copy of the bytes.
struct LoadingArchive {
  explicit LoadingArchive(const Bytes& bytes) : file(bytes.data(), static_cast<UINT>(bytes.size())) {}
  CMemFile file;
  CArchive ar{&file, CArchive::load};
};

// Little-endian bytes of a value, and text bytes.
template <class T>
Bytes LE(T v) {
  Bytes out(sizeof(T));
  for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<BYTE>(static_cast<unsigned long long>(v) >> (8 * i));
  return out;
}
inline Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
