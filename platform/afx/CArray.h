// CArray<TYPE, ARG_TYPE>: MFC's growable array with its exact grow rule.
#pragma once

#include <cassert>
#include <memory>
#include <utility>

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"

namespace afx {

// MFC's capacity rule when an array of nSize elements and capacity nMaxSize is resized
// to nNewSize > nMaxSize (a non-empty buffer): max(nNewSize, nMaxSize + step), where a
// grow step of 0 means nSize / 8 clamped to 4..1024.  An empty buffer gets
// max(nNewSize, nGrowBy).
inline INT_PTR ArrayGrowCapacity(INT_PTR nSize, INT_PTR nMaxSize, INT_PTR nGrowBy, INT_PTR nNewSize, bool bHasBuffer) {
  if (!bHasBuffer) return nNewSize > nGrowBy ? nNewSize : nGrowBy;
  INT_PTR step = nGrowBy;
  if (step == 0) {
    step = nSize / 8;
    step = step < 4 ? 4 : (step > 1024 ? 1024 : step);
  }
  return nNewSize < nMaxSize + step ? nMaxSize + step : nNewSize;
}

}  // namespace afx

// Elements beyond the size up to the capacity hold default values; new elements are
// value-initialised (0 for scalars).  Indexes must lie in 0..GetSize()-1 (asserted).
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
 public:
  CArray() = default;
  ~CArray() override = default;

  INT_PTR GetSize() const { return m_nSize; }
  INT_PTR GetCount() const { return m_nSize; }
  BOOL IsEmpty() const { return m_nSize == 0; }
  INT_PTR GetUpperBound() const { return m_nSize - 1; }
  // Our addition, for tests of the grow rule: the allocated element count.
  INT_PTR GetCapacity() const { return m_nMaxSize; }
  INT_PTR GetGrowBy() const { return m_nGrowBy; }

  // nGrowBy -1 keeps the present step.  Size 0 frees the buffer.
  void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1) {
    assert(nNewSize >= 0);
    if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
    if (nNewSize == 0) {
      m_pData.reset();
      m_nSize = m_nMaxSize = 0;
    } else if (!m_pData) {
      INT_PTR nAlloc = afx::ArrayGrowCapacity(m_nSize, m_nMaxSize, m_nGrowBy, nNewSize, false);
      m_pData.reset(new TYPE[static_cast<std::size_t>(nAlloc)]());
      m_nSize = nNewSize;
      m_nMaxSize = nAlloc;
    } else if (nNewSize <= m_nMaxSize) {
      for (INT_PTR i = nNewSize; i < m_nSize; ++i) m_pData[i] = TYPE();
      m_nSize = nNewSize;
    } else {
      INT_PTR nNewMax = afx::ArrayGrowCapacity(m_nSize, m_nMaxSize, m_nGrowBy, nNewSize, true);
      std::unique_ptr<TYPE[]> pNew(new TYPE[static_cast<std::size_t>(nNewMax)]());
      for (INT_PTR i = 0; i < m_nSize; ++i) pNew[i] = std::move(m_pData[i]);
      m_pData = std::move(pNew);
      m_nSize = nNewSize;
      m_nMaxSize = nNewMax;
    }
  }

  void FreeExtra() {
    if (m_nSize == m_nMaxSize) return;
    std::unique_ptr<TYPE[]> pNew;
    if (m_nSize != 0) {
      pNew.reset(new TYPE[static_cast<std::size_t>(m_nSize)]());
      for (INT_PTR i = 0; i < m_nSize; ++i) pNew[i] = std::move(m_pData[i]);
    }
    m_pData = std::move(pNew);
    m_nMaxSize = m_nSize;
  }
  void RemoveAll() { SetSize(0, -1); }

  const TYPE& GetAt(INT_PTR nIndex) const { assert(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
  TYPE& GetAt(INT_PTR nIndex) { assert(nIndex >= 0 && nIndex < m_nSize); return m_pData[nIndex]; }
  void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { GetAt(nIndex) = newElement; }
  TYPE& ElementAt(INT_PTR nIndex) { return GetAt(nIndex); }
  const TYPE& operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
  TYPE& operator[](INT_PTR nIndex) { return GetAt(nIndex); }
  const TYPE* GetData() const { return m_pData.get(); }
  TYPE* GetData() { return m_pData.get(); }

  void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement) {
    assert(nIndex >= 0);
    if (nIndex >= m_nSize) SetSize(nIndex + 1, -1);
    m_pData[nIndex] = newElement;
  }
  INT_PTR Add(ARG_TYPE newElement) {
    INT_PTR nIndex = m_nSize;
    SetAtGrow(nIndex, newElement);
    return nIndex;
  }
  INT_PTR Append(const CArray& src) {
    INT_PTR nOldSize = m_nSize;
    SetSize(m_nSize + src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[nOldSize + i] = src.m_pData[i];
    return nOldSize;
  }
  void Copy(const CArray& src) {
    if (this == &src) return;
    SetSize(src.m_nSize, -1);
    for (INT_PTR i = 0; i < src.m_nSize; ++i) m_pData[i] = src.m_pData[i];
  }
  void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount > 0);
    TYPE value = newElement;  // may refer into the array
    if (nIndex >= m_nSize) {
      SetSize(nIndex + nCount, -1);
    } else {
      INT_PTR nOldSize = m_nSize;
      SetSize(m_nSize + nCount, -1);
      for (INT_PTR i = nOldSize - 1; i >= nIndex; --i) m_pData[i + nCount] = std::move(m_pData[i]);
    }
    for (INT_PTR i = 0; i < nCount; ++i) m_pData[nIndex + i] = value;
  }
  void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1) {
    assert(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= m_nSize);
    for (INT_PTR i = nIndex + nCount; i < m_nSize; ++i) m_pData[i - nCount] = std::move(m_pData[i]);
    for (INT_PTR i = m_nSize - nCount; i < m_nSize; ++i) m_pData[i] = TYPE();
    m_nSize -= nCount;
  }

 protected:
  std::unique_ptr<TYPE[]> m_pData;
  INT_PTR m_nSize = 0;
  INT_PTR m_nMaxSize = 0;
  INT_PTR m_nGrowBy = 0;
};
