// CArchive: MFC's archive byte format for storing to and loading from a CFile.
#pragma once

#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CException.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class CFile;

// The byte format is MFC's: scalars little-endian at their width (int/LONG/DWORD 4,
// WORD/short 2, BYTE/char/bool 1, 64-bit values 8 bytes low half first), CString with
// MFC's length prefix and CP932 bytes, counts as a WORD or 0xFFFF + DWORD, objects with
// MFC's class and object tags (index counter from 1, the large 0x7FFF form past 0x7FFE).
//
// Every failure raises CArchiveException (by value, see CException.h); a failing file
// raises CFileException.  Loading never trusts the data: lengths and counts are checked
// against the bytes left in the file before anything is allocated, a tag that names an
// index never issued (or names a class where an object is due, or the reverse) raises
// badIndex, and an object whose Serialize throws is deleted before the exception leaves
// ReadObject.  So every Serialize must leave its object destructible at any point of
// loading (assign owned pointers as soon as they are read).
//
// One archive is used by one thread.  The archive does not own its file.
class CArchive {
 public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

  CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
  // A storing archive not yet closed is flushed here; errors are swallowed (call Close()
  // to see them).
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return (m_nMode & load) != 0; }
  BOOL IsStoring() const { return (m_nMode & load) == 0; }
  CFile* GetFile() const { return m_pFile; }

  // Storing: writes the buffer to the file.  Loading: gives unread buffered bytes back
  // by seeking the file back to the archive's logical position.
  void Flush();
  void Close();  // Flush, then detach from the file (the file stays open)
  void Abort();  // detach without flushing; never raises

  // Raw bytes.  Read returns the count actually read (short only at the end of the file).
  UINT Read(void* lpBuf, UINT nMax);
  void Write(const void* lpBuf, UINT nMax);
  // Reads exactly nCount bytes or raises CArchiveException endOfFile.
  void ReadExact(void* lpBuf, UINT nCount);

  // A place in a loading archive to come back to: reading a stream that arrives in pieces
  // tries a whole message and, when its bytes have not all come, goes back to its start.
  struct LoadMark {
    ULONGLONG nPosition = 0;  // the archive's logical position in its file
    std::size_t nMapSize = 0;  // entries of the object map
  };
  LoadMark GetLoadMark() const;
  // Back to mark: the buffer is dropped, the file seeked to the mark and the classes and
  // objects met since forgotten (objects read since then belong to whoever took them).
  // The file must be seekable back to the mark.
  void RewindLoad(const LoadMark& mark);
  // Storing: forgets the objects written so far (classes and the index counter stay), so
  // that an object later made at a freed address is written whole, never as a
  // back-reference to an object of an earlier message.
  void ForgetStoredObjects();

  // Bytes that a loading archive can still deliver (buffer plus rest of the file).
  ULONGLONG GetBytesLeft() const;
  // Raises CArchiveException endOfFile unless nCount elements of at least nMinBytesEach
  // bytes can still be in the file; call before allocating for a count read from the file.
  void CheckCount(ULONGLONG nCount, UINT nMinBytesEach) const;

  CArchive& operator<<(BYTE by);
  CArchive& operator<<(char ch);
  CArchive& operator<<(bool b);  // one byte, 0 or 1
  CArchive& operator<<(WORD w);
  CArchive& operator<<(short s);
  CArchive& operator<<(int i);     // also LONG
  CArchive& operator<<(UINT u);    // also DWORD
  CArchive& operator<<(float f);
  CArchive& operator<<(double d);
  CArchive& operator<<(LONGLONG ll);
  CArchive& operator<<(ULONGLONG ull);
  CArchive& operator<<(const CString& s);
  CArchive& operator<<(LPCTSTR psz);  // written as a CString
  CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }
  // Any other pointer would silently become a bool byte: refuse it at compile time.
  template <class T>
    requires(!std::is_base_of_v<CObject, T> && !std::is_same_v<std::remove_cv_t<T>, char>)
  CArchive& operator<<(T* p) = delete;

  CArchive& operator>>(BYTE& by);
  CArchive& operator>>(char& ch);
  CArchive& operator>>(bool& b);  // any byte other than 0 is true
  CArchive& operator>>(WORD& w);
  CArchive& operator>>(short& s);
  CArchive& operator>>(int& i);
  CArchive& operator>>(UINT& u);
  CArchive& operator>>(float& f);
  CArchive& operator>>(double& d);
  CArchive& operator>>(LONGLONG& ll);
  CArchive& operator>>(ULONGLONG& ull);
  CArchive& operator>>(CString& s);
  // Untyped object read: any registered class, back-references allowed.
  CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(nullptr); return *this; }

  void WriteCount(DWORD_PTR dwCount);
  DWORD_PTR ReadCount();

  // Null allowed.  The object's class must be serialisable (else badClass).
  void WriteObject(const CObject* pOb);
  // Reads an object tag and, for a new object, the object.  With a requested class, a
  // stored class not derived from it raises badClass; a stored schema other than the
  // class's badSchema; an unknown class name or one of 64 bytes or more badClass; an
  // index never issued badIndex; the end of the file endOfFile.  A back-reference
  // returns the object already loaded (not owned by the caller).
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
  // As ReadObject, for a field that owns what it reads: a back-reference to an object
  // already loaded raises badIndex, so no object can get two owners.  Null is allowed.
  CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
  // As ReadObject, and tells whether this read made the object (a new-object tag) or
  // answered one made earlier in the archive (a back-reference, or null).
  CObject* ReadObject(const CRuntimeClass* pClassRefRequested, BOOL& bCreated);
  // Storing: whether the object already has a tag in this archive, so that writing it
  // again gives a back-reference.
  BOOL IsStored(const CObject* pOb) const { return m_storeObjects.count(pOb) != 0; }
  template <class T>
  T* ReadOwned() { return static_cast<T*>(ReadOwnedObject(T::GetThisClass())); }

  CString m_strFileName;  // names the file in exceptions

 private:
  struct LoadEntry {
    const CRuntimeClass* pClass = nullptr;  // a class entry when set
    CObject* pObject = nullptr;             // else an object entry (null after a failed load)
    UINT nSchema = 0;
  };

  void FillBuffer(UINT nNeeded);
  void FlushBuffer();
  void NeedStoring() const;
  void NeedLoading() const;
  [[noreturn]] void Throw(int cause) const;
  void WriteTag(DWORD index, bool bClass);
  void WriteClass(const CRuntimeClass* pClass);
  void CheckMapCount() const;
  CObject* ReadObjectImpl(const CRuntimeClass* pClassRefRequested, bool bOwned, BOOL* pbCreated = nullptr);
  template <class T> void WriteRaw(T v);
  template <class T> T ReadRaw();

  CFile* m_pFile;
  UINT m_nMode;
  std::vector<BYTE> m_buffer;
  std::size_t m_nCur = 0;   // next byte of the buffer to read or write
  std::size_t m_nLim = 0;   // end of valid bytes when loading
  int m_nDepth = 0;  // objects being loaded, nested

  DWORD m_nMapCount = 1;  // next index; shared by classes and objects
  std::unordered_map<const CRuntimeClass*, DWORD> m_storeClasses;
  std::unordered_map<const CObject*, DWORD> m_storeObjects;
  std::vector<LoadEntry> m_loadArray;  // index 0 unused
};
