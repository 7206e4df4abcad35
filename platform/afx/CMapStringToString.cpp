// CMapStringToString's archive form and CMapStringToPtr's class record.
#include "platform/afx/CMapStringToString.h"

#include "platform/afx/CArchive.h"

// Stores the text map as a count followed by key and value pairs, and loads it by adding to the
// entries present.
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)

void CMapStringToString::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetCount()));
    CString key, value;
    for (POSITION pos = GetStartPosition(); pos;) {
      GetNextAssoc(pos, key, value);
      ar << key;
      ar << value;
    }
  } else {
    DWORD_PTR nCount = ar.ReadCount();
    // Ten entries need at least 20 bytes.
    ar.CheckCount(nCount, 2);  // two length bytes
    CString key, value;
    for (DWORD_PTR i = 0; i < nCount; ++i) {
      ar >> key;
      ar >> value;
      // When a key comes twice, the later value stays.
      SetAt(key, value);
    }
  }
}
