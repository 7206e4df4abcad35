// TRV_SmallPool: one fixed-size slot pool of the small objects, and SmallPoolTable.
#pragma once

#include "TRVLib/object/TRV_UniqueNumber.h"

// One row of SmallPoolTable; a row with size 0 ends the table.
struct TRV_PoolSize {
  int m_elementSize;  // bytes per slot
  DWORD m_slots;
};

// 4 to 24 bytes, in the order in which the pools are built and searched.
extern const TRV_PoolSize SmallPoolTable[];

// Contiguous storage of element size x bit count bytes, slot i at storage + i x size;
// the inherited bits mark used slots.  The capacity is fixed: SetSize only empties the
// pool (n = 0) and Resize is refused.  Its class record is TRV_UniqueNumber's, and it
// is never archived.  GUI thread only.
class TRV_SmallPool : public TRV_UniqueNumber {
 public:
  TRV_SmallPool(DWORD nSlots, int nElementSize);
  // Frees storage and bits without running the destructors of objects in used slots.
  ~TRV_SmallPool() override;
  int SetSize(DWORD nBits) override;
  int Resize(DWORD nBits) override;

  int GetElementSize() const { return m_nElementSize; }
  const BYTE* GetStorage() const { return m_pStorage; }
  // Slot index of p when p is a slot boundary of this pool, else -1.
  LONG SlotOf(const void* p) const;
  // A free slot, searched from the hint to the end and then from 0 to the hint; the
  // hint moves past it.  Null when the pool is full.  The slot is not cleared.
  void* Allocate();
  // Clears the slot's bit (already clear: nothing); the hint stays.
  void Release(DWORD nSlot);
  DWORD GetUsedCount() const { return m_nUsed; }

 private:
  LONG FindClear(DWORD nFrom, DWORD nTo) const;  // first clear bit in [nFrom, nTo), or -1

  int m_nElementSize = 0;
  BYTE* m_pStorage = nullptr;
  DWORD m_nUsed = 0;
};
