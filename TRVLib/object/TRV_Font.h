// TRV_Font: a serialisable font kept as the 60-byte LOGFONTA record it was made from.
#pragma once

#include <array>

#include "platform/afx/CObject.h"
#include "platform/gdi/CFont.h"

// The record's layout: height, width, escapement, orientation and weight as 32-bit values,
// then italic, underline, strike-out, character set, output and clip precision, quality and
// pitch, then a 32-byte face name in CP932 with its terminator.
class TRV_Font : public CObject {
  DECLARE_SERIAL(TRV_Font)

 public:
  static constexpr int kRecordSize = 60;
  using Record = std::array<BYTE, kRecordSize>;

  TRV_Font() = default;
  ~TRV_Font() override = default;

  // Makes the font from height (as CFont::CreateFont takes it), weight and a UTF-8 face;
  // any font held before is deleted.
  BOOL CreateFont(int height, int weight, const char* face);
  // Makes the font a record describes; a record of zeros leaves the object with no font.
  BOOL CreateFromRecord(const Record& record);
  BOOL HasFont() const { return m_font.GetSafeHandle() != nullptr; }
  CFont* GetFont() { return HasFont() ? &m_font : nullptr; }
  const Record& GetRecord() const { return m_record; }

  // The 60 bytes of the record, zeros when the object holds no font.
  void Serialize(CArchive& ar) override;

 private:
  CFont m_font;
  Record m_record{};
};
