// Archive bytes of scalars, texts and counts against layouts derived by hand.
#include <gtest/gtest.h>

#include "ArchiveTestClasses.h"

namespace {

// Compares the bytes a storing archive writes with sequences spelled out in each row, then loads
// such bytes and compares the values. Every row builds its own file and archive, so no buffer or
// position carries over. StringPrefix returns the whole stored text, that is the prefix followed
// by len bytes of 'a'. The last two tests leave the layouts and check the archive's direction and
// where the file stands after closing.
Bytes StringPrefix(std::size_t len) {
  return StoreBytes([&](CArchive& ar) { ar << CString(std::string(len, 'a')); });
}

TEST(CArchiveFormat, StringLengthPrefixes) {
  struct Row { std::size_t len; Bytes prefix; const char* why; };
  // A WORD of 0xFFFE after the 0xFF byte announces UTF-16 text, so a length of 65534 cannot use
  // the WORD form and escapes to the DWORD; 65533 is the last that fits.
  const Row rows[] = {
      {0, {0x00}, "empty text: one length byte 0"},
      {254, {0xFE}, "below 255: one byte"},
      {255, {0xFF, 0xFF, 0x00}, "255: 0xFF then a WORD"},
      {65533, {0xFF, 0xFD, 0xFF}, "0xFFFD: still the WORD form"},
      {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, "0xFFFE: 0xFF, 0xFFFF, then a DWORD"},
  };
  for (const Row& r : rows) {
    Bytes bytes = StringPrefix(r.len);
    // Has to stop the test on a mismatch, since the iterator range and back() below rely on this
    // size.
    ASSERT_EQ(bytes.size(), r.prefix.size() + r.len) << r.why;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(r.prefix.size())), r.prefix) << r.why;
    EXPECT_EQ(bytes.back(), r.len ? 'a' : r.prefix.back()) << r.why;

    LoadingArchive loading(bytes);
    CArchive& ar = loading.ar;
    CString back;
    ar >> back;
    EXPECT_EQ(back.GetLength(), static_cast<int>(r.len)) << r.why;
  }
}

TEST(CArchiveFormat, TextsAreStoredAsCp932) {
  struct Row { const char* utf8; Bytes bytes; const char* why; };
  // The length byte counts stored bytes, not characters: the message of ten characters has length
  // 0x14 = 20.
  const Row rows[] = {
      {"Begin of ZQV", Cat({{12}, Text("Begin of ZQV")}), "ASCII passes unchanged"},
      {"日本", {0x04, 0x93, 0xFA, 0x96, 0x7B}, "two kanji: length counts CP932 bytes"},
      {"ｱ", {0x01, 0xB1}, "half-width katakana is one byte"},
      {"～＼", {0x04, 0x81, 0x60, 0x81, 0x5F}, "full-width tilde and backslash"},
      {"データが壊れています", {0x14, 0x83, 0x66, 0x81, 0x5B, 0x83, 0x5E, 0x82, 0xAA, 0x89, 0xF3, 0x82, 0xEA, 0x82,
                            0xC4, 0x82, 0xA2, 0x82, 0xDC, 0x82, 0xB7}, "a message text"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar << CString(r.utf8); }), r.bytes) << r.why;
    LoadingArchive loading(r.bytes);
    CArchive& ar = loading.ar;
    CString back;
    ar >> back;
    EXPECT_EQ(back, r.utf8) << r.why;
  }
}

TEST(CArchiveFormat, LoadsUtf16AndReplacesBadBytes) {
  struct Row { Bytes bytes; const char* utf8; const char* why; };
  // After the 0xFFFE marker the length prefix starts afresh. The first row then reads length 2 and
  // the units 0x0041 and 0x65E5; the second reads another 0xFF escape and the WORD 1.
  const Row rows[] = {
      {{0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 0xE5, 0x65}, "A日", "0xFF 0xFFFE: UTF-16LE, length in characters"},
      {{0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 'Z', 0x00}, "Z", "UTF-16 with a WORD length"},
      {{0x02, 0x80, 'x'}, "\xEF\xBF\xBDx", "a byte CP932 lacks becomes U+FFFD"},
      {{0x01, 0x93}, "\xEF\xBF\xBD", "a lead byte cut off at the end"},
  };
  for (const Row& r : rows) {
    LoadingArchive loading(r.bytes);
    CArchive& ar = loading.ar;
    CString back;
    ar >> back;
    EXPECT_EQ(back, r.utf8) << r.why;
  }
  // The four-byte UTF-8 character becomes a single '?', so the length is 3. The literal is split
  // because 'a' is a hex digit and would otherwise extend the \x80 escape.
  EXPECT_EQ(StoreBytes([](CArchive& ar) { ar << CString("\xF0\x9F\x98\x80" "a\xFF"); }), (Bytes{0x03, '?', 'a', '?'}))
      << "characters CP932 lacks and malformed UTF-8 store as '?'";
}

TEST(CArchiveFormat, Counts) {
  struct Row { DWORD_PTR count; Bytes bytes; const char* why; };
  // Here only 0xFFFF is reserved as the escape, so 0xFFFE still fits a WORD, unlike a text length.
  const Row rows[] = {
      {0, {0x00, 0x00}, "0 as a WORD"},
      {0xFFFE, {0xFE, 0xFF}, "0xFFFE: the largest WORD count"},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}, "0xFFFF: escape, then a DWORD"},
      {0x12345, {0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}, "larger counts as a DWORD"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { ar.WriteCount(r.count); }), r.bytes) << r.why;
    LoadingArchive loading(r.bytes);
    CArchive& ar = loading.ar;
    EXPECT_EQ(ar.ReadCount(), r.count) << r.why;
  }
}

TEST(CArchiveFormat, ScalarsAreLittleEndianAtTheirWidth) {
  Bytes bytes = StoreBytes([](CArchive& ar) {
    ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<DWORD>(0x89ABCDEF) << -2
       << static_cast<LONGLONG>(0x0102030405060708LL) << 1.0 << 1.0f << true;
  });
  // The int -2 fills four bytes as FE FF FF FF; 1.0 ends in F0 3F and 1.0f in 80 3F, their sign
  // and exponent bytes; the bool takes one byte. That makes 32 bytes.
  const Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 0xFF, 0xFF,
                          0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                          0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0x80, 0x3F, 0x01};
  EXPECT_EQ(bytes, expected);

  LoadingArchive loading(bytes);
  CArchive& ar = loading.ar;
  BYTE by; WORD w; DWORD dw; int i; LONGLONG ll; double d; float f; bool b;
  // The stream carries no type marks: each target's type sets the width read, so the order must
  // match the writing.
  ar >> by >> w >> dw >> i >> ll >> d >> f >> b;
  EXPECT_EQ(by, 0xAB);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(dw, 0x89ABCDEFu);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(ll, 0x0102030405060708LL);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(f, 1.0f);
  EXPECT_TRUE(b);
}

TEST(CArchiveFormat, WrongDirectionRaises) {
  CMemFile file;
  CArchive store(&file, CArchive::store);
  int i = 0;
  // The cause names what the archive can do, not what was tried: reading from a storing one gives
  // writeOnly.
  try { store >> i; FAIL() << "read from a storing archive"; }
  catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::writeOnly); }
  store.Close();
  file.SeekToBegin();
  CArchive load(&file, CArchive::load);
  try { load << 1; FAIL() << "write to a loading archive"; }
  catch (const CArchiveException& e) { EXPECT_EQ(e.m_cause, CArchiveException::readOnly); }
}

TEST(CArchiveFormat, LoadingFlushGivesBackBufferedBytes) {
  Bytes bytes = StoreBytes([](CArchive& ar) { ar << 7 << 8; });
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  {
    CArchive ar(&file, CArchive::load);
    int v;
    ar >> v;
    ar.Close();
  }
  // Only the first int was consumed, so closing has to move the file back over the second one's
  // four buffered bytes, from 8 to 4.
  EXPECT_EQ(file.GetPosition(), 4u) << "the file stands just after what the archive consumed";
}

}  // namespace
