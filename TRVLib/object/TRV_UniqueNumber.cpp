// TRV_UniqueNumber: registration, sizing and the archive form of the bit set.
#include "TRVLib/object/TRV_UniqueNumber.h"

#include <algorithm>
#include <new>

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_UniqueNumber, CObject, 1)

TRV_UniqueNumber::~TRV_UniqueNumber() { FreeWords(); }

void TRV_UniqueNumber::FreeWords() {
  delete[] m_pWords;
  m_pWords = nullptr;
}

int TRV_UniqueNumber::SetSize(DWORD nBits) {
  FreeWords();
  m_nBits = 0;
  m_nHint = 0;
  if (nBits > 0) {
    m_pWords = new (std::nothrow) DWORD[WordCount(nBits)]();
    if (m_pWords == nullptr) return 0;
  }
  m_nBits = nBits;
  return 1;
}

int TRV_UniqueNumber::Resize(DWORD nBits) {
  DWORD nNewWords = WordCount(nBits);
  DWORD* pNew = nullptr;
  if (nNewWords > 0) {
    pNew = new (std::nothrow) DWORD[nNewWords]();
    if (pNew == nullptr) return 0;
    std::copy_n(m_pWords, std::min(WordCount(m_nBits), nNewWords), pNew);
    // Only bits below both counts survive: stray bits past the old count in its last
    // word must not appear as used slots of the grown set.
    DWORD nKept = std::min(m_nBits, nBits);
    if (nKept % 32 != 0) pNew[nKept / 32] &= (1u << (nKept % 32)) - 1u;
    for (DWORD i = WordCount(nKept); i < nNewWords; ++i) pNew[i] = 0;
  }
  FreeWords();
  m_pWords = pNew;
  m_nBits = nBits;
  return 1;
}

void TRV_UniqueNumber::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nBits << static_cast<int>(m_nHint);
    for (DWORD i = 0; i < WordCount(m_nBits); ++i) ar << m_pWords[i];
    return;
  }
  SetSize(0);
  DWORD nBits = 0;
  int nHint = 0;
  ar >> nBits >> nHint;
  m_nHint = nHint;
  if (nBits == 0) return;
  DWORD nWords = WordCount(nBits);
  ar.CheckCount(nWords, 4);
  m_pWords = new DWORD[nWords]();
  m_nBits = nBits;
  for (DWORD i = 0; i < nWords; ++i) ar >> m_pWords[i];
}
