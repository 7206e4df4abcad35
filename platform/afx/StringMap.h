// afx::StringMap<V>: the hash map behind CMapStringToOb/ToString/ToPtr, in MFC's order.
#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

namespace afx {

// MFC's string hash: h = h * 33 + c over the key's bytes taken as signed chars, in
// unsigned 32-bit arithmetic.  The bytes are the key's CP932 form, as the stored texts
// are, so non-ASCII keys land in the same buckets as MFC's maps put them over CP932 keys.
UINT HashStringKey(LPCTSTR key);

// Iteration order is MFC's: buckets 0 .. size-1 (17 unless InitHashTable says otherwise),
// each from its head, and a new key goes to the head of its bucket.  So the order
// depends only on the keys and the order of insertion, and archives written from a map
// list the entries in that order.  Replacing a value keeps the entry where it is.
template <class V>
class StringMap : public CObject {
 public:
  explicit StringMap(INT_PTR /*nBlockSize*/ = 10) {}
  ~StringMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  // Takes effect only while the map is empty.
  void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE) {
    assert(nHashSize > 0);
    if (m_nCount != 0) return;
    m_buckets.clear();
    m_nHashTableSize = nHashSize;
    if (bAllocNow) m_buckets.assign(nHashSize, nullptr);
  }

  BOOL Lookup(LPCTSTR key, V& rValue) const {
    const Assoc* p = Find(key);
    if (!p) return FALSE;
    rValue = p->value;
    return TRUE;
  }
  V& operator[](LPCTSTR key) {
    UINT nHash = HashStringKey(key);
    Assoc* p = FindHashed(key, nHash);
    if (p) return p->value;
    if (m_buckets.empty()) m_buckets.assign(m_nHashTableSize, nullptr);
    UINT nBucket = nHash % m_nHashTableSize;
    p = new Assoc{m_buckets[nBucket], nHash, CString(key), V()};
    m_buckets[nBucket] = p;
    ++m_nCount;
    return p->value;
  }
  void SetAt(LPCTSTR key, const V& newValue) { (*this)[key] = newValue; }
  BOOL RemoveKey(LPCTSTR key) {
    if (m_buckets.empty()) return FALSE;
    UINT nHash = HashStringKey(key);
    Assoc** pp = &m_buckets[nHash % m_nHashTableSize];
    for (; *pp; pp = &(*pp)->pNext) {
      if ((*pp)->key == key) {
        Assoc* p = *pp;
        *pp = p->pNext;
        delete p;
        --m_nCount;
        return TRUE;
      }
    }
    return FALSE;
  }
  void RemoveAll() {
    for (Assoc*& head : m_buckets) {
      while (head) {
        Assoc* p = head;
        head = p->pNext;
        delete p;
      }
    }
    m_buckets.clear();
    m_nCount = 0;
  }

  POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
  // Gives the entry at rNextPosition and advances it (null after the last entry).
  void GetNextAssoc(POSITION& rNextPosition, CString& rKey, V& rValue) const {
    const Assoc* p = reinterpret_cast<const Assoc*>(rNextPosition);
    assert(p != nullptr);
    if (rNextPosition == BEFORE_START_POSITION) p = FirstFrom(0);
    const Assoc* pNext = p->pNext ? p->pNext : FirstFrom(p->nHash % m_nHashTableSize + 1);
    rNextPosition = reinterpret_cast<POSITION>(const_cast<Assoc*>(pNext));
    rKey = p->key;
    rValue = p->value;
  }

  StringMap(const StringMap&) = delete;
  StringMap& operator=(const StringMap&) = delete;

 private:
  struct Assoc {
    Assoc* pNext;
    UINT nHash;
    CString key;
    V value;
  };

  const Assoc* Find(LPCTSTR key) const { return FindHashed(key, HashStringKey(key)); }
  Assoc* FindHashed(LPCTSTR key, UINT nHash) const {
    if (m_buckets.empty()) return nullptr;
    for (Assoc* p = m_buckets[nHash % m_nHashTableSize]; p; p = p->pNext)
      if (p->key == key) return p;
    return nullptr;
  }
  const Assoc* FirstFrom(UINT nBucket) const {
    for (; nBucket < m_buckets.size(); ++nBucket)
      if (m_buckets[nBucket]) return m_buckets[nBucket];
    return nullptr;
  }

  std::vector<Assoc*> m_buckets;
  UINT m_nHashTableSize = 17;
  INT_PTR m_nCount = 0;
};

}  // namespace afx
