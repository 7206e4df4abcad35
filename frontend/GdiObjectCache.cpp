// The process-wide store of loaded monster pictures.
#include "frontend/GdiObjectCache.h"

// Maps numbers to bare object pointers; a miss leaves rValue untouched, and DeleteAll deletes once
// per entry, so no object may sit under two keys.
GdiObjectMap GdiObjectCache;

BOOL GdiObjectMap::Lookup(UINT nKey, CGdiObject*& rValue) const {
  auto it = m_objects.find(nKey);
  if (it == m_objects.end()) return FALSE;
  rValue = it->second;
  return TRUE;
}

void GdiObjectMap::SetAt(UINT nKey, CGdiObject* pObject) { m_objects[nKey] = pObject; }

void GdiObjectMap::DeleteAll() {
  for (auto& [key, object] : m_objects) delete object;
  m_objects.clear();
}
