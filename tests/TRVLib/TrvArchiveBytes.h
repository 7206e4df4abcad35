// Helpers of the framework tests: the archive bytes of an object, loading an object from bytes,
// and pieces of archive bytes written by hand.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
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

// Archive bytes written out by hand, field by field, in MFC's format.
class ArchiveBytes {
 public:
  ArchiveBytes& Byte(BYTE b) {
    m_bytes.push_back(b);
    return *this;
  }
  ArchiveBytes& Word(WORD w) { return Byte(static_cast<BYTE>(w)).Byte(static_cast<BYTE>(w >> 8)); }
  ArchiveBytes& Int(int value) {
    const auto u = static_cast<unsigned int>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<BYTE>(u >> shift));
    return *this;
  }
  ArchiveBytes& Long(LONGLONG value) {
    const auto u = static_cast<unsigned long long>(value);
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<BYTE>(u >> shift));
    return *this;
  }
  // A text shorter than 255 bytes: its length byte, then the bytes.
  ArchiveBytes& Text(const char* text) {
    const std::string s(text);
    Byte(static_cast<BYTE>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    return *this;
  }
  // A count below 0xFFFF.
  ArchiveBytes& Count(WORD count) { return Word(count); }
  // The tag of a null object.
  ArchiveBytes& Null() { return Word(0); }
  // A new class of schema 1 (the object's own bytes follow).
  ArchiveBytes& NewClass(const char* name) {
    const std::string s(name);
    Word(0xFFFF).Word(1).Word(static_cast<WORD>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
    return *this;
  }
  // A new object of a class already written under that index.
  ArchiveBytes& OldClass(WORD classIndex) { return Word(static_cast<WORD>(0x8000 | classIndex)); }
  // A back-reference to the object written under that index.
  ArchiveBytes& Object(WORD objectIndex) { return Word(objectIndex); }
  ArchiveBytes& Append(const std::vector<BYTE>& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }

  const std::vector<BYTE>& Get() const { return m_bytes; }
  operator const std::vector<BYTE>&() const { return m_bytes; }

 private:
  std::vector<BYTE> m_bytes;
};

// ReadObject (no class asked) over those bytes; the caller owns the result.
inline CObject* ReadWrittenObject(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return ar.ReadObject(nullptr);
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

// Every shorter file than bytes is refused with CArchiveException: loaded through the
// object's own Serialize into a fresh object from make, or, when make is empty, read as a
// written object.  Whatever loading made is destroyed again, so a sanitiser sees any leak.
inline void ExpectEveryCutRefused(const std::vector<BYTE>& bytes,
                                  const std::function<std::unique_ptr<CObject>()>& make) {
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    try {
      if (make) {
        std::unique_ptr<CObject> object = make();
        LoadSerialized(*object, cut);
      } else {
        delete ReadWrittenObject(cut);
      }
      ADD_FAILURE() << "a file cut at " << n << " of " << bytes.size() << " bytes loaded";
    } catch (const CArchiveException&) {
    }
  }
}
