// ZQV_ItemArray: owning item array, total value and archive form.
#include "game/ZQV_ItemArray.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(ZQV_ItemArray, CObArray, 1)

ZQV_ItemArray::~ZQV_ItemArray() { DeleteAll(); }

void ZQV_ItemArray::DeleteAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

LONGLONG ZQV_ItemArray::GetTotalValue(BOOL bCount) const {
  // Each product fits in 63 bits; the sum of counts read from a file may not, so it wraps.
  ULONGLONG total = 0;
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    const ZQV_Item* item = GetItem(i);
    LONGLONG value = item->GetValue(FALSE);
    if (bCount && (item->m_kind == ZQV_ItemJewel || item->m_kind == ZQV_ItemAntique)) value *= item->m_count;
    total += static_cast<ULONGLONG>(value);
  }
  return static_cast<LONGLONG>(total);
}

void ZQV_ItemArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObArray::Serialize(ar);
  } else {
    DeleteAll();
    SerializeOwned(ar, RUNTIME_CLASS(ZQV_Item));
  }
}
