// GdiObjectCache: lookup, insertion and the final deletion of the stored bitmaps.
#include "game/GdiObjectCache.h"

#include "platform/gdi/CGdiObject.h"

// Maps resource numbers to bitmaps the store owns, freeing each when another replaces it or the
// store is emptied.
GdiObjectStore GdiObjectCache;

BOOL GdiObjectStore::Lookup(UINT key, CGdiObject*& object) const {
  const auto it = m_objects.find(key);
  if (it == m_objects.end()) return FALSE;
  object = it->second;
  return TRUE;
}

void GdiObjectStore::SetAt(UINT key, CGdiObject* object) {
  CGdiObject*& slot = m_objects[key];
  // A new key starts as null, which delete ignores; storing the same pointer again must not free
  // it.
  if (slot != object) delete slot;
  slot = object;
}

GdiObjectStore::~GdiObjectStore() { DeleteAll(); }

void GdiObjectStore::DeleteAll() {
  for (auto& entry : m_objects) delete entry.second;
  m_objects.clear();
}
