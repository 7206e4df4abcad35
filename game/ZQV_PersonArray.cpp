// ZQV_PersonArray: ownership and archive form.
#include "game/ZQV_PersonArray.h"

#include "platform/afx/CArchive.h"

// Deletes the held persons on destruction and before a load, so loading into a filled array
// replaces them without a leak.
IMPLEMENT_SERIAL(ZQV_PersonArray, CObject, 1)

ZQV_PersonArray::~ZQV_PersonArray() { DeleteAll(); }

void ZQV_PersonArray::DeleteAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

void ZQV_PersonArray::Serialize(CArchive& ar) {
  if (ar.IsLoading()) DeleteAll();
  SerializeOwned(ar, RUNTIME_CLASS(ZQV_Person));
}
