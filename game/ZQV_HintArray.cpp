// ZQV_HintArray: lookups, deletion and archive form of the hint list.
#include "game/ZQV_HintArray.h"

#include "platform/afx/CArchive.h"

// Adds ownership and lookup to a plain pointer array: hints are deleted here because CObArray
// drops only the pointers, and both searches scan from the front, returning the first match.
IMPLEMENT_SERIAL(ZQV_HintArray, CObArray, 1)

ZQV_HintArray::~ZQV_HintArray() { RemoveAll(); }

void ZQV_HintArray::RemoveAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  CObArray::RemoveAll();
}

int ZQV_HintArray::FindHint(int floor, int number) const {
  // Both sides lose the done mark, so a finished hint is still found.
  number = static_cast<int>(static_cast<DWORD>(number) & ~ZQV_HintDoneMark);
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    const ZQV_Hint* hint = GetHint(i);
    if (hint->m_floor == floor && hint->GetNumber() == number) return static_cast<int>(i);
  }
  return -1;
}

int ZQV_HintArray::FindNumberOnFloor(int floor) const {
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    const ZQV_Hint* hint = GetHint(i);
    if (hint->m_floor == floor) return hint->GetNumber();
  }
  return -1;
}

void ZQV_HintArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObArray::Serialize(ar);
  } else {
    // Hints held before loading are deleted first, or they would leak.
    RemoveAll();
    SerializeOwned(ar, RUNTIME_CLASS(ZQV_Hint));
  }
}
