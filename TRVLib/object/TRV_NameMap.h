// TRV_NameMap: the framework's case-insensitive maps from a name to an object of one class.
#pragma once

#include "platform/afx/CMapStringToOb.h"

// Keys are stored upper-cased (ASCII letters only), so "Hp", "HP" and "hp" are one
// name.  The map owns nothing unless its holder says so: SetAt and RemoveKey delete no
// value, destroying the map deletes none; RemoveAllDelete is the owner's clean-up.
// It has no class record of its own and keeps CMapStringToOb's archive form.
template <class T>
class TRV_NameMap : public CMapStringToOb {
 public:
  explicit TRV_NameMap(INT_PTR nBlockSize = 10) : CMapStringToOb(nBlockSize) {}

  static CString KeyOf(LPCTSTR lpszName) {
    CString key(lpszName);
    key.MakeUpper();
    return key;
  }

  T* Lookup(LPCTSTR lpszName) const {
    CObject* pValue = nullptr;
    if (!CMapStringToOb::Lookup(KeyOf(lpszName), pValue)) return nullptr;
    return static_cast<T*>(pValue);
  }
  void SetAt(LPCTSTR lpszName, T* pValue) { CMapStringToOb::SetAt(KeyOf(lpszName), pValue); }
  BOOL RemoveKey(LPCTSTR lpszName) { return CMapStringToOb::RemoveKey(KeyOf(lpszName)); }

  // Deletes every non-null value through its virtual destructor, then empties the map.
  void RemoveAllDelete() {
    POSITION pos = GetStartPosition();
    while (pos != nullptr) {
      CString key;
      CObject* pValue = nullptr;
      GetNextAssoc(pos, key, pValue);
      delete pValue;
    }
    RemoveAll();
  }
};
