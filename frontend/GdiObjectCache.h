// GdiObjectCache: the loaded monster pictures by bitmap resource number, kept until exit.
#pragma once

#include <unordered_map>

#include "platform/afx/AfxTypes.h"
#include "platform/gdi/CGdiObject.h"

// GUI thread only. The map holds the objects but does not delete them on its own:
// DeleteAll does, once, at the application's exit.
class GdiObjectMap {
 public:
  GdiObjectMap() { m_objects.reserve(17); }
  GdiObjectMap(const GdiObjectMap&) = delete;
  GdiObjectMap& operator=(const GdiObjectMap&) = delete;

  BOOL Lookup(UINT nKey, CGdiObject*& rValue) const;
  // Replaces what was stored under nKey without deleting it.
  void SetAt(UINT nKey, CGdiObject* pObject);
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_objects.size()); }
  // Deletes every stored object and empties the map.
  void DeleteAll();

 private:
  std::unordered_map<UINT, CGdiObject*> m_objects;
};

extern GdiObjectMap GdiObjectCache;
