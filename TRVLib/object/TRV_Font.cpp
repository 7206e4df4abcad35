// TRV_Font: the font record, its archive form and the font made from it.
#include "TRVLib/object/TRV_Font.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/Cp932.h"

// Builds a GDI font from a fixed 60-byte record and archives that record instead of the font
// handle. CreateFont packs its arguments into a record, and loading reads one; both then go
// through CreateFromRecord, which keeps m_record and m_font in step.
IMPLEMENT_SERIAL(TRV_Font, CObject, 1)

namespace {

constexpr int kFaceOffset = 28;
constexpr int kFaceSize = 32;

LONG GetLong(const TRV_Font::Record& r, int at) {
  DWORD v = 0;
  // The lowest byte is stored first, so the bytes F4 FF FF FF read back as -12.
  for (int i = 3; i >= 0; --i) v = (v << 8) | r[at + i];
  return static_cast<LONG>(v);
}

void PutLong(TRV_Font::Record& r, int at, LONG value) {
  DWORD v = static_cast<DWORD>(value);
  for (int i = 0; i < 4; ++i) r[at + i] = static_cast<BYTE>(v >> (8 * i));
}

}  // namespace

BOOL TRV_Font::CreateFont(int height, int weight, const char* face) {
  Record r{};
  PutLong(r, 0, height);
  PutLong(r, 16, weight);
  r[23] = 128;  // SHIFTJIS_CHARSET
  std::string name = afx::Utf8ToCp932(face ? face : "");
  // At most 31 bytes are kept, so the zero-filled record still ends the name with a terminator.
  name.resize(std::min<size_t>(name.size(), kFaceSize - 1));
  std::memcpy(r.data() + kFaceOffset, name.data(), name.size());
  return CreateFromRecord(r);
}

BOOL TRV_Font::CreateFromRecord(const Record& record) {
  m_font.DeleteObject();
  // Clearing the record before the early exits means a failed creation leaves zeros, matching the
  // missing font.
  m_record = Record{};
  if (std::all_of(record.begin(), record.end(), [](BYTE b) { return b == 0; })) return FALSE;
  const char* faceBytes = reinterpret_cast<const char*>(record.data() + kFaceOffset);
  // The length is bounded because a loaded record may fill all 32 bytes without a terminator.
  std::string face = afx::Cp932ToUtf8(std::string(faceBytes, strnlen(faceBytes, kFaceSize)));
  if (!m_font.CreateFont(GetLong(record, 0), GetLong(record, 4), GetLong(record, 8),
                         GetLong(record, 12), GetLong(record, 16), record[20], record[21],
                         record[22], record[23], record[24], record[25], record[26],
                         record[27], face.c_str()))
    return FALSE;
  m_record = record;
  return TRUE;
}

void TRV_Font::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.Write(m_record.data(), kRecordSize);
  } else {
    Record r{};
    // A short read raises before CreateFromRecord runs, so the font held so far is kept.
    if (ar.Read(r.data(), kRecordSize) != kRecordSize) AfxThrowArchiveException(CArchiveException::endOfFile);
    CreateFromRecord(r);
  }
}
