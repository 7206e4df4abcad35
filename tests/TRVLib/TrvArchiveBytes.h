// Helpers of the framework tests: the archive bytes of an object, loading an object from bytes,
// and pieces of archive bytes written by hand.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"

// The bytes that the object's own Serialize writes (no object tag).
template <class T>
std::vector<BYTE> SerializedBytes(T& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  return file.GetData();
}

// Runs the object's Serialize over a loading archive of those bytes; exceptions pass through.
template <class T>
void LoadSerialized(T& object, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  object.Serialize(ar);
}

// The bytes of WriteObject: tags, then the object.
inline std::vector<BYTE> WrittenObjectBytes(const CObject* pObject) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(pObject);
    ar.Close();
  }
  return file.GetData();
}

// Pieces of MFC's archive format, for expected bytes derived by hand.
namespace HandBytes {

using Bytes = std::vector<BYTE>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A CString shorter than 255 bytes: its length as one byte, then its bytes.
inline Bytes Text(const std::string& s) {
  Bytes out{static_cast<BYTE>(s.size())};
  out.insert(out.end(), s.begin(), s.end());
  return out;
}

// A new class tag: 0xFFFF, schema 1, the name's length as a WORD, then the name.
inline Bytes NewClass(const std::string& name) {
  Bytes out{0xFF, 0xFF, 1, 0, static_cast<BYTE>(name.size()), 0};
  out.insert(out.end(), name.begin(), name.end());
  return out;
}

}  // namespace HandBytes
