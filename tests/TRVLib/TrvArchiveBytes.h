// Helpers of the framework tests: the archive bytes of an object, and loading an object from bytes.
#pragma once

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
