// CArchive: buffering, scalars, strings, counts and MFC's object and class tags.
#include "platform/afx/CArchive.h"

#include <bit>
#include <cstring>

#include "platform/afx/CFile.h"
#include "platform/afx/Cp932.h"

// Turns values, strings and object graphs into a byte stream and back through one buffer, whose
// m_nCur and m_nLim serve storing and loading alike. Scalars take a fast path that copies memory
// straight to or from the buffer, hence the little-endian demand here; everything else goes
// through Write and Read, which flush or refill it. Classes and objects draw their indexes from
// one sequence, which the loading side rebuilds by appending to m_loadArray in the same order. A
// storing archive must be closed before its file is, or buffered bytes are not delivered.
static_assert(std::endian::native == std::endian::little, "the archive format is written from little-endian memory");

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr WORD wBigObjectTag = 0x7FFF;
// Keeps every index clear of the top bit, which dwBigClassTag uses to mark a class.
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr UINT nMaxClassNameLength = 64;  // a stored name must be shorter
// Objects nested deeper than this in one archive can only come from a damaged file;
// refusing them keeps a crafted file from exhausting the stack.
constexpr int nMaxObjectDepth = 1000;

}  // namespace

// The minimum of 128 bytes lets any scalar fit the buffer whole. The last parameter is ignored,
// and the file name is kept so that exceptions can still name the file after Close. The null entry
// makes the first loaded class get index 1, matching m_nMapCount when storing.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*) : m_pFile(pFile), m_nMode(nMode) {
  if (nBufSize < 128) nBufSize = 128;
  m_buffer.resize(static_cast<std::size_t>(nBufSize));
  if (pFile) m_strFileName = pFile->GetFilePath();
  m_loadArray.emplace_back();  // index 0: the null tag
}

CArchive::~CArchive() {
  if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
    try {
      Close();
    } catch (...) {
      // A destructor cannot report; Close() explicitly to see the error.
    }
  }
}

void CArchive::Throw(int cause) const { throw CArchiveException(cause, m_strFileName); }

// The mode is tested first, so a loading archive reports readOnly even when closed;
// genericException means a storing archive that is already detached.
void CArchive::NeedStoring() const {
  if (IsLoading()) Throw(CArchiveException::readOnly);
  if (!m_pFile) Throw(CArchiveException::genericException);
}

void CArchive::NeedLoading() const {
  if (IsStoring()) Throw(CArchiveException::writeOnly);
  if (!m_pFile) Throw(CArchiveException::genericException);
}

void CArchive::FlushBuffer() {
  if (m_nCur > 0) {
    std::size_t n = m_nCur;
    // Reset before the write: if Write throws, the Flush run by the destructor does not send the
    // same bytes again.
    m_nCur = 0;
    m_pFile->Write(m_buffer.data(), static_cast<UINT>(n));
  }
}

void CArchive::Flush() {
  if (!m_pFile) return;
  if (IsStoring()) {
    FlushBuffer();
    m_pFile->Flush();
  } else {
    // The file is ahead of the reader by the unread bytes. With 4096 bytes buffered and 100
    // consumed, it goes back 3996.
    if (m_nLim > m_nCur) m_pFile->Seek(-static_cast<LONGLONG>(m_nLim - m_nCur), CFile::current);
    m_nCur = m_nLim = 0;
  }
}

void CArchive::Close() {
  if (!m_pFile) return;
  // If this throws, the file stays attached, and the destructor tries Close once more unless Abort
  // is called.
  Flush();
  m_pFile = nullptr;
}

void CArchive::Abort() {
  m_pFile = nullptr;
  // Drops unwritten bytes too; with m_pFile null the destructor then does nothing.
  m_nCur = m_nLim = 0;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
  NeedStoring();
  const BYTE* p = static_cast<const BYTE*>(lpBuf);
  while (nMax > 0) {
    if (m_nCur == m_buffer.size()) FlushBuffer();
    std::size_t n = std::min<std::size_t>(nMax, m_buffer.size() - m_nCur);
    std::memcpy(m_buffer.data() + m_nCur, p, n);
    m_nCur += n;
    p += n;
    nMax -= static_cast<UINT>(n);
  }
}

// Moves the unread bytes to the front, then reads until nNeeded bytes are there or the file ends.
// Each read asks for all the free space, so it may fetch more than needed. It does not report a
// shortage; callers look at m_nLim.
void CArchive::FillBuffer(UINT nNeeded) {
  std::size_t avail = m_nLim - m_nCur;
  if (avail >= nNeeded) return;
  std::memmove(m_buffer.data(), m_buffer.data() + m_nCur, avail);
  m_nCur = 0;
  m_nLim = avail;
  while (m_nLim < m_buffer.size()) {
    UINT n = m_pFile->Read(m_buffer.data() + m_nLim, static_cast<UINT>(m_buffer.size() - m_nLim));
    if (n == 0) break;
    m_nLim += n;
    if (m_nLim >= nNeeded) break;
  }
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
  NeedLoading();
  BYTE* p = static_cast<BYTE*>(lpBuf);
  UINT total = 0;
  while (total < nMax) {
    if (m_nCur == m_nLim) {
      UINT want = nMax - total;
      // A request at least as large as the buffer goes straight to the caller's memory. This is
      // right only because the buffer is empty here; otherwise bytes would be delivered out of
      // order.
      if (want >= m_buffer.size()) {
        UINT n = m_pFile->Read(p + total, want);
        total += n;
        break;
      }
      FillBuffer(want);
      if (m_nCur == m_nLim) break;
    }
    std::size_t n = std::min<std::size_t>(nMax - total, m_nLim - m_nCur);
    std::memcpy(p + total, m_buffer.data() + m_nCur, n);
    m_nCur += n;
    total += static_cast<UINT>(n);
  }
  return total;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount) {
  if (Read(lpBuf, nCount) != nCount) Throw(CArchiveException::endOfFile);
}

ULONGLONG CArchive::GetBytesLeft() const {
  NeedLoading();
  ULONGLONG buffered = m_nLim - m_nCur;
  ULONGLONG length = m_pFile->GetLength();
  ULONGLONG position = m_pFile->GetPosition();
  return buffered + (length > position ? length - position : 0);
}

CArchive::LoadMark CArchive::GetLoadMark() const {
  NeedLoading();
  // The file position less the unread bytes: at 4096 with 96 bytes unread, the mark is 4000.
  return {m_pFile->GetPosition() - (m_nLim - m_nCur), m_loadArray.size()};
}

void CArchive::RewindLoad(const LoadMark& mark) {
  NeedLoading();
  // Size 0 would drop the null entry at index 0, and a size above the present one cannot come from
  // an earlier point of this archive.
  if (mark.nMapSize == 0 || mark.nMapSize > m_loadArray.size()) Throw(CArchiveException::badIndex);
  m_loadArray.resize(mark.nMapSize);
  m_nCur = m_nLim = 0;
  m_pFile->Seek(static_cast<LONGLONG>(mark.nPosition), CFile::begin);
}

void CArchive::ForgetStoredObjects() {
  NeedStoring();
  m_storeObjects.clear();
}

void CArchive::CheckCount(ULONGLONG nCount, UINT nMinBytesEach) const {
  if (nMinBytesEach == 0 || nCount == 0) return;
  // Guards the product below against wrapping round to a small value that would pass the check.
  if (nCount > ~0ULL / nMinBytesEach) Throw(CArchiveException::endOfFile);
  ULONGLONG need = nCount * nMinBytesEach;
  // When the buffer alone holds enough, the file need not be asked for its length and position.
  if (need <= m_nLim - m_nCur) return;
  if (need > GetBytesLeft()) Throw(CArchiveException::endOfFile);
}

template <class T>
void CArchive::WriteRaw(T v) {
  // A closed archive, the wrong mode or a nearly full buffer all fall through to Write, which
  // raises the error or splits the value across a flush.
  if (m_pFile && IsStoring() && m_buffer.size() - m_nCur >= sizeof(T)) {
    std::memcpy(m_buffer.data() + m_nCur, &v, sizeof(T));
    m_nCur += sizeof(T);
  } else {
    Write(&v, sizeof(T));
  }
}

template <class T>
T CArchive::ReadRaw() {
  T v;
  if (m_pFile && IsLoading() && m_nLim - m_nCur >= sizeof(T)) {
    std::memcpy(&v, m_buffer.data() + m_nCur, sizeof(T));
    m_nCur += sizeof(T);
  } else {
    // Also handles a value cut by the end of the buffer: Read takes the bytes left, refills and
    // goes on.
    ReadExact(&v, sizeof(T));
  }
  return v;
}

CArchive& CArchive::operator<<(BYTE by) { WriteRaw(by); return *this; }
CArchive& CArchive::operator<<(char ch) { WriteRaw(ch); return *this; }
CArchive& CArchive::operator<<(bool b) { WriteRaw(static_cast<BYTE>(b ? 1 : 0)); return *this; }
CArchive& CArchive::operator<<(WORD w) { WriteRaw(w); return *this; }
CArchive& CArchive::operator<<(short s) { WriteRaw(s); return *this; }
CArchive& CArchive::operator<<(int i) { WriteRaw(i); return *this; }
CArchive& CArchive::operator<<(UINT u) { WriteRaw(u); return *this; }
CArchive& CArchive::operator<<(float f) { WriteRaw(f); return *this; }
CArchive& CArchive::operator<<(double d) { WriteRaw(d); return *this; }
CArchive& CArchive::operator<<(LONGLONG ll) { WriteRaw(ll); return *this; }
CArchive& CArchive::operator<<(ULONGLONG ull) { WriteRaw(ull); return *this; }

CArchive& CArchive::operator>>(BYTE& by) { by = ReadRaw<BYTE>(); return *this; }
CArchive& CArchive::operator>>(char& ch) { ch = ReadRaw<char>(); return *this; }
CArchive& CArchive::operator>>(bool& b) { b = ReadRaw<BYTE>() != 0; return *this; }
CArchive& CArchive::operator>>(WORD& w) { w = ReadRaw<WORD>(); return *this; }
CArchive& CArchive::operator>>(short& s) { s = ReadRaw<short>(); return *this; }
CArchive& CArchive::operator>>(int& i) { i = ReadRaw<int>(); return *this; }
CArchive& CArchive::operator>>(UINT& u) { u = ReadRaw<UINT>(); return *this; }
CArchive& CArchive::operator>>(float& f) { f = ReadRaw<float>(); return *this; }
CArchive& CArchive::operator>>(double& d) { d = ReadRaw<double>(); return *this; }
CArchive& CArchive::operator>>(LONGLONG& ll) { ll = ReadRaw<LONGLONG>(); return *this; }
CArchive& CArchive::operator>>(ULONGLONG& ull) { ull = ReadRaw<ULONGLONG>(); return *this; }

CArchive& CArchive::operator<<(LPCTSTR psz) { return *this << CString(psz); }

CArchive& CArchive::operator<<(const CString& s) {
  NeedStoring();
  std::string bytes = afx::Utf8ToCp932(s.Str());
  std::size_t len = bytes.size();
  // The prefix grows with the length in CP932 bytes, not characters: 200 is C8, 300 is FF 2C 01,
  // and 65534 is FF FF FF FE FF 00 00. The last needs the long form because the word 0xFFFE
  // announces UTF-16 to the reader.
  if (len < 0xFF) {
    WriteRaw(static_cast<BYTE>(len));
  } else if (len < 0xFFFE) {
    WriteRaw(static_cast<BYTE>(0xFF));
    WriteRaw(static_cast<WORD>(len));
  } else {
    // 0xFFFFFFFF as a DWORD tells the reader that a 64-bit length follows, so it cannot be a
    // length here.
    if (len >= 0xFFFFFFFFu) Throw(CArchiveException::genericException);
    WriteRaw(static_cast<BYTE>(0xFF));
    WriteRaw(static_cast<WORD>(0xFFFF));
    WriteRaw(static_cast<DWORD>(len));
  }
  Write(bytes.data(), static_cast<UINT>(len));
  return *this;
}

CArchive& CArchive::operator>>(CString& s) {
  NeedLoading();
  UINT charSize = 1;
  auto readLength = [&]() -> ULONGLONG {
    BYTE b = ReadRaw<BYTE>();
    if (b < 0xFF) return b;
    WORD w = ReadRaw<WORD>();
    if (w == 0xFFFE) {  // a UTF-16LE string follows, with its own prefix
      // From here the length counts 2-byte units, so both the check and the allocation multiply by
      // charSize.
      charSize = 2;
      b = ReadRaw<BYTE>();
      if (b < 0xFF) return b;
      w = ReadRaw<WORD>();
    }
    if (w < 0xFFFF) return w;
    DWORD dw = ReadRaw<DWORD>();
    if (dw < 0xFFFFFFFFu) return dw;
    return ReadRaw<ULONGLONG>();
  };
  ULONGLONG len = readLength();
  // Must come before the allocation, since the length is still unverified data from the file.
  CheckCount(len, charSize);
  std::string bytes(static_cast<std::size_t>(len * charSize), '\0');
  ReadExact(bytes.data(), static_cast<UINT>(bytes.size()));
  s = CString(charSize == 2 ? afx::Utf16LeToUtf8(bytes) : afx::Cp932ToUtf8(bytes));
  return *this;
}

void CArchive::WriteCount(DWORD_PTR dwCount) {
  // 0xFFFF is the escape for the DWORD form, so 65534 is written as FE FF, but 65535 as FF FF FF
  // FF 00 00.
  if (dwCount < 0xFFFF) {
    WriteRaw(static_cast<WORD>(dwCount));
  } else {
    if (dwCount > 0xFFFFFFFFu) Throw(CArchiveException::genericException);
    WriteRaw(static_cast<WORD>(0xFFFF));
    WriteRaw(static_cast<DWORD>(dwCount));
  }
}

// Checks only that the bytes are there; the caller must bound the count before allocating, as with
// CheckCount.
DWORD_PTR CArchive::ReadCount() {
  WORD w = ReadRaw<WORD>();
  if (w != 0xFFFF) return w;
  return ReadRaw<DWORD>();
}

void CArchive::CheckMapCount() const {
  if (m_nMapCount >= nMaxMapCount || m_loadArray.size() >= nMaxMapCount) Throw(CArchiveException::badIndex);
}

void CArchive::WriteTag(DWORD index, bool bClass) {
  // The largest short index is 0x7FFE. As a class it becomes 0xFFFE, so a short tag never equals
  // wNewClassTag, nor wBigObjectTag as an object.
  if (index < wBigObjectTag) {
    WriteRaw(static_cast<WORD>(bClass ? (wClassTag | index) : index));
  } else {
    WriteRaw(wBigObjectTag);
    WriteRaw(static_cast<DWORD>(bClass ? (dwBigClassTag | index) : index));
  }
}

// Writes a back-reference for a class already met, otherwise its schema and name. The index is
// taken after the name and before the object's own, the order in which ReadObjectImpl appends its
// entries.
void CArchive::WriteClass(const CRuntimeClass* pClass) {
  auto it = m_storeClasses.find(pClass);
  if (it != m_storeClasses.end()) {
    WriteTag(it->second, true);
    return;
  }
  std::size_t nameLen = std::strlen(pClass->m_lpszClassName);
  if (nameLen >= nMaxClassNameLength) Throw(CArchiveException::badClass);
  WriteRaw(wNewClassTag);
  WriteRaw(static_cast<WORD>(pClass->m_wSchema));
  WriteRaw(static_cast<WORD>(nameLen));
  Write(pClass->m_lpszClassName, static_cast<UINT>(nameLen));
  CheckMapCount();
  m_storeClasses.emplace(pClass, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* pOb) {
  NeedStoring();
  if (!pOb) {
    WriteRaw(wNullTag);
    return;
  }
  auto it = m_storeObjects.find(pOb);
  if (it != m_storeObjects.end()) {
    WriteTag(it->second, false);
    return;
  }
  const CRuntimeClass* pClass = pOb->GetRuntimeClass();
  if (!pClass->IsSerializable()) Throw(CArchiveException::badClass);
  WriteClass(pClass);
  CheckMapCount();
  // Registered before Serialize, so an object that refers back to itself, directly or through
  // others, is written as a tag instead of recursing forever. The first object of an archive gets
  // index 2, its class index 1.
  m_storeObjects.emplace(pOb, m_nMapCount++);
  const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) { return ReadObjectImpl(pClassRefRequested, false); }

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested) { return ReadObjectImpl(pClassRefRequested, true); }

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested, BOOL& bCreated) {
  bCreated = FALSE;
  return ReadObjectImpl(pClassRefRequested, false, &bCreated);
}

CObject* CArchive::ReadObjectImpl(const CRuntimeClass* pClassRefRequested, bool bOwned, BOOL* pbCreated) {
  NeedLoading();
  WORD wTag = ReadRaw<WORD>();
  // Widens a short tag to the long layout by moving the class bit to the top: 0x8005 becomes
  // 0x80000005, and 0x0005 stays 5. The new-class tag is tested on wTag itself.
  DWORD obTag = wTag == wBigObjectTag ? ReadRaw<DWORD>() : ((static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag));

  const CRuntimeClass* pClass = nullptr;
  if (wTag == wNewClassTag) {
    WORD nSchema = ReadRaw<WORD>();
    WORD nLen = ReadRaw<WORD>();
    if (nLen >= nMaxClassNameLength) Throw(CArchiveException::badClass);
    // nLen is at most 63 here, so the zeroed array always keeps a terminator.
    char name[nMaxClassNameLength] = {};
    ReadExact(name, nLen);
    // An embedded zero would cut the name short in the lookup and let it match another class.
    if (std::memchr(name, '\0', nLen)) Throw(CArchiveException::badClass);
    pClass = CRuntimeClass::FromName(name);
    if (!pClass || !pClass->IsSerializable()) Throw(CArchiveException::badClass);
    if (pClass->m_wSchema != nSchema) Throw(CArchiveException::badSchema);
    CheckMapCount();
    m_loadArray.push_back({pClass, nullptr, nSchema});
  } else if (obTag & dwBigClassTag) {
    DWORD nClassIndex = obTag & ~dwBigClassTag;
    // The index must have been issued and must belong to a class entry; an object's entry has a
    // null pClass.
    if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].pClass)
      Throw(CArchiveException::badIndex);
    pClass = m_loadArray[nClassIndex].pClass;
  } else {
    if (obTag == 0) return nullptr;
    if (obTag >= m_loadArray.size() || m_loadArray[obTag].pClass) Throw(CArchiveException::badIndex);
    CObject* pOb = m_loadArray[obTag].pObject;
    // A null pObject marks an object whose loading failed and which was deleted.
    if (!pOb || bOwned) Throw(CArchiveException::badIndex);
    if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) Throw(CArchiveException::badClass);
    return pOb;
  }

  // Checked before creation, so an object of an unwanted class is never made or loaded.
  if (pClassRefRequested && !pClass->IsDerivedFrom(pClassRefRequested)) Throw(CArchiveException::badClass);
  if (m_nDepth >= nMaxObjectDepth) Throw(CArchiveException::genericException);
  CheckMapCount();
  CObject* pOb = pClass->CreateObject();
  if (!pOb) Throw(CArchiveException::badClass);
  std::size_t index = m_loadArray.size();
  // Entered before Serialize so that references back to this object from its own contents resolve.
  // Such a reference may see it only partly loaded.
  m_loadArray.push_back({nullptr, pOb, 0});
  ++m_nDepth;
  try {
    pOb->Serialize(*this);
  } catch (...) {
    --m_nDepth;
    // The entry stays, so later indexes do not shift, but its pointer is cleared because the
    // object is deleted next.
    m_loadArray[index].pObject = nullptr;
    delete pOb;
    throw;
  }
  --m_nDepth;
  if (pbCreated) *pbCreated = TRUE;
  return pOb;
}
