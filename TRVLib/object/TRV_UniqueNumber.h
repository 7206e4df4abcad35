// TRV_UniqueNumber: a serialisable bit set of used slots, the base of the small-object pools.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CObject.h"

// Bit i is bit (i mod 32) of word i / 32; 1 means used.  The hint is where the next
// search for a clear bit starts.
class TRV_UniqueNumber : public CObject {
  DECLARE_SERIAL(TRV_UniqueNumber)

 public:
  TRV_UniqueNumber() = default;
  ~TRV_UniqueNumber() override;
  // The bit count and the hint, then the ceil(count / 32) words.  Loading empties the
  // set through SetSize(0) first; a count whose words are not all in the file raises
  // CArchiveException before anything is allocated.
  void Serialize(CArchive& ar) override;
  // A fresh set of n clear bits, hint 0; 1, or 0 when the words cannot be allocated
  // (the set is then empty).
  virtual int SetSize(DWORD nBits);
  // n bits keeping the first min(old, new) words; the hint stays; 1, or 0 when the
  // words cannot be allocated (the set is then unchanged).
  virtual int Resize(DWORD nBits);

  DWORD GetBitCount() const { return m_nBits; }
  LONG GetHint() const { return m_nHint; }
  BOOL IsSet(DWORD nIndex) const { return nIndex < m_nBits && (m_pWords[nIndex / 32] >> (nIndex % 32)) & 1u; }
  const DWORD* GetWords() const { return m_pWords; }
  static DWORD WordCount(DWORD nBits) { return nBits / 32 + (nBits % 32 != 0 ? 1 : 0); }

 protected:
  void FreeWords();

  DWORD* m_pWords = nullptr;
  DWORD m_nBits = 0;
  LONG m_nHint = 0;
};
